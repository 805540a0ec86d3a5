// The process's table of kernel object handles (files, searches, mutexes, snapshots).
// Handles are small multiples of four, as on Windows, never null or INVALID_HANDLE_VALUE.
#pragma once

#include <memory>

#include "windef.h"

namespace kernel {

class KernelObject {
 public:
  virtual ~KernelObject() = default;
};

HANDLE AddHandle(std::shared_ptr<KernelObject> object);
std::shared_ptr<KernelObject> LookupHandle(HANDLE handle);
// Drops the table's reference; false when the handle is not open.
bool RemoveHandle(HANDLE handle);

template <class T>
std::shared_ptr<T> LookupHandleAs(HANDLE handle) {
  return std::dynamic_pointer_cast<T>(LookupHandle(handle));
}

}  // namespace kernel
