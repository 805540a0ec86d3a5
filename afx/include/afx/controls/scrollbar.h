// CScrollBar: the standard scroll bar control.
#pragma once

#include "afx/cwnd.h"

class CScrollBar : public CWnd {
  DECLARE_DYNAMIC(CScrollBar)

 public:
  // SB_CTL makes these calls act on this control rather than a window's own scroll bars; `redraw`
  // repaints the thumb at once.
  int GetScrollPos() const { return ::GetScrollPos(m_hWnd, SB_CTL); }
  int SetScrollPos(int pos, BOOL redraw = TRUE) {
    return ::SetScrollPos(m_hWnd, SB_CTL, pos, redraw);
  }
  void SetScrollRange(int minPos, int maxPos, BOOL redraw = TRUE) {
    ::SetScrollRange(m_hWnd, SB_CTL, minPos, maxPos, redraw);
  }
};
