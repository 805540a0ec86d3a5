/*
 * Gives views their window class and border, and paints them through OnPrepareDC and OnDraw. Views
 * take the focus and become the parent frame's active view on activation. The initial update comes
 * through a WM_INITIALUPDATE message and by default invalidates the whole view.
 */
#include "afx/view.h"

#include "afx/msg_crackers.h"

IMPLEMENT_DYNAMIC(CView, CWnd)
IMPLEMENT_DYNAMIC(CScrollView, CView)

const CSize CScrollView::sizeDefault(0, 0);

BEGIN_MESSAGE_MAP(CView, CWnd)
ON_WM_PAINT()
ON_WM_MOUSEACTIVATE()
ON_WM_DESTROY()
ON_MESSAGE(WM_INITIALUPDATE, OnInitialUpdateMessage)
END_MESSAGE_MAP()

BOOL CView::Create(LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect,
                   CWnd* parent, UINT id, CCreateContext* context) {
  // A view is always a child window.
  return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id, context);
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs) {
  if (cs.lpszClass == nullptr) {
    // Double clicks, arrow cursor and the window colour as background; the brush value is the
    // system colour index plus one, as Win32 expects.
    cs.lpszClass =
        AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW),
                            reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1)));
  }
  // A view's border is drawn as a sunken client edge.
  if (cs.style & WS_BORDER) {
    cs.style &= ~WS_BORDER;
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
  }
  return TRUE;
}

void CView::OnPrepareDC(CDC*) {}

void CView::OnInitialUpdate() {
  OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, LPARAM, CObject*) {
  Invalidate(TRUE);
}

// Takes the focus only when this view is activated and neither it nor one of its children has the
// focus already, so a focused child control keeps it.
void CView::OnActivateView(BOOL activate, CView* activateView, CView*) {
  if (activate && activateView == this && m_hWnd != nullptr && ::GetFocus() != m_hWnd &&
      !IsChild(GetFocus())) {
    SetFocus();
  }
}

void CView::OnPaint() {
  CPaintDC dc(this);
  OnPrepareDC(&dc);
  OnDraw(&dc);
}

int CView::OnMouseActivate(CWnd* desktop, UINT hitTest, UINT message) {
  const int result = CWnd::OnMouseActivate(desktop, hitTest, message);
  // When activation is refused, the frame's active view stays as it was.
  if (result == MA_NOACTIVATE || result == MA_NOACTIVATEANDEAT) return result;
  if (CFrameWnd* frame = GetParentFrame()) frame->SetActiveView(this);
  return result;
}

void CView::OnDestroy() {
  CFrameWnd* frame = GetParentFrame();
  // The frame's active view is cleared before destruction so the frame keeps no pointer to this
  // view.
  if (frame != nullptr && frame->GetActiveView() == this) frame->SetActiveView(nullptr, FALSE);
  CWnd::OnDestroy();
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM) {
  OnInitialUpdate();
  return 0;
}

// Views must be allocated with new: the object deletes itself once its window is gone.
void CView::PostNcDestroy() {
  delete this;
}

// Only stores the sizes; nothing is redrawn or recalculated here.
void CScrollView::SetScrollSizes(int mapMode, SIZE total, const SIZE& page, const SIZE& line) {
  m_nMapMode = mapMode;
  m_totalLog = total;
  m_pageDev = page;
  m_lineDev = line;
}
