// FindFirstFileW and friends.
#include <algorithm>
#include <cstring>

#include "directory_search.h"
#include "errors.h"

using namespace kernel;

namespace {

void Fill(const FoundEntry& entry, LPWIN32_FIND_DATAW data) {
  // Zeroing first leaves the name terminated, because at most MAX_PATH - 1 units are copied. Every
  // field not set below stays empty, and a longer name is cut short.
  std::memset(data, 0, sizeof *data);
  data->dwFileAttributes = entry.attributes;
  data->ftCreationTime = entry.creation;
  data->ftLastAccessTime = entry.access;
  data->ftLastWriteTime = entry.write;
  data->nFileSizeHigh = static_cast<DWORD>(entry.size >> 32);
  data->nFileSizeLow = static_cast<DWORD>(entry.size);
  const std::size_t n = std::min<std::size_t>(entry.name.size(), MAX_PATH - 1);
  std::memcpy(data->cFileName, entry.name.data(), n * sizeof(WCHAR));
}

}  // namespace

extern "C" {

HANDLE WINAPI FindFirstFileW(LPCWSTR lpFileName, LPWIN32_FIND_DATAW lpFindFileData) {
  if (lpFindFileData == nullptr) return Fail(ERROR_INVALID_PARAMETER, INVALID_HANDLE_VALUE);
  auto search = DirectorySearch::Start(lpFileName);
  if (!search) return INVALID_HANDLE_VALUE;
  // The first match goes out with the new handle, so the first FindNextFileW reports the second.
  Fill(*search->Next(), lpFindFileData);
  SetLastError(ERROR_SUCCESS);
  return AddHandle(std::move(search));
}

BOOL WINAPI FindNextFileW(HANDLE hFindFile, LPWIN32_FIND_DATAW lpFindFileData) {
  // A handle to another kind of object fails the cast and counts as invalid.
  const auto search = LookupHandleAs<DirectorySearch>(hFindFile);
  if (!search) return Fail(ERROR_INVALID_HANDLE, FALSE);
  const FoundEntry* entry = search->Next();
  // At the end the caller's data is left untouched, and the search stays registered until
  // FindClose.
  if (entry == nullptr) return Fail(ERROR_NO_MORE_FILES, FALSE);
  Fill(*entry, lpFindFileData);
  return TRUE;
}

BOOL WINAPI FindClose(HANDLE hFindFile) {
  if (!LookupHandleAs<DirectorySearch>(hFindFile)) return Fail(ERROR_INVALID_HANDLE, FALSE);
  RemoveHandle(hFindFile);
  return TRUE;
}

}  // extern "C"
