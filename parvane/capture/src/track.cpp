#include "parvane/capture/track.h"

#include "parvane/capture/catch_screen_dlg.h"

void CTrack::DrawTrackerRect(LPCRECT, CWnd*, CDC*, CWnd* wnd) {
  auto* window = DYNAMIC_DOWNCAST(CCatchScreenDlg, wnd);
  if (window == nullptr) return;
  // The window draws the tracker when it repaints; the hint follows the new rectangle.
  window->InvalidateOutsideHint();
  window->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(0, 0));
}
