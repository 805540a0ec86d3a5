// DefWindowProcW: what a window does with the messages its procedure leaves alone.
#include <machine/copy_text.h>
#include <winbase.h>
#include <wingdi.h>

#include "cursors.h"
#include "dispatch.h"
#include "geometry.h"
#include "hit_test.h"
#include "move_size_loop.h"
#include "non_client_painter.h"
#include "window.h"

namespace user {
namespace {

// Fills the client area with the class background brush. It returns 1 when it painted and 0 when
// there is no record or no brush, telling the caller the background is still unerased.
LRESULT EraseBackground(HWND hwnd, HDC dc) {
  Window* w = FindWindowRecord(hwnd);
  if (w == nullptr || !w->cls || w->cls->background == nullptr) return 0;
  RECT client{};
  GetClientRect(hwnd, &client);
  FillRect(dc, &client, w->cls->background);
  return 1;
}

LRESULT SizeMessages(HWND hwnd, const WINDOWPOS* pos) {
  Window* w = FindWindowRecord(hwnd);
  if (w == nullptr || pos == nullptr) return 0;
  // The client rectangle is taken before WM_MOVE, and the record is looked up again afterwards,
  // because WM_MOVE's handler may destroy the window.
  const RECT client = w->client;
  if (!(pos->flags & SWP_NOMOVE)) Deliver(hwnd, WM_MOVE, 0, MAKELPARAM(client.left, client.top));
  if ((w = FindWindowRecord(hwnd)) == nullptr) return 0;
  // WM_SIZE is sent when the size changed or the frame changed. WS_MAXIMIZE is tested last, so a
  // style holding both it and WS_MINIMIZE reports SIZE_MAXIMIZED.
  if (!(pos->flags & SWP_NOSIZE) || (pos->flags & SWP_FRAMECHANGED)) {
    WPARAM type = SIZE_RESTORED;
    if (w->style & WS_MINIMIZE) type = SIZE_MINIMIZED;
    if (w->style & WS_MAXIMIZE) type = SIZE_MAXIMIZED;
    Deliver(hwnd, WM_SIZE, type, MAKELPARAM(Width(client), Height(client)));
  }
  return 0;
}

// Border and corner hits get their resize cursor. Any other hit gives null, and the caller then
// uses the arrow.
HCURSOR SizingCursor(int hit) {
  switch (hit) {
    case HTLEFT:
    case HTRIGHT:
      return LoadCursorW(nullptr, IDC_SIZEWE);
    case HTTOP:
    case HTBOTTOM:
      return LoadCursorW(nullptr, IDC_SIZENS);
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
      return LoadCursorW(nullptr, IDC_SIZENWSE);
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
      return LoadCursorW(nullptr, IDC_SIZENESW);
    default:
      return nullptr;
  }
}

LRESULT SetCursorDefault(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  Window* w = FindWindowRecord(hwnd);
  if (w == nullptr) return FALSE;
  // The parent has the first say.
  if ((w->style & WS_CHILD) && Deliver(w->parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
  if ((w = FindWindowRecord(hwnd)) == nullptr) return FALSE;
  // The low word is read as a signed short so that negative hit codes such as HTERROR compare
  // correctly.
  const int hit = static_cast<short>(LOWORD(lParam));
  const UINT mouseMessage = HIWORD(lParam);
  if (hit == HTCLIENT) {
    // Without a class cursor, FALSE is returned and the current cursor is left unchanged.
    if (w->cls->cursor == nullptr) return FALSE;
    SetCursor(w->cls->cursor);
    return TRUE;
  }
  if (hit == HTERROR) {
    if (mouseMessage == WM_LBUTTONDOWN || mouseMessage == WM_RBUTTONDOWN ||
        mouseMessage == WM_MBUTTONDOWN) {
      MessageBeep(0);
    }
    return FALSE;
  }
  HCURSOR sizing = SizingCursor(hit);
  // Other non-client hits, such as the caption or the menu, get the arrow.
  SetCursor(sizing != nullptr ? sizing : LoadCursorW(nullptr, IDC_ARROW));
  return TRUE;
}

LRESULT SysCommand(HWND hwnd, WPARAM wParam) {
  Window* w = FindWindowRecord(hwnd);
  if (w == nullptr) return 0;
  // The low four bits of wParam carry extra data; for SC_SIZE they hold the edge being dragged.
  switch (wParam & 0xFFF0) {
    case SC_CLOSE:
      if (!(w->cls->style & CS_NOCLOSE)) Deliver(hwnd, WM_CLOSE, 0, 0);
      return 0;
    case SC_MOVE:
      // Zoomed windows are neither moved nor sized.
      if (!IsZoomed(hwnd)) RunMoveSizeLoop(hwnd, 0);
      return 0;
    case SC_SIZE: {
      const int edge = static_cast<int>(wParam & 0x0F);
      if (edge >= WMSZ_LEFT && edge <= WMSZ_BOTTOMRIGHT && !IsZoomed(hwnd))
        RunMoveSizeLoop(hwnd, edge);
      return 0;
    }
    case SC_MINIMIZE:
      ShowWindow(hwnd, SW_MINIMIZE);
      return 0;
    case SC_MAXIMIZE:
      ShowWindow(hwnd, SW_SHOWMAXIMIZED);
      return 0;
    case SC_RESTORE:
      ShowWindow(hwnd, SW_RESTORE);
      return 0;
    default:
      return 0;
  }
}

LRESULT NonClientButtonDown(HWND hwnd, WPARAM hit, LPARAM lParam) {
  // A caption press is routed through WM_SYSCOMMAND, so the window's own procedure can intercept
  // the move.
  if (hit == HTCAPTION) return Deliver(hwnd, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, lParam);
  // For example, HTRIGHT (11) gives SC_SIZE + WMSZ_RIGHT (2), and SysCommand reads that edge back
  // from the low bits.
  if (hit >= HTLEFT && hit <= HTBOTTOMRIGHT) {
    // HTLEFT..HTBOTTOMRIGHT map onto WMSZ_LEFT..WMSZ_BOTTOMRIGHT.
    return Deliver(hwnd, WM_SYSCOMMAND, SC_SIZE + (hit - HTLEFT + WMSZ_LEFT), lParam);
  }
  return 0;
}

// The caption buttons act on release. The maximize button restores a zoomed window and maximizes
// any other.
LRESULT NonClientButtonUp(HWND hwnd, WPARAM hit, LPARAM lParam) {
  switch (hit) {
    case HTCLOSE:
      return Deliver(hwnd, WM_SYSCOMMAND, SC_CLOSE, lParam);
    case HTMINBUTTON:
      return Deliver(hwnd, WM_SYSCOMMAND, SC_MINIMIZE, lParam);
    case HTMAXBUTTON:
      return Deliver(hwnd, WM_SYSCOMMAND, IsZoomed(hwnd) ? SC_RESTORE : SC_MAXIMIZE, lParam);
    default:
      return 0;
  }
}

LRESULT ControlColour(UINT msg, HDC dc) {
  // Edit fields and list boxes get the window colour; every other control class and dialogs get
  // the button face. The returned brush is a system colour brush.
  const bool field = msg == WM_CTLCOLOREDIT || msg == WM_CTLCOLORLISTBOX;
  const int background = field ? COLOR_WINDOW : COLOR_BTNFACE;
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(dc, GetSysColor(background));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(background));
}

}  // namespace
}  // namespace user

using namespace user;

LRESULT WINAPI DefWindowProcW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = FindWindowRecord(hwnd);
  // For an unknown handle every message gets 0.
  if (w == nullptr) return 0;
  switch (msg) {
    case WM_NCCREATE: {
      const auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lParam);
      // Integer-resource titles are not stored as text. Returning TRUE lets the creation go on.
      if (cs != nullptr && cs->lpszName != nullptr && !IS_INTRESOURCE(cs->lpszName))
        w->text = cs->lpszName;
      return TRUE;
    }
    case WM_NCCALCSIZE: {
      // With wParam nonzero the first rectangle of NCCALCSIZE_PARAMS is used, otherwise lParam is
      // a bare RECT. Either is replaced in place by the client area.
      RECT* r = wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0]
                       : reinterpret_cast<RECT*>(lParam);
      if (r != nullptr) *r = ClientFromWindowRect(*r, w->style, w->exStyle, HasMenuBar(*w));
      return 0;
    }
    case WM_NCHITTEST:
      return DefaultHitTest(hwnd, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    case WM_NCPAINT:
      // wParam is the region to repaint (screen coordinates), or 1 for the whole frame.
      PaintFrame(hwnd, wParam > 1 ? reinterpret_cast<HRGN>(wParam) : nullptr, FrameAll);
      return 0;
    case WM_NCACTIVATE:
      w->activeCaption = wParam != 0;
      // An lParam of -1 changes the caption state without repainting.
      if (lParam != -1) PaintFrame(hwnd, nullptr, FrameBorders | FrameCaption);
      return TRUE;
    case WM_SETTEXT:
      // A null lParam clears the text. The caption is repainted only when both WS_CAPTION bits are
      // set.
      w->text = lParam != 0 ? reinterpret_cast<LPCWSTR>(lParam) : u"";
      if ((w->style & WS_CAPTION) == WS_CAPTION) PaintFrame(hwnd, nullptr, FrameCaption);
      return TRUE;
    case WM_GETTEXT:
      return machine::CopyText(w->text, reinterpret_cast<LPWSTR>(lParam),
                               static_cast<int64_t>(wParam));
    case WM_GETTEXTLENGTH:
      // The length is counted in UTF-16 code units.
      return static_cast<LRESULT>(w->text.size());
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_QUERYENDSESSION:
    case WM_QUERYOPEN:
      return TRUE;
    case WM_ERASEBKGND:
      return EraseBackground(hwnd, reinterpret_cast<HDC>(wParam));
    case WM_PAINT: {
      PAINTSTRUCT ps;
      // BeginPaint and EndPaint validate the update region, so WM_PAINT is not generated again.
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_WINDOWPOSCHANGED:
      return SizeMessages(hwnd, reinterpret_cast<const WINDOWPOS*>(lParam));
    case WM_SETCURSOR:
      return SetCursorDefault(hwnd, wParam, lParam);
    case WM_MOUSEACTIVATE:
      // A child first offers the message to its parent, and a nonzero answer from the parent is
      // returned as is.
      if (w->style & WS_CHILD) {
        const LRESULT parent = Deliver(w->parent, WM_MOUSEACTIVATE, wParam, lParam);
        if (parent != 0) return parent;
      }
      return MA_ACTIVATE;
    case WM_ACTIVATE:
      // Activation gives the window the focus unless it is minimized (a nonzero high word).
      if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam)) SetFocus(hwnd);
      return 0;
    case WM_CANCELMODE:
      if (GetCapture() == hwnd) ReleaseCapture();
      return 0;
    case WM_NCLBUTTONDOWN:
      return NonClientButtonDown(hwnd, wParam, lParam);
    case WM_NCLBUTTONUP:
      return NonClientButtonUp(hwnd, wParam, lParam);
    case WM_NCLBUTTONDBLCLK:
      if (wParam == HTCAPTION && (w->style & WS_MAXIMIZEBOX)) {
        return Deliver(hwnd, WM_SYSCOMMAND, IsZoomed(hwnd) ? SC_RESTORE : SC_MAXIMIZE, lParam);
      }
      return 0;
    case WM_SYSCOMMAND:
      return SysCommand(hwnd, wParam);
    case WM_SYSKEYDOWN:
      if (wParam == VK_F4 && (HIWORD(lParam) & KF_ALTDOWN)) {
        // Alt+F4 posts the close to the root window, so pressing it in a focused child closes the
        // top-level window around it.
        PostMessageW(RootOf(hwnd), WM_SYSCOMMAND, SC_CLOSE, 0);
      }
      return 0;
    case WM_RBUTTONUP: {
      POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      // The point is turned into screen coordinates and WM_CONTEXTMENU goes to the window itself;
      // the case below then passes it up through the parents until a top-level window answers 0.
      ClientToScreen(hwnd, &pt);
      Deliver(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(pt.x, pt.y));
      return 0;
    }
    case WM_CONTEXTMENU:
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
      if (w->style & WS_CHILD) return Deliver(w->parent, msg, wParam, lParam);
      return 0;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
      return ControlColour(msg, reinterpret_cast<HDC>(wParam));
    case WM_GETICON:
      // Only ICON_SMALL and ICON_BIG index the icon array; any other wParam gets 0.
      return wParam <= ICON_BIG ? reinterpret_cast<LRESULT>(w->icons[wParam]) : 0;
    case WM_SETICON: {
      if (wParam > ICON_BIG) return 0;
      HICON old = w->icons[wParam];
      w->icons[wParam] = reinterpret_cast<HICON>(lParam);
      if ((w->style & WS_CAPTION) == WS_CAPTION) PaintFrame(hwnd, nullptr, FrameCaption);
      return reinterpret_cast<LRESULT>(old);
    }
    case WM_SETREDRAW:
      // The flag is only stored here.
      w->redraw = wParam != 0;
      return 0;
    case WM_NOTIFYFORMAT:
      // A query is answered with Unicode; any other command gets 0.
      return lParam == NF_QUERY ? NFR_UNICODE : 0;
    default:
      return 0;
  }
}
