// The preview pane: the last symbol stretched onto the largest square that fits, in the
// top-left corner; light grey without a symbol.
#pragma once

#include <afxwin.h>

class CMainFrame;

class CImageView : public CView {
  DECLARE_DYNCREATE(CImageView)

 public:
  void OnDraw(CDC* dc) override;

  CMainFrame* m_pMainFrame = nullptr;  // set by the tool window

  static constexpr COLORREF kBackground = RGB(0xF5, 0xF5, 0xF5);

 protected:
  CImageView() = default;

  // Fills only the strip beside the square, so that the square never flickers.
  afx_msg BOOL OnEraseBkgnd(CDC* dc);

  DECLARE_MESSAGE_MAP()
};
