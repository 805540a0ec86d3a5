// CreateFileW and the calls on open file handles.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "code_page.h"
#include "errors.h"
#include "file_info.h"
#include "open_file.h"
#include "path_argument.h"
#include "text.h"

using namespace kernel;

namespace {

// Any of these rights opens the host file read-write; all other access opens it read-only.
constexpr DWORD kWriteRights = GENERIC_WRITE | GENERIC_ALL | FILE_WRITE_DATA | FILE_APPEND_DATA;

// Null for an unknown handle or one naming another kind of object, with ERROR_INVALID_HANDLE
// already set, so callers only return FALSE.
std::shared_ptr<OpenFile> FileOf(HANDLE handle) {
  auto file = LookupHandleAs<OpenFile>(handle);
  if (!file) SetLastError(ERROR_INVALID_HANDLE);
  return file;
}

// Opens the host file for a disposition that has been checked against what exists.
int OpenHostFile(const std::filesystem::path& host, DWORD access, bool create, bool directory) {
  // A folder is always opened read-only, whatever access was asked.
  if (directory) return open(host.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  int flags = (access & kWriteRights) ? O_RDWR : O_RDONLY;
  // O_EXCL makes the create fail with EEXIST, reported as ERROR_ALREADY_EXISTS, if the file
  // appeared after CreateFileW's stat, instead of opening it.
  if (create) flags |= O_CREAT | O_EXCL;
  return open(host.c_str(), flags | O_CLOEXEC, 0666);
}

}  // namespace

extern "C" {

HANDLE WINAPI CreateFileW(LPCWSTR lpFileName, DWORD dwDesiredAccess, DWORD dwShareMode,
                          LPSECURITY_ATTRIBUTES, DWORD dwCreationDisposition,
                          DWORD dwFlagsAndAttributes, HANDLE) {
  const auto path = MapArgument(lpFileName);
  if (!path) return INVALID_HANDLE_VALUE;
  // The range test relies on the five dispositions, CREATE_NEW to TRUNCATE_EXISTING, being 1 to 5
  // in a row; truncating also needs a write right.
  if (dwCreationDisposition < CREATE_NEW || dwCreationDisposition > TRUNCATE_EXISTING ||
      (dwCreationDisposition == TRUNCATE_EXISTING && !(dwDesiredAccess & kWriteRights))) {
    return Fail(ERROR_INVALID_PARAMETER, INVALID_HANDLE_VALUE);
  }
  // Checked first, so a missing folder reports ERROR_PATH_NOT_FOUND rather than
  // ERROR_FILE_NOT_FOUND.
  if (!ParentFolderExists(*path)) return Fail(ERROR_PATH_NOT_FOUND, INVALID_HANDLE_VALUE);

  struct stat info {};
  const bool exists = stat(path->host.c_str(), &info) == 0;
  const bool directory = exists && S_ISDIR(info.st_mode);
  // A folder opens only with FILE_FLAG_BACKUP_SEMANTICS and OPEN_EXISTING; anything else on a
  // folder is refused.
  if (directory && (!(dwFlagsAndAttributes & FILE_FLAG_BACKUP_SEMANTICS) ||
                    dwCreationDisposition != OPEN_EXISTING)) {
    return Fail(ERROR_ACCESS_DENIED, INVALID_HANDLE_VALUE);
  }
  if (exists && dwCreationDisposition == CREATE_NEW)
    return Fail(ERROR_FILE_EXISTS, INVALID_HANDLE_VALUE);
  if (!exists &&
      (dwCreationDisposition == OPEN_EXISTING || dwCreationDisposition == TRUNCATE_EXISTING)) {
    return Fail(ERROR_FILE_NOT_FOUND, INVALID_HANDLE_VALUE);
  }
  const bool truncate = exists && (dwCreationDisposition == CREATE_ALWAYS ||
                                   dwCreationDisposition == TRUNCATE_EXISTING);
  // A read-only file refuses write rights, and also truncation asked with read access only, as by
  // CREATE_ALWAYS.
  if (exists && !directory && IsReadOnly(info) && ((dwDesiredAccess & kWriteRights) || truncate)) {
    return Fail(ERROR_ACCESS_DENIED, INVALID_HANDLE_VALUE);
  }

  // Truncation forces GENERIC_WRITE so the descriptor is read-write for ftruncate, while Register
  // still records only the caller's rights.
  const DWORD openAccess = truncate ? (dwDesiredAccess | GENERIC_WRITE) : dwDesiredAccess;
  const int fd = OpenHostFile(path->host, openAccess, !exists, directory);
  if (fd < 0) return Fail(ErrorFromErrno(errno), INVALID_HANDLE_VALUE);
  auto file = OpenFile::Register(fd, path->host, dwDesiredAccess, dwShareMode);
  if (!file) {
    // A file this call created is removed again, so a failed registration leaves no new empty
    // file.
    if (!exists) unlink(path->host.c_str());
    return INVALID_HANDLE_VALUE;
  }
  if (truncate && ftruncate(file->Fd(), 0) != 0)
    return Fail(ErrorFromErrno(errno), INVALID_HANDLE_VALUE);
  // Attributes are stored only for a new file or CREATE_ALWAYS; the low 16 bits of the flags are
  // taken as attributes, and ARCHIVE is always added.
  if (!exists || dwCreationDisposition == CREATE_ALWAYS) {
    StoreAttributes(path->host, (dwFlagsAndAttributes & 0xFFFF) | FILE_ATTRIBUTE_ARCHIVE);
  }
  const HANDLE handle = AddHandle(std::move(file));
  // Success leaves ERROR_ALREADY_EXISTS when CREATE_ALWAYS or OPEN_ALWAYS found the file,
  // ERROR_SUCCESS otherwise.
  const bool reopened =
      exists && (dwCreationDisposition == CREATE_ALWAYS || dwCreationDisposition == OPEN_ALWAYS);
  SetLastError(reopened ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
  return handle;
}

HANDLE WINAPI CreateFileA(LPCSTR lpFileName, DWORD dwDesiredAccess, DWORD dwShareMode,
                          LPSECURITY_ATTRIBUTES lpSecurityAttributes, DWORD dwCreationDisposition,
                          DWORD dwFlagsAndAttributes, HANDLE hTemplateFile) {
  // A null name fails with ERROR_PATH_NOT_FOUND before any conversion.
  if (lpFileName == nullptr) return Fail(ERROR_PATH_NOT_FOUND, INVALID_HANDLE_VALUE);
  const std::u16string name = WideFromAnsi(lpFileName);
  return CreateFileW(name.c_str(), dwDesiredAccess, dwShareMode, lpSecurityAttributes,
                     dwCreationDisposition, dwFlagsAndAttributes, hTemplateFile);
}

BOOL WINAPI ReadFile(HANDLE hFile, LPVOID lpBuffer, DWORD nNumberOfBytesToRead,
                     LPDWORD lpNumberOfBytesRead, LPOVERLAPPED) {
  // Zeroed first so a failed call reports 0 bytes.
  if (lpNumberOfBytesRead) *lpNumberOfBytesRead = 0;
  const auto file = FileOf(hFile);
  if (!file) return FALSE;
  if (!file->CanRead()) return Fail(ERROR_ACCESS_DENIED, FALSE);
  if (lpBuffer == nullptr && nNumberOfBytesToRead > 0) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  DWORD done = 0;
  // Reads repeat until the buffer is full or the file ends, retrying interrupted reads; asking 100
  // bytes with 40 left gives TRUE and 40, and at the end TRUE and 0.
  while (done < nNumberOfBytesToRead) {
    const ssize_t n =
        read(file->Fd(), static_cast<char*>(lpBuffer) + done, nNumberOfBytesToRead - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Fail(ERROR_READ_FAULT, FALSE);
    if (n == 0) break;
    done += static_cast<DWORD>(n);
  }
  if (lpNumberOfBytesRead) *lpNumberOfBytesRead = done;
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

BOOL WINAPI WriteFile(HANDLE hFile, LPCVOID lpBuffer, DWORD nNumberOfBytesToWrite,
                      LPDWORD lpNumberOfBytesWritten, LPOVERLAPPED) {
  if (lpNumberOfBytesWritten) *lpNumberOfBytesWritten = 0;
  const auto file = FileOf(hFile);
  if (!file) return FALSE;
  if (!file->CanWrite()) return Fail(ERROR_ACCESS_DENIED, FALSE);
  if (lpBuffer == nullptr && nNumberOfBytesToWrite > 0) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  DWORD done = 0;
  while (done < nNumberOfBytesToWrite) {
    const ssize_t n =
        write(file->Fd(), static_cast<const char*>(lpBuffer) + done, nNumberOfBytesToWrite - done);
    if (n < 0 && errno == EINTR) continue;
    // A write of 0 bytes would loop forever, so it fails like an error; bytes written before a
    // failure are not reported, the count stays 0.
    if (n <= 0) return Fail(ERROR_WRITE_FAULT, FALSE);
    done += static_cast<DWORD>(n);
  }
  if (lpNumberOfBytesWritten) *lpNumberOfBytesWritten = done;
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

BOOL WINAPI FlushFileBuffers(HANDLE hFile) {
  const auto file = FileOf(hFile);
  if (!file) return FALSE;
  return fsync(file->Fd()) == 0 ? TRUE : Fail(ERROR_WRITE_FAULT, FALSE);
}

BOOL WINAPI SetFilePointerEx(HANDLE hFile, LARGE_INTEGER liDistanceToMove,
                             PLARGE_INTEGER lpNewFilePointer, DWORD dwMoveMethod) {
  const auto file = FileOf(hFile);
  if (!file) return FALSE;
  static constexpr int kWhence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
  if (dwMoveMethod > FILE_END) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  // The target is checked before moving; FILE_END finds its base by seeking to the end, so a
  // negative result seeks back to where the pointer was. At 10, FILE_CURRENT by -20 gives -10 and
  // fails with the pointer still at 10.
  const off_t current = lseek(file->Fd(), 0, SEEK_CUR);
  const off_t base =
      dwMoveMethod == FILE_BEGIN
          ? 0
          : (dwMoveMethod == FILE_CURRENT ? current : lseek(file->Fd(), 0, SEEK_END));
  if (base + liDistanceToMove.QuadPart < 0) {
    lseek(file->Fd(), current, SEEK_SET);
    return Fail(ERROR_INVALID_PARAMETER, FALSE);  // Windows: a negative seek
  }
  // kWhence is indexed by the move method, using FILE_BEGIN, FILE_CURRENT and FILE_END being 0, 1
  // and 2.
  const off_t position = lseek(file->Fd(), liDistanceToMove.QuadPart, kWhence[dwMoveMethod]);
  if (position < 0) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  if (lpNewFilePointer) lpNewFilePointer->QuadPart = position;
  return TRUE;
}

DWORD WINAPI SetFilePointer(HANDLE hFile, LONG lDistanceToMove, LPLONG lpDistanceToMoveHigh,
                            DWORD dwMoveMethod) {
  LARGE_INTEGER distance;
  // The low half is cast to DWORD so it is not sign-extended into the high half: high 1 and low
  // 0x10 give 0x100000010. Without a high half the low half alone is signed, so -5 moves back 5.
  distance.QuadPart = lpDistanceToMoveHigh ? ((static_cast<LONGLONG>(*lpDistanceToMoveHigh) << 32) |
                                              static_cast<DWORD>(lDistanceToMove))
                                           : lDistanceToMove;
  LARGE_INTEGER position;
  if (!SetFilePointerEx(hFile, distance, &position, dwMoveMethod)) return INVALID_SET_FILE_POINTER;
  if (lpDistanceToMoveHigh) *lpDistanceToMoveHigh = position.HighPart;
  // ERROR_SUCCESS on success lets a caller tell a low part equal to INVALID_SET_FILE_POINTER from
  // a failure.
  SetLastError(ERROR_SUCCESS);
  return position.LowPart;
}

BOOL WINAPI SetEndOfFile(HANDLE hFile) {
  const auto file = FileOf(hFile);
  if (!file) return FALSE;
  if (!file->CanWrite()) return Fail(ERROR_ACCESS_DENIED, FALSE);
  // The file ends at the current position, which cuts it short or extends it.
  const off_t position = lseek(file->Fd(), 0, SEEK_CUR);
  return ftruncate(file->Fd(), position) == 0 ? TRUE : Fail(ErrorFromErrno(errno), FALSE);
}

BOOL WINAPI GetFileSizeEx(HANDLE hFile, PLARGE_INTEGER lpFileSize) {
  const auto file = FileOf(hFile);
  if (!file) return FALSE;
  struct stat info {};
  if (fstat(file->Fd(), &info) != 0) return Fail(ERROR_INVALID_HANDLE, FALSE);
  lpFileSize->QuadPart = info.st_size;
  return TRUE;
}

DWORD WINAPI GetFileSize(HANDLE hFile, LPDWORD lpFileSizeHigh) {
  LARGE_INTEGER size;
  if (!GetFileSizeEx(hFile, &size)) return INVALID_FILE_SIZE;
  if (lpFileSizeHigh) *lpFileSizeHigh = static_cast<DWORD>(size.HighPart);
  // As with SetFilePointer, the cleared error tells a low part equal to INVALID_FILE_SIZE from a
  // failure.
  SetLastError(ERROR_SUCCESS);
  return size.LowPart;
}

BOOL WINAPI GetFileTime(HANDLE hFile, LPFILETIME lpCreationTime, LPFILETIME lpLastAccessTime,
                        LPFILETIME lpLastWriteTime) {
  const auto file = FileOf(hFile);
  if (!file) return FALSE;
  struct stat info {};
  if (fstat(file->Fd(), &info) != 0) return Fail(ERROR_INVALID_HANDLE, FALSE);
  // The creation time is looked up through the file's path; the other two come from fstat.
  if (lpCreationTime) *lpCreationTime = CreationTimeOf(file->Path(), info);
  if (lpLastAccessTime) *lpLastAccessTime = FileTimeFromTimespec(info.st_atim);
  if (lpLastWriteTime) *lpLastWriteTime = FileTimeFromTimespec(info.st_mtim);
  return TRUE;
}

BOOL WINAPI SetFileTime(HANDLE hFile, const FILETIME* lpCreationTime,
                        const FILETIME* lpLastAccessTime, const FILETIME* lpLastWriteTime) {
  const auto file = FileOf(hFile);
  if (!file) return FALSE;
  // UTIME_OMIT leaves each time whose pointer is null unchanged.
  timespec times[2] = {{0, UTIME_OMIT}, {0, UTIME_OMIT}};
  if (lpLastAccessTime) times[0] = TimespecFromFileTime(*lpLastAccessTime);
  if (lpLastWriteTime) times[1] = TimespecFromFileTime(*lpLastWriteTime);
  if (futimens(file->Fd(), times) != 0) return Fail(ErrorFromErrno(errno), FALSE);
  // The creation time is stored only after futimens succeeds, through the path rather than the
  // descriptor.
  if (lpCreationTime) StoreCreationTime(file->Path(), *lpCreationTime);
  return TRUE;
}

}  // extern "C"
