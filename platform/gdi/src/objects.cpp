#include "objects.h"

#include "lock.h"

namespace gdi {

std::recursive_mutex& GdiMutex() {
  static std::recursive_mutex& mutex = *new std::recursive_mutex;  // see Instance
  return mutex;
}

ObjectTable& ObjectTable::Instance() {
  // Never destroyed: the system reclaims GDI objects when the process ends, and objects
  // that other statics still hold (DCs, windows' brushes) are then looked up at exit.
  static ObjectTable& table = *new ObjectTable;
  return table;
}

ObjectTable::~ObjectTable() {
  // A DC still alive lets go of its objects as it goes; with the table already emptied those
  // look-ups find nothing, whatever order the objects go in.
  auto left = std::move(objects_);
  objects_.clear();
  left.clear();
}

HGDIOBJ ObjectTable::Add(std::unique_ptr<Object> object) {
  uintptr_t key = next_;
  next_ += 4;
  objects_.emplace(key, std::move(object));
  return reinterpret_cast<HGDIOBJ>(key);
}

Object* ObjectTable::Find(HANDLE handle) const {
  auto it = objects_.find(reinterpret_cast<uintptr_t>(handle));
  return it == objects_.end() ? nullptr : it->second.get();
}

void ObjectTable::Erase(HANDLE handle) {
  objects_.erase(reinterpret_cast<uintptr_t>(handle));
}

void ObjectTable::Retain(HGDIOBJ handle) {
  if (Object* object = Find(handle)) ++object->holders;
}

void ObjectTable::Release(HGDIOBJ handle) {
  Object* object = Find(handle);
  if (object == nullptr) return;
  if (object->holders > 0) --object->holders;
  if (object->holders == 0 && object->deletePending) Erase(handle);
}

}  // namespace gdi
