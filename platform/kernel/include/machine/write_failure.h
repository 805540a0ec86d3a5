// For tests: file writes that fail as a full disk (or another write error) would, on a host
// file system that has room.
#pragma once

#include <cstddef>

namespace machine {

// While the object lives, WriteFile writes `bytesLeft` more bytes in all, then every write
// fails as the host's write(2) would with `error` (an errno value such as ENOSPC).
class ScopedWriteFailure {
 public:
  ScopedWriteFailure(int error, size_t bytesLeft);
  ~ScopedWriteFailure();
  ScopedWriteFailure(const ScopedWriteFailure&) = delete;
  ScopedWriteFailure& operator=(const ScopedWriteFailure&) = delete;
};

}  // namespace machine
