/*
 * Converts between window and client rectangles for a style, and finds where windows lie on the
 * screen. A window's rectangles are stored relative to its parent's client area. A screen position
 * is therefore the sum of the client offsets up the parent chain to the desktop. Also holds tree
 * queries (visibility through ancestors, descent, root) and small RECT helpers.
 */
#include "geometry.h"

#include <gdi/surface.h>

#include "non_client_layout.h"
#include "system_metrics.h"

namespace user {

RECT ClientFromWindowRect(const RECT& window, DWORD style, DWORD exStyle, bool hasMenu) {
  const NonClientLayout layout =
      LayOutNonClient(Width(window), Height(window), style, exStyle, hasMenu, false);
  return Offset(layout.client, window.left, window.top);
}

RECT WindowFromClientRect(const RECT& client, DWORD style, DWORD exStyle, bool hasMenu) {
  RECT r = client;
  // Frame and edge surround all four sides; the caption and the menu add to the top only. Example:
  // with frame plus edge of 4, caption 18 and no menu, client {0,0,100,50} becomes
  // {-4,-22,104,54}.
  const int frame = FrameWidth(style, exStyle) + EdgeWidth(exStyle);
  r.left -= frame;
  r.right += frame;
  r.top -= frame + CaptionHeight(style, exStyle) + (hasMenu ? metrics::kMenu : 0);
  r.bottom += frame;
  return r;
}

POINT ClientOrigin(HWND hwnd) {
  POINT origin{0, 0};
  // The walk stops at the desktop without adding the desktop's own offset. A missing record also
  // ends the walk.
  for (Window* w = FindWindowRecord(hwnd); w != nullptr && w->handle != DesktopHandle();
       w = FindWindowRecord(w->parent)) {
    origin.x += w->client.left;
    origin.y += w->client.top;
  }
  return origin;
}

RECT ScreenWindowRect(HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  if (w == nullptr) return {};
  // The desktop covers the whole screen.
  if (w->handle == DesktopHandle()) return ScreenRect();
  const POINT base = ClientOrigin(w->parent);
  return Offset(w->rect, base.x, base.y);
}

RECT ScreenClientRect(HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  if (w == nullptr) return {};
  if (w->handle == DesktopHandle()) return ScreenRect();
  const POINT base = ClientOrigin(w->parent);
  return Offset(w->client, base.x, base.y);
}

RECT ScreenRect() {
  const SIZE size = gdi::GetScreenSize();
  return MakeRect(0, 0, size.cx, size.cy);
}

RECT WorkArea() {
  RECT r = ScreenRect();
  r.bottom -= metrics::kTaskbarHeight;
  // A screen shorter than the task bar gives an empty work area rather than an inverted one.
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}

bool IsTopLevel(const Window& w) {
  return w.parent == DesktopHandle();
}

bool HasMenuBar(const Window& w) {
  // A menu bar is assumed for a top-level window without WS_CHILD whose id is nonzero.
  return IsTopLevel(w) && !(w.style & WS_CHILD) && w.id != 0;
}

bool IsReallyVisible(HWND hwnd) {
  for (Window* w = FindWindowRecord(hwnd); w != nullptr && w->handle != DesktopHandle();
       w = FindWindowRecord(w->parent)) {
    if (!(w->style & WS_VISIBLE)) return false;
  }
  // Without this check, a handle with no record would count as visible, because the loop never
  // runs for it.
  return FindWindowRecord(hwnd) != nullptr;
}

bool IsSelfOrDescendant(HWND ancestor, HWND hwnd) {
  for (Window* w = FindWindowRecord(hwnd); w != nullptr; w = FindWindowRecord(w->parent)) {
    if (w->handle == ancestor) return true;
    // The ancestor test comes before the break, so the desktop still counts as an ancestor of
    // windows under it.
    if (w->handle == DesktopHandle()) break;
  }
  return false;
}

HWND RootOf(HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  if (w == nullptr || w->handle == DesktopHandle()) return nullptr;
  while (!IsTopLevel(*w)) w = FindWindowRecord(w->parent);
  return w->handle;
}

RECT MakeRect(int left, int top, int right, int bottom) {
  return RECT{left, top, right, bottom};
}
int Width(const RECT& r) {
  return r.right - r.left;
}
int Height(const RECT& r) {
  return r.bottom - r.top;
}
bool Contains(const RECT& r, POINT p) {
  // The rectangle is half-open: a point on the right or bottom edge is outside it.
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}
RECT Offset(RECT r, int dx, int dy) {
  r.left += dx;
  r.right += dx;
  r.top += dy;
  r.bottom += dy;
  return r;
}

}  // namespace user
