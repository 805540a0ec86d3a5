#include "scroll_bar.h"

#include "control_registry.h"

namespace user {
namespace {

ControlRegistry<ScrollBarControl>& ScrollBars() {
  static auto& bars = *new ControlRegistry<ScrollBarControl>;  // never destroyed, as the windows
  return bars;
}

}  // namespace

void ScrollBarControl::Paint(HDC dc) {
  const RECT client = ClientRect();
  const HBRUSH brush = ParentBrush(WM_CTLCOLORSCROLLBAR, dc);
  FillRect(dc, &client, brush != nullptr ? brush : GetSysColorBrush(COLOR_SCROLLBAR));
  FrameRect(dc, &client, GetSysColorBrush(COLOR_BTNSHADOW));
}

LRESULT ScrollBarControl::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_LBUTTONDOWN:
      if (Style() & WS_TABSTOP) SetFocus(Hwnd());
      return 0;
    case WM_PAINT:
    case WM_PRINTCLIENT:
      PaintMessage(msg == WM_PRINTCLIENT ? wParam : 0);
      return 0;
    case WM_ERASEBKGND:
      return TRUE;
    default:
      return Default(msg, wParam, lParam);
  }
}

LRESULT CALLBACK ScrollBarProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return ScrollBars().Dispatch(hwnd, msg, wParam, lParam);
}

}  // namespace user
