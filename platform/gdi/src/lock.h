// One lock for all of GDI's state: the object table, the screen and the font engine.
// Calls may come from any thread; each public call holds the lock for its whole run.
#pragma once

#include <mutex>

namespace gdi {

std::recursive_mutex& GdiMutex();

class GdiLock {
 public:
  GdiLock() : guard_(GdiMutex()) {}

 private:
  std::lock_guard<std::recursive_mutex> guard_;
};

}  // namespace gdi
