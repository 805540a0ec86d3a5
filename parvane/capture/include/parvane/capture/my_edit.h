// The capture window's hint box: white text over its own picture, no caret, and out of the
// pointer's way: each move over it sends it to the other side of the screen.
#pragma once

#include <afxwin.h>

class CMyEdit : public CEdit {
 public:
  ~CMyEdit() override = default;

  BOOL m_bGoLeft = FALSE;  // the next jump goes to the left edge

 protected:
  afx_msg void OnMouseMove(UINT flags, CPoint point);
  afx_msg void OnSetFocus(CWnd* oldWnd);
  afx_msg HBRUSH CtlColor(CDC* dc, UINT ctlColor);
  afx_msg BOOL OnEraseBkgnd(CDC* dc);

  DECLARE_MESSAGE_MAP()
};
