// Windows error codes for this computer's errno values.
#pragma once

#include "winbase.h"

namespace kernel {

// `missingIsPath`: whether ENOENT means a missing folder on the way (ERROR_PATH_NOT_FOUND)
// rather than a missing file.
DWORD ErrorFromErrno(int error, bool missingIsPath = false);
// The same for a failed write or flush of an open file, where any error without a name of
// its own is the device's fault (ERROR_WRITE_FAULT).
DWORD ErrorFromWriteErrno(int error);

// Sets the last error and returns `result`, for one-line failure returns.
template <class T>
T Fail(DWORD error, T result) {
  SetLastError(error);
  return result;
}

}  // namespace kernel
