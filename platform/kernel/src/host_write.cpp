/*
 * Passes writes straight to write(2) unless a test has injected a failure through
 * machine::ScopedWriteFailure, which sets an errno and a byte budget under a shared mutex. While a
 * failure is injected, each write is cut to the remaining budget. Once the budget is spent, every
 * non-empty write fails with that errno.
 */
#include "host_write.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>

#include "machine/write_failure.h"

namespace kernel {
namespace {

struct InjectedFailure {
  std::mutex lock;
  int error = 0;  // 0: none
  size_t bytesLeft = 0;
};

InjectedFailure& Injected() {
  static InjectedFailure injected;
  return injected;
}

}  // namespace

ssize_t HostWrite(int fd, const void* data, size_t size) {
  InjectedFailure& injected = Injected();
  std::lock_guard guard(injected.lock);
  if (injected.error == 0) return write(fd, data, size);
  if (injected.bytesLeft == 0 && size > 0) {
    errno = injected.error;
    return -1;
  }
  // With a budget of 10, a 16-byte write puts out 10 bytes as a short write, and the next write
  // fails.
  const ssize_t written = write(fd, data, std::min(size, injected.bytesLeft));
  if (written > 0) injected.bytesLeft -= static_cast<size_t>(written);
  return written;
}

}  // namespace kernel

namespace machine {

ScopedWriteFailure::ScopedWriteFailure(int error, size_t bytesLeft) {
  auto& injected = kernel::Injected();
  std::lock_guard guard(injected.lock);
  injected.error = error;
  injected.bytesLeft = bytesLeft;
}

ScopedWriteFailure::~ScopedWriteFailure() {
  auto& injected = kernel::Injected();
  std::lock_guard guard(injected.lock);
  // bytesLeft is left as it is, because an error of 0 bypasses it.
  injected.error = 0;
}

}  // namespace machine
