#include "geometry.h"

#include <gdi/surface.h>

#include "system_metrics.h"

namespace user {
namespace {

// Width of the frame drawn around a window of these styles.
int FrameWidth(DWORD style, DWORD exStyle) {
  if (style & WS_THICKFRAME) return metrics::kSizingFrame;
  if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME)) return metrics::kDialogFrame;
  if (style & WS_BORDER) return metrics::kBorder;
  return 0;
}

int EdgeWidth(DWORD exStyle) {
  int edge = 0;
  if (exStyle & WS_EX_CLIENTEDGE) edge += metrics::kEdge;
  if (exStyle & WS_EX_STATICEDGE) edge += metrics::kBorder;
  return edge;
}

int CaptionHeight(DWORD style, DWORD exStyle) {
  if ((style & WS_CAPTION) != WS_CAPTION) return 0;
  return (exStyle & WS_EX_TOOLWINDOW) ? metrics::kSmallCaption : metrics::kCaption;
}

}  // namespace

RECT ClientFromWindowRect(const RECT& window, DWORD style, DWORD exStyle, bool hasMenu) {
  RECT r = window;
  const int frame = FrameWidth(style, exStyle) + EdgeWidth(exStyle);
  r.left += frame;
  r.right -= frame;
  r.top += frame + CaptionHeight(style, exStyle) + (hasMenu ? metrics::kMenu : 0);
  r.bottom -= frame;
  if (style & WS_VSCROLL) r.right -= metrics::kScrollBar;
  if (style & WS_HSCROLL) r.bottom -= metrics::kScrollBar;
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}

RECT WindowFromClientRect(const RECT& client, DWORD style, DWORD exStyle, bool hasMenu) {
  RECT r = client;
  const int frame = FrameWidth(style, exStyle) + EdgeWidth(exStyle);
  r.left -= frame;
  r.right += frame;
  r.top -= frame + CaptionHeight(style, exStyle) + (hasMenu ? metrics::kMenu : 0);
  r.bottom += frame;
  return r;
}

POINT ClientOrigin(HWND hwnd) {
  POINT origin{0, 0};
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
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}

bool IsTopLevel(const Window& w) { return w.parent == DesktopHandle(); }

bool HasMenuBar(const Window& w) { return IsTopLevel(w) && !(w.style & WS_CHILD) && w.id != 0; }

bool IsReallyVisible(HWND hwnd) {
  for (Window* w = FindWindowRecord(hwnd); w != nullptr && w->handle != DesktopHandle();
       w = FindWindowRecord(w->parent)) {
    if (!(w->style & WS_VISIBLE)) return false;
  }
  return FindWindowRecord(hwnd) != nullptr;
}

bool IsSelfOrDescendant(HWND ancestor, HWND hwnd) {
  for (Window* w = FindWindowRecord(hwnd); w != nullptr; w = FindWindowRecord(w->parent)) {
    if (w->handle == ancestor) return true;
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

RECT MakeRect(int left, int top, int right, int bottom) { return RECT{left, top, right, bottom}; }
int Width(const RECT& r) { return r.right - r.left; }
int Height(const RECT& r) { return r.bottom - r.top; }
bool Contains(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }
RECT Offset(RECT r, int dx, int dy) {
  r.left += dx;
  r.right += dx;
  r.top += dy;
  r.bottom += dy;
  return r;
}

}  // namespace user
