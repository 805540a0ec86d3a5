// SHBrowseForFolderW and SHGetPathFromIDListW. The desktop's responder plays the user: it
// records the request and names the chosen item, or cancels.
#include <machine/copy_text.h>
#include <desktop/responder.h>
#include <shlobj.h>
#include <winbase.h>

#include "item_id_list.h"

namespace {

// Names in the shell's namespace outside the file system start with "::".
bool IsVirtual(const std::u16string& item) {
  return item.rfind(u"::", 0) == 0;
}

bool IsExistingFile(const std::u16string& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Whether the browser's OK button would accept `item` under `flags`: it lists files only
// with BIF_BROWSEINCLUDEFILES and accepts items outside the file system only without
// BIF_RETURNONLYFSDIRS.
bool Acceptable(const std::u16string& item, UINT flags) {
  if (IsVirtual(item)) return !(flags & BIF_RETURNONLYFSDIRS);
  return (flags & BIF_BROWSEINCLUDEFILES) || !IsExistingFile(item);
}

// The item's name as the browser shows it: the last part of a path ("c:\" stays whole).
std::u16string DisplayName(const std::u16string& item) {
  std::u16string name = item;
  while (name.size() > 3 && (name.back() == u'\\' || name.back() == u'/')) name.pop_back();
  const size_t slash = name.find_last_of(u"\\/");
  if (slash == std::u16string::npos || slash + 1 == name.size()) return name;
  return name.substr(slash + 1);
}

}  // namespace

extern "C" PIDLIST_ABSOLUTE WINAPI SHBrowseForFolderW(LPBROWSEINFOW lpbi) {
  if (lpbi == nullptr) return nullptr;
  const std::u16string title =
      lpbi->lpszTitle != nullptr ? std::u16string(lpbi->lpszTitle) : std::u16string();
  const std::optional<std::u16string> answer = desktop::AnswerFolderRequest(lpbi->hwndOwner, title);
  if (!answer || answer->empty() || !Acceptable(*answer, lpbi->ulFlags)) return nullptr;
  if (lpbi->pszDisplayName != nullptr)
    machine::CopyText(DisplayName(*answer), lpbi->pszDisplayName, MAX_PATH);
  return shell::MakeItemList(shell::ShellItem{*answer, !IsVirtual(*answer)});
}

extern "C" BOOL WINAPI SHGetPathFromIDListW(PCIDLIST_ABSOLUTE pidl, LPWSTR pszPath) {
  if (pszPath == nullptr) return FALSE;
  pszPath[0] = 0;
  const std::optional<shell::ShellItem> item = shell::ReadItemList(pidl);
  if (!item || !item->inFileSystem || item->text.size() >= MAX_PATH) return FALSE;
  machine::CopyText(item->text, pszPath, MAX_PATH);
  return TRUE;
}

extern "C" void WINAPI ILFree(PIDLIST_ABSOLUTE pidl) {
  CoTaskMemFree(pidl);
}
