/*
 * Finds the window under a screen point. It walks the desktop's children front to back, goes into
 * a child only when the point lies in that child's client area, and asks each candidate with
 * WM_NCHITTEST. DefaultHitTest is the default answer to that message. It sorts a point into
 * client, sizing frame, caption buttons, menu, scroll bars, size box or border, using the
 * non-client layout.
 */
#include "hit_test.h"

#include "dispatch.h"
#include "geometry.h"
#include "non_client_layout.h"
#include "system_metrics.h"
#include "window.h"

namespace user {
namespace {

// Searches the children of `parent`, topmost first. A disabled child stops the search:
// the point belongs to `parent`. `blocked` tells the caller so.
HitResult SearchChildren(HWND parent, POINT screen, bool* blocked) {
  Window* p = FindWindowRecord(parent);
  if (p == nullptr) return {};
  // The list is copied because WM_NCHITTEST handlers may create, destroy or restack windows while
  // the loop runs.
  const std::vector<HWND> children = p->children;
  for (HWND child : children) {
    Window* c = FindWindowRecord(child);
    if (c == nullptr || !(c->style & WS_VISIBLE)) continue;
    if (!Contains(ScreenWindowRect(child), screen)) continue;
    if (c->style & WS_DISABLED) {
      *blocked = true;
      return {};
    }
    // A descendant that answers wins. If none answers, or a disabled grandchild blocks the point,
    // the child itself is asked, so that point goes to the grandchild's parent.
    if (Contains(ScreenClientRect(child), screen)) {
      bool innerBlocked = false;
      HitResult inner = SearchChildren(child, screen, &innerBlocked);
      if (inner.hwnd != nullptr) return inner;
    }
    const int code =
        static_cast<int>(Deliver(child, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)));
    // HTTRANSPARENT passes the point on to the next window in the same list.
    if (code == HTTRANSPARENT) continue;
    return {child, code};
  }
  return {};
}

}  // namespace

HitResult HitTest(POINT screen) {
  bool blocked = false;
  // A disabled top-level window takes no input: the point is over nothing usable.
  HitResult top = SearchChildren(DesktopHandle(), screen, &blocked);
  if (top.hwnd != nullptr || blocked) return top;
  return {};
}

int DefaultHitTest(HWND hwnd, POINT pt) {
  Window* w = FindWindowRecord(hwnd);
  if (w == nullptr) return HTNOWHERE;
  const RECT window = ScreenWindowRect(hwnd);
  if (!Contains(window, pt)) return HTNOWHERE;
  const RECT client = ScreenClientRect(hwnd);
  // The client area is checked first, so the frame logic only sees non-client points. A minimised
  // window is all caption.
  if (Contains(client, pt)) return HTCLIENT;
  if (IsIconic(hwnd)) return HTCAPTION;

  if (w->style & WS_THICKFRAME) {
    const int f = metrics::kSizingFrame;
    const int corner = metrics::kCaption;
    // Example: take a sizing frame of 4 and a caption of 18 on a window spanning x 0..200, y
    // 0..100. Point (2,10) is on the left edge within 18 of the top, so it gives HTTOPLEFT. Point
    // (2,50) gives HTLEFT.
    const bool left = pt.x < window.left + f, right = pt.x >= window.right - f;
    const bool top = pt.y < window.top + f, bottom = pt.y >= window.bottom - f;
    if (left || right || top || bottom) {
      const bool nearLeft = pt.x < window.left + corner, nearRight = pt.x >= window.right - corner;
      const bool nearTop = pt.y < window.top + corner, nearBottom = pt.y >= window.bottom - corner;
      if ((top && nearLeft) || (left && nearTop)) return HTTOPLEFT;
      if ((top && nearRight) || (right && nearTop)) return HTTOPRIGHT;
      if ((bottom && nearLeft) || (left && nearBottom)) return HTBOTTOMLEFT;
      if ((bottom && nearRight) || (right && nearBottom)) return HTBOTTOMRIGHT;
      if (left) return HTLEFT;
      if (right) return HTRIGHT;
      if (top) return HTTOP;
      return HTBOTTOM;
    }
  }
  const NonClientLayout parts = LayOutNonClient(*w);
  // The layout rectangles are relative to the window's top-left corner, so the point is converted
  // to match.
  const POINT local{pt.x - window.left, pt.y - window.top};
  if (Contains(parts.caption, local)) {
    // The buttons lie inside the caption, so they are tested only within it.
    if (Contains(parts.close, local)) return HTCLOSE;
    if (Contains(parts.maximize, local)) return HTMAXBUTTON;
    if (Contains(parts.minimize, local)) return HTMINBUTTON;
    if (Contains(parts.icon, local)) return HTSYSMENU;
    return HTCAPTION;
  }
  if (Contains(parts.menu, local)) return HTMENU;
  if (Contains(parts.vscroll, local)) return HTVSCROLL;
  if (Contains(parts.hscroll, local)) return HTHSCROLL;
  if (Contains(parts.sizeBox, local)) return HTSIZE;
  // Any other non-client point is border.
  return HTBORDER;
}

}  // namespace user
