// ListBox, ComboBox and ScrollBar: registered so that templates naming them can be
// made; they take part in dialogs (focus, dialog codes) and keep their text.
#include "predefined_classes.h"

namespace user {

LRESULT CALLBACK ListControlProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_LBUTTONDOWN:
      SetFocus(hwnd);
      return 0;
    default:
      return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
}

}  // namespace user
