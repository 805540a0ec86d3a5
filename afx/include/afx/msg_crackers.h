// The ON_WM_* entries of message maps: each names the handler the framework gives that
// message and unpacks the message's parameters into the handler's arguments.
#pragma once

#include "afx/cdc.h"
#include "afx/cwnd.h"

namespace afx::crack {

// The handler's int becomes the WM_CREATE result, where the platform takes -1 to abort creation.
template <auto F>
BOOL Create(CCmdTarget* t, MsgCall& c) {
  c.result = (Self<F>(t)->*F)(reinterpret_cast<LPCREATESTRUCT>(c.lParam));
  return TRUE;
}
// The device context handle comes from wParam; a nonzero result tells the platform the background
// was erased.
template <auto F>
BOOL EraseBkgnd(CCmdTarget* t, MsgCall& c) {
  c.result = (Self<F>(t)->*F)(CDC::FromHandle(reinterpret_cast<HDC>(c.wParam)));
  return TRUE;
}
// void fn(UINT, int, int): WM_SIZE
template <auto F>
BOOL Size(CCmdTarget* t, MsgCall& c) {
  (Self<F>(t)->*F)(static_cast<UINT>(c.wParam), GET_X_LPARAM(c.lParam), GET_Y_LPARAM(c.lParam));
  return TRUE;
}
// void fn(int, int): WM_MOVE
template <auto F>
BOOL Move(CCmdTarget* t, MsgCall& c) {
  (Self<F>(t)->*F)(GET_X_LPARAM(c.lParam), GET_Y_LPARAM(c.lParam));
  return TRUE;
}
// void fn(BOOL, UINT): WM_SHOWWINDOW
template <auto F>
BOOL ShowWindow(CCmdTarget* t, MsgCall& c) {
  (Self<F>(t)->*F)(static_cast<BOOL>(c.wParam), static_cast<UINT>(c.lParam));
  return TRUE;
}
// void fn(BOOL): WM_ENABLE
template <auto F>
BOOL Enable(CCmdTarget* t, MsgCall& c) {
  (Self<F>(t)->*F)(static_cast<BOOL>(c.wParam));
  return TRUE;
}
// LOWORD of wParam is the activation state, lParam the other window in the change, and a nonzero
// HIWORD means the window is minimized.
template <auto F>
BOOL Activate(CCmdTarget* t, MsgCall& c) {
  (Self<F>(t)->*F)(LOWORD(c.wParam), CWnd::FromHandle(reinterpret_cast<HWND>(c.lParam)),
                   HIWORD(c.wParam) != 0);
  return TRUE;
}
// wParam is the top-level window being activated, LOWORD of lParam the hit-test code and HIWORD
// the mouse message; the handler's return becomes the result.
template <auto F>
BOOL MouseActivate(CCmdTarget* t, MsgCall& c) {
  c.result = (Self<F>(t)->*F)(CWnd::FromHandle(reinterpret_cast<HWND>(c.wParam)), LOWORD(c.lParam),
                              HIWORD(c.lParam));
  return TRUE;
}
// void fn(UINT flags, CPoint): mouse buttons and moves in client coordinates
template <auto F>
BOOL Mouse(CCmdTarget* t, MsgCall& c) {
  (Self<F>(t)->*F)(static_cast<UINT>(c.wParam), CPoint(c.lParam));
  return TRUE;
}
// HIWORD of wParam is cast to short so the wheel delta keeps its sign: 0xFF88 becomes -120, not
// 65416; the point is in screen coordinates.
template <auto F>
BOOL MouseWheel(CCmdTarget* t, MsgCall& c) {
  c.result =
      (Self<F>(t)->*F)(LOWORD(c.wParam), static_cast<short>(HIWORD(c.wParam)), CPoint(c.lParam));
  return TRUE;
}
// The handler's result becomes the message result; a nonzero value tells the platform the cursor
// was set.
template <auto F>
BOOL SetCursor(CCmdTarget* t, MsgCall& c) {
  c.result = (Self<F>(t)->*F)(CWnd::FromHandle(reinterpret_cast<HWND>(c.wParam)), LOWORD(c.lParam),
                              HIWORD(c.lParam));
  return TRUE;
}
// void fn(CWnd*): WM_SETFOCUS, WM_KILLFOCUS
template <auto F>
BOOL Focus(CCmdTarget* t, MsgCall& c) {
  (Self<F>(t)->*F)(CWnd::FromHandle(reinterpret_cast<HWND>(c.wParam)));
  return TRUE;
}
// void fn(UINT ch, UINT repeat, UINT flags): keys and characters
template <auto F>
BOOL Key(CCmdTarget* t, MsgCall& c) {
  (Self<F>(t)->*F)(static_cast<UINT>(c.wParam), LOWORD(c.lParam), HIWORD(c.lParam));
  return TRUE;
}
// wParam carries the timer id.
template <auto F>
BOOL Timer(CCmdTarget* t, MsgCall& c) {
  (Self<F>(t)->*F)(static_cast<UINT_PTR>(c.wParam));
  return TRUE;
}
// LOWORD of wParam is the scroll code and HIWORD the 16-bit thumb position; lParam holds the
// scroll bar control's handle, null for a window's own scroll bar.
template <auto F>
BOOL Scroll(CCmdTarget* t, MsgCall& c) {
  (Self<F>(t)->*F)(
      LOWORD(c.wParam), HIWORD(c.wParam),
      reinterpret_cast<CScrollBar*>(CWnd::FromHandle(reinterpret_cast<HWND>(c.lParam))));
  return TRUE;
}
// lParam is a screen point; a menu asked for from the keyboard arrives as 0xFFFFFFFF, which
// CPoint(LPARAM) sign-extends to (-1,-1).
template <auto F>
BOOL ContextMenu(CCmdTarget* t, MsgCall& c) {
  (Self<F>(t)->*F)(CWnd::FromHandle(reinterpret_cast<HWND>(c.wParam)), CPoint(c.lParam));
  return TRUE;
}
// void fn(T*) where lParam carries the structure
template <auto F, typename T>
BOOL Struct(CCmdTarget* t, MsgCall& c) {
  (Self<F>(t)->*F)(reinterpret_cast<T*>(c.lParam));
  return TRUE;
}
// wParam is the command and lParam is passed through unchanged.
template <auto F>
BOOL SysCommand(CCmdTarget* t, MsgCall& c) {
  (Self<F>(t)->*F)(static_cast<UINT>(c.wParam), c.lParam);
  return TRUE;
}
// The point in lParam is in screen coordinates; the handler's hit-test code becomes the result.
template <auto F>
BOOL NcHitTest(CCmdTarget* t, MsgCall& c) {
  c.result = (Self<F>(t)->*F)(CPoint(c.lParam));
  return TRUE;
}
// void fn(UINT hitTest, CPoint screenPoint)
template <auto F>
BOOL NcMouse(CCmdTarget* t, MsgCall& c) {
  (Self<F>(t)->*F)(static_cast<UINT>(c.wParam), CPoint(c.lParam));
  return TRUE;
}
// R fn(): messages whose handler returns the result
template <auto F>
BOOL Result(CCmdTarget* t, MsgCall& c) {
  // The handler's return, whatever its type (a handle, a BOOL or a UINT), is cast to LRESULT.
  c.result = (LRESULT)(Self<F>(t)->*F)();
  return TRUE;
}
// HBRUSH fn(CDC*, CWnd*, UINT): every WM_CTLCOLORxxx
template <auto F>
BOOL CtlColor(CCmdTarget* t, MsgCall& c) {
  // The WM_CTLCOLORxxx messages are consecutive from WM_CTLCOLORMSGBOX, so the offset is the
  // CTLCOLOR_ kind: WM_CTLCOLOREDIT gives 1, CTLCOLOR_EDIT.
  const UINT kind = c.message - WM_CTLCOLORMSGBOX;
  c.result = reinterpret_cast<LRESULT>(
      (Self<F>(t)->*F)(CDC::FromHandle(reinterpret_cast<HDC>(c.wParam)),
                       CWnd::FromHandle(reinterpret_cast<HWND>(c.lParam)), kind));
  return TRUE;
}
// HBRUSH fn(CDC*, UINT): a control's own reflected WM_CTLCOLORxxx; a null brush declines
template <auto F>
BOOL CtlColorReflect(CCmdTarget* t, MsgCall& c) {
  // The kind is taken from c.message as in CtlColor.
  const HBRUSH brush = (Self<F>(t)->*F)(CDC::FromHandle(reinterpret_cast<HDC>(c.wParam)),
                                        c.message - WM_CTLCOLORMSGBOX);
  c.result = reinterpret_cast<LRESULT>(brush);
  // Only a non-null brush counts as handled; every other cracker here returns TRUE.
  return brush != nullptr;
}
// void fn(int id, T*): owner-drawn items
template <auto F, typename T>
BOOL OwnerItem(CCmdTarget* t, MsgCall& c) {
  (Self<F>(t)->*F)(static_cast<int>(c.wParam), reinterpret_cast<T*>(c.lParam));
  return TRUE;
}
// void fn(CWnd*): WM_CAPTURECHANGED, the window gaining the capture in lParam
template <auto F>
BOOL CaptureChanged(CCmdTarget* t, MsgCall& c) {
  (Self<F>(t)->*F)(CWnd::FromHandle(reinterpret_cast<HWND>(c.lParam)));
  return TRUE;
}
// wParam holds the event, with a child id in its high word for creation and destruction; lParam is
// passed as it came.
template <auto F>
BOOL ParentNotify(CCmdTarget* t, MsgCall& c) {
  (Self<F>(t)->*F)(static_cast<UINT>(c.wParam), c.lParam);
  return TRUE;
}

}  // namespace afx::crack

// Variadic so that a cracker with two template arguments, such as Struct<F, MINMAXINFO>, passes as
// one argument despite its comma; ThisClass is looked up where the map is written.
#define AFX_WM_ENTRY(message, ...) {message, 0, 0, 0, &afx::crack::__VA_ARGS__},

#define ON_WM_CREATE() AFX_WM_ENTRY(WM_CREATE, Create<&ThisClass::OnCreate>)
#define ON_WM_DESTROY() AFX_WM_ENTRY(WM_DESTROY, Void<&ThisClass::OnDestroy>)
#define ON_WM_NCDESTROY() AFX_WM_ENTRY(WM_NCDESTROY, Void<&ThisClass::OnNcDestroy>)
#define ON_WM_PAINT() AFX_WM_ENTRY(WM_PAINT, Void<&ThisClass::OnPaint>)
#define ON_WM_NCPAINT() AFX_WM_ENTRY(WM_NCPAINT, Void<&ThisClass::OnNcPaint>)
#define ON_WM_ERASEBKGND() AFX_WM_ENTRY(WM_ERASEBKGND, EraseBkgnd<&ThisClass::OnEraseBkgnd>)
// WM_SIZE with lParam 0x01E00280 calls OnSize(type, 640, 480).
#define ON_WM_SIZE() AFX_WM_ENTRY(WM_SIZE, Size<&ThisClass::OnSize>)
// The words of lParam are the client area's new position, read signed so that positions left of or
// above the origin stay negative.
#define ON_WM_MOVE() AFX_WM_ENTRY(WM_MOVE, Move<&ThisClass::OnMove>)
#define ON_WM_CLOSE() AFX_WM_ENTRY(WM_CLOSE, Void<&ThisClass::OnClose>)
// lParam is the status, zero when the window was shown or hidden by a ShowWindow call.
#define ON_WM_SHOWWINDOW() AFX_WM_ENTRY(WM_SHOWWINDOW, ShowWindow<&ThisClass::OnShowWindow>)
#define ON_WM_ENABLE() AFX_WM_ENTRY(WM_ENABLE, Enable<&ThisClass::OnEnable>)
#define ON_WM_ACTIVATE() AFX_WM_ENTRY(WM_ACTIVATE, Activate<&ThisClass::OnActivate>)
#define ON_WM_MOUSEACTIVATE() \
  AFX_WM_ENTRY(WM_MOUSEACTIVATE, MouseActivate<&ThisClass::OnMouseActivate>)
// Mouse messages carry key flags in wParam and the client point in lParam, read signed so a
// captured mouse outside the window gives negative coordinates.
#define ON_WM_LBUTTONDOWN() AFX_WM_ENTRY(WM_LBUTTONDOWN, Mouse<&ThisClass::OnLButtonDown>)
#define ON_WM_LBUTTONUP() AFX_WM_ENTRY(WM_LBUTTONUP, Mouse<&ThisClass::OnLButtonUp>)
#define ON_WM_LBUTTONDBLCLK() AFX_WM_ENTRY(WM_LBUTTONDBLCLK, Mouse<&ThisClass::OnLButtonDblClk>)
#define ON_WM_RBUTTONDOWN() AFX_WM_ENTRY(WM_RBUTTONDOWN, Mouse<&ThisClass::OnRButtonDown>)
#define ON_WM_RBUTTONUP() AFX_WM_ENTRY(WM_RBUTTONUP, Mouse<&ThisClass::OnRButtonUp>)
#define ON_WM_RBUTTONDBLCLK() AFX_WM_ENTRY(WM_RBUTTONDBLCLK, Mouse<&ThisClass::OnRButtonDblClk>)
#define ON_WM_MBUTTONDOWN() AFX_WM_ENTRY(WM_MBUTTONDOWN, Mouse<&ThisClass::OnMButtonDown>)
#define ON_WM_MBUTTONUP() AFX_WM_ENTRY(WM_MBUTTONUP, Mouse<&ThisClass::OnMButtonUp>)
#define ON_WM_MOUSEMOVE() AFX_WM_ENTRY(WM_MOUSEMOVE, Mouse<&ThisClass::OnMouseMove>)
#define ON_WM_MOUSEWHEEL() AFX_WM_ENTRY(WM_MOUSEWHEEL, MouseWheel<&ThisClass::OnMouseWheel>)
// WM_MOUSEHOVER packs its parameters like a button message, so it shares the Mouse cracker.
#define ON_WM_MOUSEHOVER() AFX_WM_ENTRY(WM_MOUSEHOVER, Mouse<&ThisClass::OnMouseHover>)
#define ON_WM_MOUSELEAVE() AFX_WM_ENTRY(WM_MOUSELEAVE, Void<&ThisClass::OnMouseLeave>)
#define ON_WM_SETCURSOR() AFX_WM_ENTRY(WM_SETCURSOR, SetCursor<&ThisClass::OnSetCursor>)
// wParam is the window losing the focus for WM_SETFOCUS and the one gaining it for WM_KILLFOCUS;
// either may be null.
#define ON_WM_SETFOCUS() AFX_WM_ENTRY(WM_SETFOCUS, Focus<&ThisClass::OnSetFocus>)
#define ON_WM_KILLFOCUS() AFX_WM_ENTRY(WM_KILLFOCUS, Focus<&ThisClass::OnKillFocus>)
// wParam is the virtual key, or the character for WM_CHAR; LOWORD of lParam is the repeat count
// and HIWORD the flags.
#define ON_WM_KEYDOWN() AFX_WM_ENTRY(WM_KEYDOWN, Key<&ThisClass::OnKeyDown>)
#define ON_WM_KEYUP() AFX_WM_ENTRY(WM_KEYUP, Key<&ThisClass::OnKeyUp>)
#define ON_WM_CHAR() AFX_WM_ENTRY(WM_CHAR, Key<&ThisClass::OnChar>)
#define ON_WM_SYSKEYDOWN() AFX_WM_ENTRY(WM_SYSKEYDOWN, Key<&ThisClass::OnSysKeyDown>)
#define ON_WM_TIMER() AFX_WM_ENTRY(WM_TIMER, Timer<&ThisClass::OnTimer>)
#define ON_WM_HSCROLL() AFX_WM_ENTRY(WM_HSCROLL, Scroll<&ThisClass::OnHScroll>)
#define ON_WM_VSCROLL() AFX_WM_ENTRY(WM_VSCROLL, Scroll<&ThisClass::OnVScroll>)
#define ON_WM_CONTEXTMENU() AFX_WM_ENTRY(WM_CONTEXTMENU, ContextMenu<&ThisClass::OnContextMenu>)
// The handler gets the platform's structure in place, so changes it makes are seen by the
// platform.
#define ON_WM_GETMINMAXINFO() \
  AFX_WM_ENTRY(WM_GETMINMAXINFO, Struct<&ThisClass::OnGetMinMaxInfo, MINMAXINFO>)
#define ON_WM_WINDOWPOSCHANGING() \
  AFX_WM_ENTRY(WM_WINDOWPOSCHANGING, Struct<&ThisClass::OnWindowPosChanging, WINDOWPOS>)
#define ON_WM_WINDOWPOSCHANGED() \
  AFX_WM_ENTRY(WM_WINDOWPOSCHANGED, Struct<&ThisClass::OnWindowPosChanged, WINDOWPOS>)
#define ON_WM_SYSCOMMAND() AFX_WM_ENTRY(WM_SYSCOMMAND, SysCommand<&ThisClass::OnSysCommand>)
#define ON_WM_NCHITTEST() AFX_WM_ENTRY(WM_NCHITTEST, NcHitTest<&ThisClass::OnNcHitTest>)
// Non-client mouse messages pass the hit-test code and a point in screen coordinates.
#define ON_WM_NCLBUTTONDOWN() AFX_WM_ENTRY(WM_NCLBUTTONDOWN, NcMouse<&ThisClass::OnNcLButtonDown>)
#define ON_WM_NCLBUTTONDBLCLK() \
  AFX_WM_ENTRY(WM_NCLBUTTONDBLCLK, NcMouse<&ThisClass::OnNcLButtonDblClk>)
#define ON_WM_QUERYDRAGICON() AFX_WM_ENTRY(WM_QUERYDRAGICON, Result<&ThisClass::OnQueryDragIcon>)
#define ON_WM_QUERYENDSESSION() \
  AFX_WM_ENTRY(WM_QUERYENDSESSION, Result<&ThisClass::OnQueryEndSession>)
#define ON_WM_GETDLGCODE() AFX_WM_ENTRY(WM_GETDLGCODE, Result<&ThisClass::OnGetDlgCode>)
// One entry serves all the WM_CTLCOLORxxx messages.
#define ON_WM_CTLCOLOR() AFX_WM_ENTRY(WM_CTLCOLOR, CtlColor<&ThisClass::OnCtlColor>)
// The reflected entry calls the control's own CtlColor, not OnCtlColor.
#define ON_WM_CTLCOLOR_REFLECT() \
  AFX_WM_ENTRY(WM_REFLECT_BASE + WM_CTLCOLOR, CtlColorReflect<&ThisClass::CtlColor>)
// wParam is the control id, zero for a menu, and lParam the item structure.
#define ON_WM_DRAWITEM() \
  AFX_WM_ENTRY(WM_DRAWITEM, OwnerItem<&ThisClass::OnDrawItem, DRAWITEMSTRUCT>)
#define ON_WM_MEASUREITEM() \
  AFX_WM_ENTRY(WM_MEASUREITEM, OwnerItem<&ThisClass::OnMeasureItem, MEASUREITEMSTRUCT>)
// Unlike the focus messages, the window here comes from lParam.
#define ON_WM_CAPTURECHANGED() \
  AFX_WM_ENTRY(WM_CAPTURECHANGED, CaptureChanged<&ThisClass::OnCaptureChanged>)
#define ON_WM_PARENTNOTIFY() AFX_WM_ENTRY(WM_PARENTNOTIFY, ParentNotify<&ThisClass::OnParentNotify>)
