// CShellManager: the framework's helper for the shell's folder browser and item lists.
#pragma once

#include <shlobj.h>

#include "afx/cstring.h"
#include "afx/cwnd.h"

class CShellManager : public CObject {
 public:
  CShellManager() = default;

  // Asks the user for a folder (shlobj.h's SHBrowseForFolderW) owned by `parent` with
  // `title`; TRUE with its path in `folder`, FALSE when cancelled or when the item has no
  // file-system path. The browser shows no window here, so `initialFolder` and
  // `folderImage` have nothing to act on: the image is reported as -1.
  BOOL BrowseForFolder(CString& folder, CWnd* parent = nullptr, LPCWSTR initialFolder = nullptr,
                       LPCWSTR title = nullptr, UINT flags = BIF_RETURNONLYFSDIRS,
                       LPINT folderImage = nullptr);
  void FreeItem(LPITEMIDLIST item);
};
