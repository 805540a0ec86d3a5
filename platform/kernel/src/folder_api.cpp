// Calls on files and folders by name: attributes, folders, deletion, copies and moves,
// the current directory.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "code_page.h"
#include "errors.h"
#include "file_info.h"
#include "open_file.h"
#include "path_argument.h"
#include "text.h"

using namespace kernel;

namespace {

// ERROR_FILE_NOT_FOUND for a missing last name, ERROR_PATH_NOT_FOUND for a missing folder.
DWORD MissingError(const MappedPath& path) {
  // This is asked only after the name itself failed to stat, so an existing parent means the last
  // name is what is missing.
  return ParentFolderExists(path) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
}

// When the text fit, it returns the length without the terminator. When the buffer was too small
// or null, it returns the room needed including the terminator: "C:\a" gives 4 after copying into
// 5 or more units, and 5 otherwise.
DWORD CopyOut(std::u16string_view text, DWORD size, LPWSTR buffer) {
  if (buffer == nullptr || size < text.size() + 1) return static_cast<DWORD>(text.size() + 1);
  std::memcpy(buffer, text.data(), text.size() * sizeof(char16_t));
  buffer[text.size()] = 0;
  return static_cast<DWORD>(text.size());
}

}  // namespace

extern "C" {

DWORD WINAPI GetFileAttributesW(LPCWSTR lpFileName) {
  // Each call here returns at once when MapArgument gives nothing, and sets no error of its own.
  const auto path = MapArgument(lpFileName);
  if (!path) return INVALID_FILE_ATTRIBUTES;
  struct stat info {};
  if (stat(path->host.c_str(), &info) != 0)
    return Fail(MissingError(*path), INVALID_FILE_ATTRIBUTES);
  // The result combines stat data, which follows links, with the extended attributes stored at the
  // host path.
  return AttributesOf(path->host, info);
}

DWORD WINAPI GetFileAttributesA(LPCSTR lpFileName) {
  // A null narrow name is reported as a missing path rather than passed on for conversion.
  if (lpFileName == nullptr) return Fail(ERROR_PATH_NOT_FOUND, INVALID_FILE_ATTRIBUTES);
  return GetFileAttributesW(WideFromAnsi(lpFileName).c_str());
}

BOOL WINAPI SetFileAttributesW(LPCWSTR lpFileName, DWORD dwFileAttributes) {
  const auto path = MapArgument(lpFileName);
  if (!path) return FALSE;
  struct stat info {};
  // The name must exist before anything is stored, so a missing file fails the same way as in
  // GetFileAttributesW.
  if (stat(path->host.c_str(), &info) != 0) return Fail(MissingError(*path), FALSE);
  StoreAttributes(path->host, dwFileAttributes);
  return TRUE;
}

BOOL WINAPI CreateDirectoryW(LPCWSTR lpPathName, LPSECURITY_ATTRIBUTES) {
  const auto path = MapArgument(lpPathName);
  if (!path) return FALSE;
  struct stat info {};
  // Any existing entry, whether a file or a folder, makes the call fail.
  if (stat(path->host.c_str(), &info) == 0) return Fail(ERROR_ALREADY_EXISTS, FALSE);
  // This is checked before mkdir, so a missing parent gives ERROR_PATH_NOT_FOUND whatever errno
  // mkdir would set.
  if (!ParentFolderExists(*path)) return Fail(ERROR_PATH_NOT_FOUND, FALSE);
  if (mkdir(path->host.c_str(), 0777) != 0) return Fail(ErrorFromErrno(errno, true), FALSE);
  return TRUE;
}

BOOL WINAPI CreateDirectoryA(LPCSTR lpPathName, LPSECURITY_ATTRIBUTES lpSecurityAttributes) {
  if (lpPathName == nullptr) return Fail(ERROR_PATH_NOT_FOUND, FALSE);
  return CreateDirectoryW(WideFromAnsi(lpPathName).c_str(), lpSecurityAttributes);
}

BOOL WINAPI RemoveDirectoryW(LPCWSTR lpPathName) {
  const auto path = MapArgument(lpPathName);
  if (!path) return FALSE;
  struct stat info {};
  if (stat(path->host.c_str(), &info) != 0) return Fail(MissingError(*path), FALSE);
  if (!S_ISDIR(info.st_mode)) return Fail(ERROR_DIRECTORY, FALSE);
  // A root folder is refused even though it exists and is a folder.
  if (path->windows.IsRoot()) return Fail(ERROR_ACCESS_DENIED, FALSE);
  if (rmdir(path->host.c_str()) != 0) return Fail(ErrorFromErrno(errno), FALSE);
  return TRUE;
}

BOOL WINAPI DeleteFileW(LPCWSTR lpFileName) {
  const auto path = MapArgument(lpFileName);
  if (!path) return FALSE;
  struct stat info {};
  // lstat is used, so a symbolic link is examined and removed itself rather than the file it
  // points to.
  if (lstat(path->host.c_str(), &info) != 0) return Fail(MissingError(*path), FALSE);
  // Folders must go through RemoveDirectoryW. Read-only here means the owner has no write
  // permission.
  if (S_ISDIR(info.st_mode) || IsReadOnly(info)) return Fail(ERROR_ACCESS_DENIED, FALSE);
  // If an open handle on the same device and inode does not share deletion, the unlink is blocked.
  if (!DeletionShared(FileIdentity{info.st_dev, info.st_ino}))
    return Fail(ERROR_SHARING_VIOLATION, FALSE);
  if (unlink(path->host.c_str()) != 0) return Fail(ErrorFromErrno(errno), FALSE);
  return TRUE;
}

BOOL WINAPI DeleteFileA(LPCSTR lpFileName) {
  if (lpFileName == nullptr) return Fail(ERROR_PATH_NOT_FOUND, FALSE);
  return DeleteFileW(WideFromAnsi(lpFileName).c_str());
}

BOOL WINAPI CopyFileW(LPCWSTR lpExistingFileName, LPCWSTR lpNewFileName, BOOL bFailIfExists) {
  const auto from = MapArgument(lpExistingFileName);
  if (!from) return FALSE;
  const auto to = MapArgument(lpNewFileName);
  if (!to) return FALSE;
  struct stat info {};
  if (stat(from->host.c_str(), &info) != 0) return Fail(MissingError(*from), FALSE);
  if (S_ISDIR(info.st_mode)) return Fail(ERROR_ACCESS_DENIED, FALSE);
  if (!ParentFolderExists(*to)) return Fail(ERROR_PATH_NOT_FOUND, FALSE);
  struct stat target {};
  // A target that does not stat will be created by the copy.
  const bool exists = stat(to->host.c_str(), &target) == 0;
  if (exists && bFailIfExists) return Fail(ERROR_FILE_EXISTS, FALSE);
  // An existing target is overwritten only when it is a writable file that is not hidden, so
  // replacing a hidden file fails.
  if (exists && (S_ISDIR(target.st_mode) || IsReadOnly(target) ||
                 (AttributesOf(to->host, target) & FILE_ATTRIBUTE_HIDDEN))) {
    return Fail(ERROR_ACCESS_DENIED, FALSE);
  }
  std::error_code error;
  // overwrite_existing is safe to pass because the fail-if-exists case has already returned.
  std::filesystem::copy_file(from->host, to->host,
                             std::filesystem::copy_options::overwrite_existing, error);
  if (error) return Fail(ErrorFromErrno(error.value()), FALSE);
  return TRUE;
}

BOOL WINAPI MoveFileW(LPCWSTR lpExistingFileName, LPCWSTR lpNewFileName) {
  return MoveFileExW(lpExistingFileName, lpNewFileName, 0);
}

BOOL WINAPI MoveFileExW(LPCWSTR lpExistingFileName, LPCWSTR lpNewFileName, DWORD dwFlags) {
  const auto from = MapArgument(lpExistingFileName);
  if (!from) return FALSE;
  const auto to = MapArgument(lpNewFileName);
  if (!to) return FALSE;
  struct stat info {};
  if (stat(from->host.c_str(), &info) != 0) return Fail(MissingError(*from), FALSE);
  if (!ParentFolderExists(*to)) return Fail(ERROR_PATH_NOT_FOUND, FALSE);
  struct stat target {};
  // A target that is the source itself, with the same device and inode, is not treated as a file
  // to replace, so such a move needs no replace flag.
  if (stat(to->host.c_str(), &target) == 0 &&
      !(target.st_ino == info.st_ino && target.st_dev == info.st_dev)) {
    if (!(dwFlags & MOVEFILE_REPLACE_EXISTING)) return Fail(ERROR_ALREADY_EXISTS, FALSE);
    // The file replaced goes as DeleteFileW would take it: never a folder, a read-only file or
    // one held open without delete sharing.
    if (S_ISDIR(target.st_mode) || IsReadOnly(target)) return Fail(ERROR_ACCESS_DENIED, FALSE);
    if (!DeletionShared(FileIdentity{target.st_dev, target.st_ino}))
      return Fail(ERROR_SHARING_VIOLATION, FALSE);
  }
  // A folder source is never refused above, so it is renamed just like a file.
  if (rename(from->host.c_str(), to->host.c_str()) != 0) return Fail(ErrorFromErrno(errno), FALSE);
  return TRUE;
}

DWORD WINAPI GetCurrentDirectoryW(DWORD nBufferLength, LPWSTR lpBuffer) {
  // nBufferLength counts units including the terminator, which is what CopyOut compares against.
  return CopyOut(CurrentDirectory().Text(), nBufferLength, lpBuffer);
}

BOOL WINAPI SetCurrentDirectoryW(LPCWSTR lpPathName) {
  const auto path = MapArgument(lpPathName);
  if (!path) return FALSE;
  struct stat info {};
  if (stat(path->host.c_str(), &info) != 0) return Fail(MissingError(*path), FALSE);
  if (!S_ISDIR(info.st_mode)) return Fail(ERROR_DIRECTORY, FALSE);
  // The Windows form of the path is passed on, not the host one.
  SetCurrentDirectoryPath(path->windows);
  return TRUE;
}

DWORD WINAPI GetFullPathNameW(LPCWSTR lpFileName, DWORD nBufferLength, LPWSTR lpBuffer,
                              LPWSTR* lpFilePart) {
  // A null or empty name is refused before parsing.
  if (lpFileName == nullptr || lpFileName[0] == 0) return Fail(ERROR_INVALID_NAME, DWORD{0});
  const auto parsed = ParseWindowsPath(std::u16string_view(lpFileName, WideLength(lpFileName)),
                                       NameRule::WildcardsInLast);
  if (!parsed) return Fail(ERROR_INVALID_NAME, DWORD{0});
  const std::u16string text = parsed->Text();
  const DWORD result = CopyOut(text, nBufferLength, lpBuffer);
  if (lpFilePart != nullptr) {
    *lpFilePart = (result == text.size() && !parsed->IsRoot())
                      ? lpBuffer + (text.size() - parsed->names.back().size())
                      : nullptr;
  }
  return result;
}

}  // extern "C"
