/*
 * Hands out handle values for kernel objects and keeps a shared reference to each in one locked
 * map. Values start at 0x104 and rise by four, so none is reused within the process. A lookup
 * returns a copy of the shared pointer, which keeps the object alive even if another thread
 * removes the handle.
 */
#include "handle_table.h"

#include <map>
#include <mutex>

namespace kernel {
namespace {

struct Table {
  std::mutex lock;
  std::map<uintptr_t, std::shared_ptr<KernelObject>> objects;
  uintptr_t next = 0x104;
};

Table& TheTable() {
  static Table* table = new Table;  // outlives every static destructor that closes handles
  return *table;
}

}  // namespace

HANDLE AddHandle(std::shared_ptr<KernelObject> object) {
  Table& table = TheTable();
  std::lock_guard guard(table.lock);
  const uintptr_t value = table.next;
  table.next += 4;
  table.objects.emplace(value, std::move(object));
  return reinterpret_cast<HANDLE>(value);
}

std::shared_ptr<KernelObject> LookupHandle(HANDLE handle) {
  Table& table = TheTable();
  std::lock_guard guard(table.lock);
  const auto found = table.objects.find(reinterpret_cast<uintptr_t>(handle));
  return found == table.objects.end() ? nullptr : found->second;
}

bool RemoveHandle(HANDLE handle) {
  // Declared before the guard, so the object is released after the mutex is unlocked. Otherwise a
  // destructor that used the table would wait on the non-recursive mutex its own thread already
  // holds.
  std::shared_ptr<KernelObject> removed;  // destroyed outside the lock
  Table& table = TheTable();
  std::lock_guard guard(table.lock);
  const auto found = table.objects.find(reinterpret_cast<uintptr_t>(handle));
  if (found == table.objects.end()) return false;
  removed = std::move(found->second);
  table.objects.erase(found);
  return true;
}

}  // namespace kernel
