// CMainWindow: the setup program's only top-level window: a borderless skinned popup of
// fixed size with its background picture, a close item in the top right corner and the
// installer page in its lower part. Destroying it ends the program.
#pragma once

#include <memory>

#include "setup/page_a2a.h"
#include "skin/skin_wnd.h"

class CMainWindow : public CSkinWnd {
 public:
  using CSkinWnd::Create;  // CWnd's form stays an overload, not hidden
  CMainWindow();
  ~CMainWindow() override;

  // Creates, lays out and shows the window with its page; FALSE when the window could not
  // be made.
  BOOL Create();
  void OnSkinItemClick(int id) override;

  PageA2A* GetPage() const { return page_.get(); }

 protected:
  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
  afx_msg BOOL OnQueryEndSession();
  afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
  afx_msg LRESULT OnNcHitTest(CPoint point);
  afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
  afx_msg void OnNcLButtonDown(UINT hitTest, CPoint point);

  DECLARE_MESSAGE_MAP()

 private:
  void LayOut(int cx, int cy);

  std::unique_ptr<PageA2A> page_;
  bool sizing_ = false;  // a sizing drag started from a border zone
};
