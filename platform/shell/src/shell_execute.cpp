// ShellExecuteW: answers as the shell would, opening nothing. An address (a scheme such as
// "http:" before the rest) always opens; a document or folder opens when it exists.
#include <shellapi.h>
#include <winbase.h>

#include "record_store.h"

namespace {

std::u16string Text(LPCWSTR text) {
  return text != nullptr ? std::u16string(text) : std::u16string();
}

bool IsAsciiLetter(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// "scheme:rest" with a scheme of two characters or more (one letter is a drive).
bool IsAddress(const std::u16string& file) {
  const size_t colon = file.find(u':');
  if (colon == std::u16string::npos || colon < 2 || !IsAsciiLetter(file[0])) return false;
  for (size_t i = 1; i < colon; ++i) {
    const char16_t c = file[i];
    if (!IsAsciiLetter(c) && !(c >= u'0' && c <= u'9') && c != u'+' && c != u'-' && c != u'.')
      return false;
  }
  return true;
}

bool IsRelative(const std::u16string& path) {
  const bool drive = path.size() >= 2 && path[1] == u':';
  const bool rooted = !path.empty() && (path[0] == u'\\' || path[0] == u'/');
  return !drive && !rooted;
}

// A value above 32 when `file` can be opened, else the shell's error code.
INT_PTR Outcome(const std::u16string& file, const std::u16string& directory) {
  constexpr INT_PTR kOpened = 42;
  if (file.empty()) return SE_ERR_FNF;
  if (IsAddress(file)) return kOpened;
  std::u16string path = file;
  if (!directory.empty() && IsRelative(file)) {
    path = directory;
    if (path.back() != u'\\' && path.back() != u'/') path += u'\\';
    path += file;
  }
  if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) return kOpened;
  return GetLastError() == ERROR_PATH_NOT_FOUND ? SE_ERR_PNF : SE_ERR_FNF;
}

}  // namespace

extern "C" HINSTANCE WINAPI ShellExecuteW(HWND hwnd, LPCWSTR lpOperation, LPCWSTR lpFile,
                                          LPCWSTR lpParameters, LPCWSTR lpDirectory, INT nShowCmd) {
  const std::u16string file = Text(lpFile);
  const std::u16string directory = Text(lpDirectory);
  const INT_PTR result = Outcome(file, directory);
  shell::detail::Record(shell::ShellExecuteRecord{hwnd, Text(lpOperation), file, Text(lpParameters),
                                                  directory, nShowCmd, result});
  return reinterpret_cast<HINSTANCE>(result);
}
