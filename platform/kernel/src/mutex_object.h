// Mutexes: owned by one thread at a time, recursively. A named mutex is one object for
// every handle of the process, and is seen by other processes of the same machine prefix
// through lock files under <prefix>/locks: a shared lock on "<name>.exists" while any
// handle is open, an exclusive lock on "<name>.owner" while a thread owns it. The owner file
// holds '1' while owned: a process that ends without releasing leaves it so, and the next
// owner learns that the mutex was abandoned.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "handle_table.h"
#include "windef.h"

namespace kernel {

class MutexState {
 public:
  MutexState() = default;
  MutexState(std::string fileStem, int existsFd)
      : fileStem_(std::move(fileStem)), existsFd_(existsFd) {}
  ~MutexState();
  MutexState(const MutexState&) = delete;
  MutexState& operator=(const MutexState&) = delete;

  // WAIT_OBJECT_0, WAIT_ABANDONED (owned now; its last owner ended without releasing it)
  // or WAIT_TIMEOUT. Waits in real time: only another thread or process can release a
  // mutex, and the suite's programs run on one thread.
  DWORD Acquire(DWORD timeoutMs);
  // False when the calling thread does not own it.
  bool Release();

 private:
  bool TakeOwnerLock(DWORD timeoutMs);
  // Marks the owner file owned or free; gives whether it was marked owned.
  bool MarkOwned(bool owned);

  std::mutex lock_;
  std::condition_variable freed_;
  DWORD owner_ = 0;  // thread id, 0 when free
  unsigned recursion_ = 0;
  std::string fileStem_;  // empty for an unnamed mutex
  int existsFd_ = -1;
  int ownerFd_ = -1;
};

class MutexHandle : public KernelObject {
 public:
  explicit MutexHandle(std::shared_ptr<MutexState> state) : state_(std::move(state)) {}
  MutexState& State() { return *state_; }

 private:
  std::shared_ptr<MutexState> state_;
};

// The state of a named mutex for this process: the existing one, or one opened now.
// `created` tells whether no process had the name before. Null (with the last error set)
// when the name is not valid or `mayCreate` is false and nobody has it.
std::shared_ptr<MutexState> NamedMutex(std::u16string name, bool mayCreate, bool& created);

}  // namespace kernel
