// CView: a child window of a frame (or a splitter pane) that draws in OnDraw. A view made
// with new deletes itself when its window is destroyed. Its first WM_INITIALUPDATE runs
// OnInitialUpdate: right after its creation when it was made without a creation context,
// else when its frame's InitialUpdateFrame runs.
#pragma once

#include "afx/cdc.h"
#include "afx/frame.h"

class CView : public CWnd {
  DECLARE_DYNAMIC(CView)

 public:
  BOOL Create(LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
              UINT id, CCreateContext* context = nullptr) override;
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;

  // Draws the view; the device context is prepared by OnPrepareDC.
  virtual void OnDraw(CDC* dc) = 0;
  virtual void OnPrepareDC(CDC* dc);
  // The default asks for a repaint (OnUpdate).
  virtual void OnInitialUpdate();
  virtual void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject);
  // The frame's active view changed: `activate` tells whether this view is now the one.
  virtual void OnActivateView(BOOL activate, CView* activateView, CView* deactiveView);

 protected:
  CView() = default;

  afx_msg void OnPaint();
  afx_msg int OnMouseActivate(CWnd* desktop, UINT hitTest, UINT message);
  afx_msg void OnDestroy();
  afx_msg LRESULT OnInitialUpdateMessage(WPARAM, LPARAM);
  void PostNcDestroy() override;

  DECLARE_MESSAGE_MAP()
};

// CScrollView keeps the size of what a view shows (a form view's: its template's). Views of
// this framework never scroll: their frames lay their panes out to fit what they show.
class CScrollView : public CView {
  DECLARE_DYNAMIC(CScrollView)

 public:
  static const CSize sizeDefault;

  // `mapMode` must be MM_TEXT; the page and line sizes are kept for the caller.
  void SetScrollSizes(int mapMode, SIZE total, const SIZE& page = sizeDefault,
                      const SIZE& line = sizeDefault);
  CSize GetTotalSize() const { return m_totalLog; }

 protected:
  CScrollView() = default;

  int m_nMapMode = MM_TEXT;
  CSize m_totalLog;
  CSize m_pageDev;
  CSize m_lineDev;
};
