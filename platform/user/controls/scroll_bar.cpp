/*
 * Draws the trough, filled with the parent's WM_CTLCOLORSCROLLBAR brush or else the system
 * scroll-bar colour and framed in the shadow colour, and takes focus on a left click when the
 * style has WS_TABSTOP.
 */
#include "scroll_bar.h"

namespace user {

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
    default:
      return HandlePaintOrDefault(msg, wParam, lParam);
  }
}

}  // namespace user
