// CWnd's default message handlers and its own message map. A derived class's handler that
// calls its base class's reaches the window's default processing here.
#include "afx/cwnd.h"
#include "afx/msg_crackers.h"

// Each handler here, unless a child control takes a reflected message first, calls Default, which
// replays the message saved in the thread state's lastSentMsg through DefWindowProc: the window's
// pre-subclass procedure when m_pfnSuper is set, the system default otherwise. The cracked
// arguments are therefore ignored, and a derived handler that changes them before calling its base
// does not change what the default procedure sees. The map, chained to CCmdTarget's, routes
// WM_CTLCOLOR, WM_DRAWITEM, WM_MEASUREITEM and WM_NCDESTROY to CWnd itself.
BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
ON_WM_CTLCOLOR()
ON_WM_DRAWITEM()
ON_WM_MEASUREITEM()
ON_WM_NCDESTROY()
END_MESSAGE_MAP()

int CWnd::OnCreate(LPCREATESTRUCT) {
  // Default's result becomes WM_CREATE's answer: the default procedure's 0 lets creation go on,
  // while -1 would end it.
  return static_cast<int>(Default());
}
void CWnd::OnDestroy() {
  Default();
}
void CWnd::OnPaint() {
  Default();
}
BOOL CWnd::OnEraseBkgnd(CDC*) {
  return static_cast<BOOL>(Default());
}
void CWnd::OnSize(UINT, int, int) {
  Default();
}
void CWnd::OnMove(int, int) {
  Default();
}
void CWnd::OnClose() {
  Default();
}
void CWnd::OnShowWindow(BOOL, UINT) {
  Default();
}
void CWnd::OnEnable(BOOL) {
  Default();
}
void CWnd::OnActivate(UINT, CWnd*, BOOL) {
  Default();
}
int CWnd::OnMouseActivate(CWnd*, UINT, UINT) {
  return static_cast<int>(Default());
}
void CWnd::OnLButtonDown(UINT, CPoint) {
  Default();
}
void CWnd::OnLButtonUp(UINT, CPoint) {
  Default();
}
void CWnd::OnLButtonDblClk(UINT, CPoint) {
  Default();
}
void CWnd::OnRButtonDown(UINT, CPoint) {
  Default();
}
void CWnd::OnRButtonUp(UINT, CPoint) {
  Default();
}
void CWnd::OnRButtonDblClk(UINT, CPoint) {
  Default();
}
void CWnd::OnMButtonDown(UINT, CPoint) {
  Default();
}
void CWnd::OnMButtonUp(UINT, CPoint) {
  Default();
}
void CWnd::OnMouseMove(UINT, CPoint) {
  Default();
}
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) {
  return static_cast<BOOL>(Default());
}
void CWnd::OnMouseHover(UINT, CPoint) {
  Default();
}
void CWnd::OnMouseLeave() {
  Default();
}
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) {
  return static_cast<BOOL>(Default());
}
void CWnd::OnSetFocus(CWnd*) {
  Default();
}
void CWnd::OnKillFocus(CWnd*) {
  Default();
}
void CWnd::OnKeyDown(UINT, UINT, UINT) {
  Default();
}
void CWnd::OnKeyUp(UINT, UINT, UINT) {
  Default();
}
void CWnd::OnChar(UINT, UINT, UINT) {
  Default();
}
void CWnd::OnSysKeyDown(UINT, UINT, UINT) {
  Default();
}
void CWnd::OnTimer(UINT_PTR) {
  Default();
}
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) {
  Default();
}
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) {
  Default();
}
void CWnd::OnContextMenu(CWnd*, CPoint) {
  Default();
}
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) {
  Default();
}
void CWnd::OnSysCommand(UINT, LPARAM) {
  Default();
}
LRESULT CWnd::OnNcHitTest(CPoint) {
  return Default();
}
void CWnd::OnNcLButtonDown(UINT, CPoint) {
  Default();
}
void CWnd::OnNcLButtonDblClk(UINT, CPoint) {
  Default();
}
void CWnd::OnNcPaint() {
  Default();
}
HCURSOR CWnd::OnQueryDragIcon() {
  return reinterpret_cast<HCURSOR>(Default());
}
BOOL CWnd::OnQueryEndSession() {
  return static_cast<BOOL>(Default());
}
void CWnd::OnWindowPosChanging(WINDOWPOS*) {
  Default();
}
void CWnd::OnWindowPosChanged(WINDOWPOS*) {
  Default();
}
UINT CWnd::OnGetDlgCode() {
  return static_cast<UINT>(Default());
}
void CWnd::OnParentNotify(UINT, LPARAM) {
  Default();
}
void CWnd::OnCaptureChanged(CWnd*) {
  Default();
}

// The child gets the raw message read from GetCurrentMessage, not the cracked arguments, and
// OnChildNotify finds it under WM_REFLECT_BASE + WM_CTLCOLOR; the brush the child's handler left
// in the result wins, otherwise the default procedure's brush is used.
HBRUSH CWnd::OnCtlColor(CDC*, CWnd* wnd, UINT) {
  const MSG* msg = GetCurrentMessage();
  LRESULT brush = 0;
  if (wnd != nullptr &&
      ReflectChildNotify(wnd->m_hWnd, msg->message, msg->wParam, msg->lParam, &brush)) {
    return reinterpret_cast<HBRUSH>(brush);
  }
  return reinterpret_cast<HBRUSH>(Default());
}

void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT item) {
  const MSG* msg = GetCurrentMessage();
  // Owner-drawn menu items are skipped because for ODT_MENU hwndItem holds a menu handle, not a
  // control window to reflect to.
  if (item != nullptr && item->CtlType != ODT_MENU &&
      ReflectChildNotify(item->hwndItem, WM_DRAWITEM, msg->wParam, msg->lParam, nullptr)) {
    return;
  }
  Default();
}

void CWnd::OnMeasureItem(int id, LPMEASUREITEMSTRUCT item) {
  const MSG* msg = GetCurrentMessage();
  // WM_MEASUREITEM names no control window, so the control is found by its id; an id with no child
  // gives a null handle, which no object is bound to, and the default runs.
  if (item != nullptr && item->CtlType != ODT_MENU &&
      ReflectChildNotify(::GetDlgItem(m_hWnd, id), WM_MEASUREITEM, msg->wParam, msg->lParam,
                         nullptr)) {
    return;
  }
  Default();
}
