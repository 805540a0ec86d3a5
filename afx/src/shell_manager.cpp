/*
 * Shows the shell folder picker and returns the chosen folder's file system path, freeing the
 * shell's item list in every case once it has one.
 */
#include "afx/shell_manager.h"

BOOL CShellManager::BrowseForFolder(CString& folder, CWnd* parent, LPCWSTR, LPCWSTR title,
                                    UINT flags, LPINT folderImage) {
  // Set to -1 up front and not changed afterwards.
  if (folderImage != nullptr) *folderImage = -1;
  WCHAR name[MAX_PATH] = {};
  BROWSEINFOW info{};
  info.hwndOwner = parent != nullptr ? parent->GetSafeHwnd() : nullptr;
  info.pszDisplayName = name;
  info.lpszTitle = title;
  info.ulFlags = flags;
  LPITEMIDLIST item = SHBrowseForFolderW(&info);
  // A cancel returns FALSE and leaves folder unchanged.
  if (item == nullptr) return FALSE;
  WCHAR path[MAX_PATH] = {};
  // An item with no file system path gives FALSE, after the item is still freed.
  const BOOL found = SHGetPathFromIDListW(item, path);
  FreeItem(item);
  if (found) folder = path;
  return found;
}

void CShellManager::FreeItem(LPITEMIDLIST item) {
  ILFree(item);
}
