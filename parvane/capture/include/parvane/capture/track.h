// The capture window's rectangle tracker: while the user moves or resizes the rectangle it
// has the window repaint itself and update its hint, instead of drawing a rubber band.
#pragma once

#include <afxext.h>

class CTrack : public CRectTracker {
 public:
  ~CTrack() override = default;

  void DrawTrackerRect(LPCRECT rect, CWnd* clipTo, CDC* dc, CWnd* wnd) override;
};
