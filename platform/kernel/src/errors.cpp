/*
 * Turns errno values into Windows error codes: a fixed table for known values, ENOENT chosen by
 * the caller between missing file and missing path, and ERROR_INVALID_FUNCTION for all the rest.
 */
#include "errors.h"

#include <cerrno>

namespace kernel {

DWORD ErrorFromErrno(int error, bool missingIsPath) {
  switch (error) {
    case 0:
      return ERROR_SUCCESS;
    case ENOENT:
      return missingIsPath ? ERROR_PATH_NOT_FOUND : ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
      return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    // A folder where a file was expected counts as access denied.
    case EISDIR:
      return ERROR_ACCESS_DENIED;
    case EROFS:
      return ERROR_WRITE_PROTECT;
    case EEXIST:
      return ERROR_ALREADY_EXISTS;
    case ENOTEMPTY:
      return ERROR_DIR_NOT_EMPTY;
    case EMFILE:
    case ENFILE:
      return ERROR_TOO_MANY_OPEN_FILES;
    case ENAMETOOLONG:
      return ERROR_INVALID_NAME;
    case ENOMEM:
      return ERROR_NOT_ENOUGH_MEMORY;
    case ENOSPC:
      return ERROR_DISK_FULL;
    case EDQUOT:
      return ERROR_HANDLE_DISK_FULL;
    case EFBIG:
      return ERROR_FILE_TOO_LARGE;
    case EBADF:
      return ERROR_INVALID_HANDLE;
    default:
      return ERROR_INVALID_FUNCTION;
  }
}

DWORD ErrorFromWriteErrno(int error) {
  // ENOSPC keeps ERROR_DISK_FULL; EIO, absent from the table, becomes ERROR_WRITE_FAULT.
  const DWORD mapped = ErrorFromErrno(error);
  // An input/output error, or one that has no better name, is a fault of the device.
  return mapped == ERROR_INVALID_FUNCTION ? ERROR_WRITE_FAULT : mapped;
}

}  // namespace kernel
