// The host's write(2) as the machine's file writes use it: a failure a test injected
// (machine::ScopedWriteFailure) comes out of it as the host's own would.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace kernel {

ssize_t HostWrite(int fd, const void* data, size_t size);

}  // namespace kernel
