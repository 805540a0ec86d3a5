/*
 * Runs a modal loop that moves or resizes a window while the left button is held. It captures the
 * mouse, sends WM_ENTERSIZEMOVE and reads messages itself. Each mouse move or left-button-up
 * rebuilds the rectangle from the starting rectangle and the pointer's offset, lets the window
 * edit it through WM_MOVING or WM_SIZING, and applies it. Escape puts the window back, other
 * keyboard messages are dropped, and everything else is dispatched. `edge` is 0 for a move, or
 * else a WMSZ_* edge.
 */
#include "move_size_loop.h"

#include <algorithm>

#include "dispatch.h"
#include "geometry.h"
#include "input_state.h"
#include "message_loop.h"
#include "window.h"
#include "window_pos.h"

namespace user {
namespace {

// Tells whether dragging `edge` moves `side`. A corner moves both of its sides: WMSZ_TOPLEFT moves
// left and top.
bool Moves(int edge, int side) {
  switch (side) {
    case WMSZ_LEFT:
      return edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT;
    case WMSZ_RIGHT:
      return edge == WMSZ_RIGHT || edge == WMSZ_TOPRIGHT || edge == WMSZ_BOTTOMRIGHT;
    case WMSZ_TOP:
      return edge == WMSZ_TOP || edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT;
    case WMSZ_BOTTOM:
      return edge == WMSZ_BOTTOM || edge == WMSZ_BOTTOMLEFT || edge == WMSZ_BOTTOMRIGHT;
    default:
      return false;
  }
}

// The rectangle (parent coordinates) after the pointer moved by (dx, dy).
RECT Track(HWND hwnd, const RECT& start, int edge, int dx, int dy) {
  // A move shifts the whole rectangle and applies no size limits.
  if (edge == 0) return Offset(start, dx, dy);
  RECT r = start;
  if (Moves(edge, WMSZ_LEFT)) r.left += dx;
  if (Moves(edge, WMSZ_RIGHT)) r.right += dx;
  if (Moves(edge, WMSZ_TOP)) r.top += dy;
  if (Moves(edge, WMSZ_BOTTOM)) r.bottom += dy;
  const MINMAXINFO info = QueryMinMaxInfo(hwnd);
  // Clamps to the min and max track sizes. The max is raised to at least the min so the clamp
  // bounds stay ordered. Example: with a minimum width of 100, a 300-wide rectangle whose left
  // edge is dragged by +250 becomes 50 wide, which clamps to 100.
  const int width = std::clamp<int>(Width(r), info.ptMinTrackSize.x,
                                    std::max(info.ptMinTrackSize.x, info.ptMaxTrackSize.x));
  const int height = std::clamp<int>(Height(r), info.ptMinTrackSize.y,
                                     std::max(info.ptMinTrackSize.y, info.ptMaxTrackSize.y));
  // The dragged side takes up the clamp and the opposite side stays put: in the example, left
  // becomes right - 100.
  if (Moves(edge, WMSZ_LEFT)) {
    r.left = r.right - width;
  } else {
    r.right = r.left + width;
  }
  if (Moves(edge, WMSZ_TOP)) {
    r.top = r.bottom - height;
  } else {
    r.bottom = r.top + height;
  }
  return r;
}

}  // namespace

void RunMoveSizeLoop(HWND hwnd, int edge) {
  Window* w = FindWindowRecord(hwnd);
  // The loop follows a held button; a command sent without one ends at once.
  if (w == nullptr || !IsKeyDown(Input().keys, VK_LBUTTON)) return;
  const RECT start = w->rect;
  // Offsets are measured from the last mouse position read. Each step applies them to `start`, not
  // to the previous step's rectangle.
  const POINT anchor = Input().lastRead;
  SetCapture(hwnd);
  Deliver(hwnd, WM_ENTERSIZEMOVE, 0, 0);
  for (;;) {
    MSG msg;
    FetchMessage(&msg, nullptr, 0, 0, PM_REMOVE, true, "the window move/size loop");
    // WM_QUIT ends the loop and is requested again, so the outer loop sees it too.
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    // If the window was destroyed while a message was handled, this returns at once, with no
    // capture release and no WM_EXITSIZEMOVE.
    if (FindWindowRecord(hwnd) == nullptr) return;
    if (msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONUP) {
      RECT r = Track(hwnd, start, edge, msg.pt.x - anchor.x, msg.pt.y - anchor.y);
      Deliver(hwnd, edge == 0 ? WM_MOVING : WM_SIZING, static_cast<WPARAM>(edge),
              reinterpret_cast<LPARAM>(&r));
      SetWindowPos(hwnd, nullptr, r.left, r.top, Width(r), Height(r),
                   SWP_NOZORDER | SWP_NOACTIVATE);
      if (msg.message == WM_LBUTTONUP) break;
      continue;
    }
    // Escape restores the starting rectangle.
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) {
      SetWindowPos(hwnd, nullptr, start.left, start.top, Width(start), Height(start),
                   SWP_NOZORDER | SWP_NOACTIVATE);
      break;
    }
    // All other keyboard messages are dropped while the loop runs.
    if (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  if (GetCapture() == hwnd) ReleaseCapture();
  if (FindWindowRecord(hwnd) != nullptr) Deliver(hwnd, WM_EXITSIZEMOVE, 0, 0);
}

}  // namespace user
