// The messages the editable list sends to its parent, and the records they point to. Each is
// sent (the list waits for the parent); a record is valid only while the parent handles it.
#pragma once

#include <windows.h>

#include <cstdint>

#define LCXN_CLICK (WM_USER + 8001)         // wParam: the list object; lParam: CellPosition*
#define LCXN_DBLCLICK (WM_USER + 8002)      // wParam: the list object; lParam: CellPosition*
#define LCXN_RCLICK (WM_USER + 8003)        // wParam: the list object; lParam: CellPosition*
#define LCXN_CHECKCHANGED (WM_USER + 8004)  // wParam: the list object; lParam: CellCheck* (1 or 0)
#define LCXN_CHECKCLICKED (WM_USER + 8006)  // wParam: the list object; lParam: CellCheck* (2 or 0)
#define LCXN_ENDEDIT (WM_USER + 8008)       // wParam: the list's control id; lParam: NMLVDISPINFOW*
#define LCXN_BEGINEDIT (WM_USER + 8009)     // wParam: the list object; lParam: CellPosition*

namespace ListCtrlEx {

// A cell; (-1, -1) when no cell was hit.
struct CellPosition {
  int32_t row;
  int32_t column;
};

struct CellCheck {
  int32_t row;
  int32_t column;
  int32_t state;
};

}  // namespace ListCtrlEx
