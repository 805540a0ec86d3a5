// CTabPage: a child page of a skinned window with its own double buffer. The buffer holds a
// flat colour and, after each erase, the part of the main window's picture under the page,
// so the page continues that picture; statics and skinned buttons on the page get what lies
// under them from it.
#pragma once

#include <afxwin.h>

#include "skin/memory_buffer.h"

class CTabPage : public CWnd {
  DECLARE_DYNAMIC(CTabPage)

 public:
  CTabPage();
  ~CTabPage() override;

  // Creates the page window as a child of `parent`.
  virtual BOOL CreatePage(CWnd* parent);
  // Lays the children out in a client area of the given size; called on every resize of a
  // page that has children.
  virtual void LayoutChildren(int width, int height);

  // Copies the part of the buffer under `child` to (0, 0) of `dc`; nothing before the
  // buffer exists.
  void DrawChildBackground(CWnd* child, HDC dc);

  // The page's buffer, null before its first WM_SIZE.
  HDC GetBackBufferDC() const { return backBuffer_.Dc(); }

 protected:
  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg BOOL OnEraseBkgnd(CDC* dc);
  afx_msg void OnPaint();
  afx_msg void OnDestroy();
  afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);

  DECLARE_MESSAGE_MAP()

 private:
  void RebuildPageBuffer();
  void FreeBuffer();

  MemoryBuffer backBuffer_;
  HANDLE bufferMutex_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};
