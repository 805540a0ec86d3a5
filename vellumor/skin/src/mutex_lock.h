// Holds a mutex for the life of the object; the skin's buffers are guarded this way.
#pragma once

#include <windows.h>

class MutexLock {
 public:
  explicit MutexLock(HANDLE mutex) : mutex_(mutex) { WaitForSingleObject(mutex_, INFINITE); }
  ~MutexLock() { ReleaseMutex(mutex_); }
  MutexLock(const MutexLock&) = delete;
  MutexLock& operator=(const MutexLock&) = delete;

 private:
  HANDLE mutex_;
};
