// CWnd's operations that hand straight to the desktop.
#include <functional>

#include "afx/cdc.h"
#include "afx/cwnd.h"
#include "afx/gdiobj.h"
#include "afx/module_state.h"
#include "afx/winapp.h"

// Each operation hands this object's m_hWnd, or a handle taken from a CWnd argument, straight to
// the matching desktop call and passes the result back, so it acts on whatever m_hWnd holds. Calls
// that return a window wrap the handle with FromHandle: a null handle gives null, a bound window
// its permanent object, and any other a wrapper kept in the calling thread's temporary map, which
// DeleteTempMap or the module's departure clears, so such a pointer must not be kept. ModifyLong
// and CenterWindow compute their values before calling the desktop.
LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::SendMessageW(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::PostMessageW(m_hWnd, message, wParam, lParam);
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL deep) const {
  for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != nullptr;
       child = ::GetWindow(child, GW_HWNDNEXT)) {
    ::SendMessageW(child, message, wParam, lParam);
    // Each child gets the message before its own children; with deep set the recursion goes
    // through FromHandle, so an unbound child leaves a temporary wrapper behind in the thread's
    // map.
    if (deep) CWnd::FromHandle(child)->SendMessageToDescendants(message, wParam, lParam, TRUE);
  }
}

CWnd* CWnd::GetParent() const {
  return FromHandle(::GetParent(m_hWnd));
}

CWnd* CWnd::GetWindow(UINT cmd) const {
  return FromHandle(::GetWindow(m_hWnd, cmd));
}

CWnd* CWnd::GetDlgItem(int id) const {
  return FromHandle(::GetDlgItem(m_hWnd, id));
}

// Gives the raw handle without making any wrapper.
void CWnd::GetDlgItem(int id, HWND* hwnd) const {
  *hwnd = ::GetDlgItem(m_hWnd, id);
}

CWnd* CWnd::GetNextDlgTabItem(CWnd* control, BOOL previous) const {
  return FromHandle(::GetNextDlgTabItem(m_hWnd, control ? control->m_hWnd : nullptr, previous));
}

int CWnd::GetDlgCtrlID() const {
  return ::GetDlgCtrlID(m_hWnd);
}

int CWnd::SetDlgCtrlID(int id) {
  // SetWindowLongPtrW returns the previous value, so this gives back the old id, narrowed to int.
  return static_cast<int>(SetWindowLongPtrW(m_hWnd, GWLP_ID, id));
}

BOOL CWnd::IsChild(const CWnd* wnd) const {
  return wnd != nullptr && ::IsChild(m_hWnd, wnd->m_hWnd);
}

void CWnd::GetWindowText(CString& text) const {
  // The buffer is sized to the reported length, and length + 1 leaves room for the terminating
  // null that GetWindowTextW writes.
  const int length = ::GetWindowTextLengthW(m_hWnd);
  ::GetWindowTextW(m_hWnd, text.GetBufferSetLength(length), length + 1);
  text.ReleaseBuffer();
}

int CWnd::GetWindowText(LPWSTR text, int maxCount) const {
  return ::GetWindowTextW(m_hWnd, text, maxCount);
}

int CWnd::GetWindowTextLength() const {
  return ::GetWindowTextLengthW(m_hWnd);
}

void CWnd::SetWindowText(LPCWSTR text) {
  ::SetWindowTextW(m_hWnd, text);
}

int CWnd::GetDlgItemText(int id, CString& text) const {
  text.Empty();
  // A missing control leaves the text empty and returns 0; a found one may get a temporary wrapper
  // just to read it.
  if (HWND item = ::GetDlgItem(m_hWnd, id)) CWnd::FromHandle(item)->GetWindowText(text);
  return text.GetLength();
}

void CWnd::SetDlgItemText(int id, LPCWSTR text) {
  ::SetDlgItemTextW(m_hWnd, id, text);
}

UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const {
  return ::GetDlgItemInt(m_hWnd, id, translated, isSigned);
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned) {
  ::SetDlgItemInt(m_hWnd, id, value, isSigned);
}

void CWnd::CheckDlgButton(int id, UINT check) {
  ::CheckDlgButton(m_hWnd, id, check);
}

UINT CWnd::IsDlgButtonChecked(int id) const {
  return ::IsDlgButtonChecked(m_hWnd, id);
}

void CWnd::CheckRadioButton(int first, int last, int check) {
  ::CheckRadioButton(m_hWnd, first, last, check);
}

LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::SendDlgItemMessageW(m_hWnd, id, message, wParam, lParam);
}

DWORD CWnd::GetStyle() const {
  return static_cast<DWORD>(::GetWindowLongW(m_hWnd, GWL_STYLE));
}

DWORD CWnd::GetExStyle() const {
  return static_cast<DWORD>(::GetWindowLongW(m_hWnd, GWL_EXSTYLE));
}

namespace {

// Worked example: style 0x6, remove 0x4, add 0x1 gives (0x6 & ~0x4) | 0x1 = 0x3. When the result
// equals the current value nothing is written, no SetWindowPos is sent and FALSE comes back. A
// nonzero swpFlags is added to a SetWindowPos that neither moves, sizes, reorders nor activates,
// so flags such as SWP_FRAMECHANGED make a frame change take effect.
BOOL ModifyLong(HWND hwnd, int index, DWORD remove, DWORD add, UINT swpFlags) {
  const DWORD style = static_cast<DWORD>(::GetWindowLongW(hwnd, index));
  const DWORD changed = (style & ~remove) | add;
  if (style == changed) return FALSE;
  ::SetWindowLongW(hwnd, index, static_cast<LONG>(changed));
  if (swpFlags != 0) {
    ::SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                   SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | swpFlags);
  }
  return TRUE;
}

}  // namespace

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT swpFlags) {
  return ModifyLong(m_hWnd, GWL_STYLE, remove, add, swpFlags);
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT swpFlags) {
  return ModifyLong(m_hWnd, GWL_EXSTYLE, remove, add, swpFlags);
}

void CWnd::GetClientRect(LPRECT rect) const {
  ::GetClientRect(m_hWnd, rect);
}
void CWnd::GetWindowRect(LPRECT rect) const {
  ::GetWindowRect(m_hWnd, rect);
}
void CWnd::ClientToScreen(LPPOINT point) const {
  ::ClientToScreen(m_hWnd, point);
}
// A RECT is laid out as two POINTs, top-left then bottom-right, so mapping two points converts the
// whole rectangle.
void CWnd::ClientToScreen(LPRECT rect) const {
  ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<LPPOINT>(rect), 2);
}
void CWnd::ScreenToClient(LPPOINT point) const {
  ::ScreenToClient(m_hWnd, point);
}
void CWnd::ScreenToClient(LPRECT rect) const {
  ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<LPPOINT>(rect), 2);
}

void CWnd::MapWindowPoints(CWnd* to, LPPOINT points, UINT count) const {
  ::MapWindowPoints(m_hWnd, to ? to->m_hWnd : nullptr, points, count);
}

void CWnd::MapWindowPoints(CWnd* to, LPRECT rect) const {
  ::MapWindowPoints(m_hWnd, to ? to->m_hWnd : nullptr, reinterpret_cast<LPPOINT>(rect), 2);
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
  ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
  // Converts corners to a size: {10, 20, 110, 70} moves to (10, 20) with width 100 and height 50.
  MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags) {
  return ::SetWindowPos(m_hWnd, insertAfter ? insertAfter->m_hWnd : nullptr, x, y, cx, cy, flags);
}

void CWnd::CenterWindow(CWnd* alternateOwner) {
  const DWORD style = GetStyle();
  HWND center = alternateOwner ? alternateOwner->m_hWnd : nullptr;
  if (alternateOwner == nullptr)
    center = (style & WS_CHILD) ? ::GetParent(m_hWnd) : ::GetWindow(m_hWnd, GW_OWNER);
  CRect window;
  GetWindowRect(&window);
  CRect area;
  CRect target;
  if (style & WS_CHILD) {
    // Within the parent's client area, in the parent's coordinates.
    HWND parent = ::GetParent(m_hWnd);
    ::GetClientRect(parent, &area);
    if (center == nullptr) center = parent;
    ::GetClientRect(center, &target);
    ::MapWindowPoints(center, parent, reinterpret_cast<LPPOINT>(&target), 2);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<LPPOINT>(&window), 2);
  } else {
    // A hidden or minimised owner is no reference; then the work area of the screen is.
    if (center != nullptr) {
      const DWORD centerStyle = static_cast<DWORD>(::GetWindowLongW(center, GWL_STYLE));
      if (!(centerStyle & WS_VISIBLE) || (centerStyle & WS_MINIMIZE)) center = nullptr;
    }
    MONITORINFO info{};
    info.cbSize = sizeof info;
    // With no usable reference the monitor is picked from the main window, or from this window
    // when there is no main window; MONITOR_DEFAULTTOPRIMARY covers a window lying off every
    // monitor.
    CWnd* main = AfxGetMainWnd();
    ::GetMonitorInfoW(::MonitorFromWindow(center ? center : (main ? main->m_hWnd : m_hWnd),
                                          MONITOR_DEFAULTTOPRIMARY),
                      &info);
    area = info.rcWork;
    if (center != nullptr) {
      ::GetWindowRect(center, &target);
    } else {
      target = area;
    }
  }
  // Example: a target spanning 0..800 by 0..600 and a 200 by 100 window give left 300 and top 250.
  int left = (target.left + target.right) / 2 - window.Width() / 2;
  int top = (target.top + target.bottom) / 2 - window.Height() / 2;
  // Keep the window inside the area.
  if (left + window.Width() > area.right) left = area.right - window.Width();
  if (left < area.left) left = area.left;
  if (top + window.Height() > area.bottom) top = area.bottom - window.Height();
  if (top < area.top) top = area.top;
  // SWP_NOSIZE makes the -1 width and height ignored; only the position changes.
  SetWindowPos(nullptr, left, top, -1, -1, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CWnd::ShowWindow(int cmdShow) {
  return ::ShowWindow(m_hWnd, cmdShow);
}
BOOL CWnd::IsWindowVisible() const {
  return ::IsWindowVisible(m_hWnd);
}
BOOL CWnd::IsWindowEnabled() const {
  return ::IsWindowEnabled(m_hWnd);
}
BOOL CWnd::EnableWindow(BOOL enable) {
  return ::EnableWindow(m_hWnd, enable);
}
BOOL CWnd::IsIconic() const {
  return ::IsIconic(m_hWnd);
}
BOOL CWnd::IsZoomed() const {
  return ::IsZoomed(m_hWnd);
}
void CWnd::BringWindowToTop() {
  ::BringWindowToTop(m_hWnd);
}

CWnd* PASCAL CWnd::GetFocus() {
  return FromHandle(::GetFocus());
}
CWnd* CWnd::SetFocus() {
  return FromHandle(::SetFocus(m_hWnd));
}
CWnd* PASCAL CWnd::GetCapture() {
  return FromHandle(::GetCapture());
}
CWnd* CWnd::SetCapture() {
  return FromHandle(::SetCapture(m_hWnd));
}
CWnd* PASCAL CWnd::GetActiveWindow() {
  return FromHandle(::GetActiveWindow());
}
CWnd* CWnd::SetActiveWindow() {
  return FromHandle(::SetActiveWindow(m_hWnd));
}
BOOL CWnd::SetForegroundWindow() {
  return ::SetForegroundWindow(m_hWnd);
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc) {
  return ::SetTimer(m_hWnd, id, elapse, proc);
}
BOOL CWnd::KillTimer(UINT_PTR id) {
  return ::KillTimer(m_hWnd, id);
}

CFont* CWnd::GetFont() const {
  return CFont::FromHandle(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)));
}

HICON CWnd::SetIcon(HICON icon, BOOL big) {
  // WM_SETICON returns the icon previously set for that size, or null if none was.
  return reinterpret_cast<HICON>(
      SendMessage(WM_SETICON, big ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
}

HICON CWnd::GetIcon(BOOL big) const {
  return reinterpret_cast<HICON>(SendMessage(WM_GETICON, big ? ICON_BIG : ICON_SMALL));
}

void CWnd::Invalidate(BOOL erase) {
  ::InvalidateRect(m_hWnd, nullptr, erase);
}
void CWnd::InvalidateRect(LPCRECT rect, BOOL erase) {
  ::InvalidateRect(m_hWnd, rect, erase);
}
// A null region passes a null HRGN, which invalidates the whole client area.
void CWnd::InvalidateRgn(CRgn* region, BOOL erase) {
  ::InvalidateRgn(m_hWnd, region ? static_cast<HRGN>(region->m_hObject) : nullptr, erase);
}
void CWnd::ValidateRect(LPCRECT rect) {
  ::ValidateRect(m_hWnd, rect);
}
void CWnd::UpdateWindow() {
  ::UpdateWindow(m_hWnd);
}

BOOL CWnd::RedrawWindow(LPCRECT update, CRgn* region, UINT flags) {
  return ::RedrawWindow(m_hWnd, update, region ? static_cast<HRGN>(region->m_hObject) : nullptr,
                        flags);
}

// The device context must be given back through ReleaseDC on this same window.
CDC* CWnd::GetDC() {
  return CDC::FromHandle(::GetDC(m_hWnd));
}

CDC* CWnd::GetWindowDC() {
  return CDC::FromHandle(::GetWindowDC(m_hWnd));
}

int CWnd::ReleaseDC(CDC* dc) {
  // A null CDC releases nothing and reports 0, the same value ReleaseDC gives on failure.
  if (dc == nullptr) return 0;
  return ::ReleaseDC(m_hWnd, dc->m_hDC);
}
