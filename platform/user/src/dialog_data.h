// What the desktop keeps for a dialog window besides its DWLP_* window data.
#pragma once

#include <winuser.h>

namespace user {

struct DialogData {
  HFONT font = nullptr;
  bool ownsFont = false;
  SIZE baseUnits{8, 16};  // dialog base units of the dialog's font, in pixels
  int defaultId = 0;      // set by DM_SETDEFID; 0 when none was set
  HWND savedFocus = nullptr;
  bool modal = false;
  bool ended = false;
  INT_PTR result = 0;
};

// The dialog data of `hwnd`, made on first use; null for a window that does not exist.
DialogData* DialogOf(HWND hwnd);
// The dialog that `hwnd` lies in (itself or its nearest dialog ancestor), or null.
HWND DialogRootOf(HWND hwnd);

}  // namespace user
