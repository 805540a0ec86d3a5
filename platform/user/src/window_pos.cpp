/*
 * Keeps each window's rectangle, client area, sibling order and show state, and funnels every
 * position change through SetWindowPos; ShowWindow, MoveWindow, BringWindowToTop, deferred moves
 * and placement calls all reach it. SetWindowPos trims its flags to the changes that really occur
 * and lets the window amend the move through WM_WINDOWPOSCHANGING and WM_NCCALCSIZE. It then
 * stores the result, reorders siblings through InsertIntoZOrder, repaints, and announces with
 * WM_WINDOWPOSCHANGED. Sibling order is the parent record's children list, with the front on top.
 * Among top-level windows the top-most band comes first, and owned windows sit above their owners.
 * Because any message may destroy the window, the record is looked up again after messages.
 */
#include "window_pos.h"

#include <winbase.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "dispatch.h"
#include "focus_state.h"
#include "geometry.h"
#include "painting.h"
#include "system_metrics.h"
#include "window.h"

namespace user {
namespace {

// An unknown handle counts as not top-most.
bool IsTopMost(HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  return w != nullptr && (w->exStyle & WS_EX_TOPMOST);
}

// The list front is the top. The example [A, O, B, X], with X owned by O, becomes [A, X, O, B].
void KeepOwnedAbove(std::vector<HWND>& list, HWND owner) {
  // An owned window is always above its owner: those that lie below it (in its band) move
  // to just above it, keeping their order, and so do theirs above them.
  const bool topMost = IsTopMost(owner);
  std::vector<HWND> below;
  // Assumes the owner is in the list; InsertIntoZOrder has just put it there.
  for (auto it = std::find(list.begin(), list.end(), owner) + 1; it != list.end(); ++it) {
    const Window* o = FindWindowRecord(*it);
    // Only owned windows in the owner's own band move. A top-most owned window under a normal
    // owner stays in the top-most band.
    if (o != nullptr && o->owner == owner && IsTopMost(*it) == topMost) below.push_back(*it);
  }
  for (HWND owned : below) std::erase(list, owned);
  list.insert(std::find(list.begin(), list.end(), owner), below.begin(), below.end());
  for (HWND owned : below) KeepOwnedAbove(list, owned);
}

// Where the window goes when minimised: off the screen, as Windows puts it.
constexpr int kIconicPosition = -32000;
// The minimised rectangle is 160 × 28 at (-32000, -32000).
constexpr int kIconicWidth = 160;
constexpr int kIconicHeight = 28;

// Reports false only when the window is already at the requested end, or has no parent record. Any
// named insert-after window counts as a change.
bool ChangesZOrder(HWND hwnd, HWND after) {
  Window* w = FindWindowRecord(hwnd);
  Window* p = w ? FindWindowRecord(w->parent) : nullptr;
  if (p == nullptr) return false;
  const auto& list = p->children;
  if (after == HWND_TOP) return list.empty() || list.front() != hwnd;
  if (after == HWND_BOTTOM) return list.empty() || list.back() != hwnd;
  return true;
}

}  // namespace

// The maximised rectangle is the work area grown by the frame of the style without its caption. A
// frame of 8 per side turns a 0,0,1920,1040 work area into -8,-8,1928,1048, so ptMaxSize is 1936 ×
// 1056.
MINMAXINFO DefaultMinMaxInfo(HWND hwnd) {
  MINMAXINFO info{};
  Window* w = FindWindowRecord(hwnd);
  const RECT work = WorkArea();
  RECT maximized = work;
  if (w != nullptr) {
    // A maximised window keeps its frame just outside the work area.
    const RECT frame =
        WindowFromClientRect(MakeRect(0, 0, 0, 0), w->style & ~WS_CAPTION, w->exStyle, false);
    maximized = MakeRect(work.left + frame.left, work.top + frame.top, work.right + frame.right,
                         work.bottom + frame.bottom);
  }
  info.ptMaxSize = {Width(maximized), Height(maximized)};
  info.ptMaxPosition = {maximized.left, maximized.top};
  // Only windows with a sizing frame or a full caption get a minimum track size; others may shrink
  // to 0.
  const bool sizeable =
      w != nullptr && ((w->style & WS_THICKFRAME) || (w->style & WS_CAPTION) == WS_CAPTION);
  info.ptMinTrackSize =
      sizeable ? POINT{metrics::kMinTrackWidth, metrics::kMinTrackHeight} : POINT{0, 0};
  const RECT screen = ScreenRect();
  // The largest track size is the screen plus 12 pixels each way.
  info.ptMaxTrackSize = {Width(screen) + 12, Height(screen) + 12};
  return info;
}

// The defaults first, then whatever the window changes through WM_GETMINMAXINFO.
MINMAXINFO QueryMinMaxInfo(HWND hwnd) {
  MINMAXINFO info = DefaultMinMaxInfo(hwnd);
  Deliver(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  return info;
}

// HWND_TOPMOST and HWND_NOTOPMOST set or clear the flag and then place the window at the top of
// its band. Only the desktop's children are split into bands; other sibling lists form one band.
void InsertIntoZOrder(HWND hwnd, HWND after) {
  Window* w = FindWindowRecord(hwnd);
  Window* p = w ? FindWindowRecord(w->parent) : nullptr;
  if (p == nullptr) return;
  if (after == HWND_TOPMOST) {
    w->exStyle |= WS_EX_TOPMOST;
    after = HWND_TOP;
  } else if (after == HWND_NOTOPMOST) {
    w->exStyle &= ~static_cast<DWORD>(WS_EX_TOPMOST);
    after = HWND_TOP;
  }
  std::vector<HWND>& list = p->children;
  // Removed first, so neither the band bounds nor the insert-after search can meet the window
  // itself.
  std::erase(list, hwnd);
  const bool topMost = (w->exStyle & WS_EX_TOPMOST) != 0;
  // The top-most band of top-level windows comes first.
  auto bandBegin = list.begin();
  auto bandEnd = list.end();
  if (w->parent == DesktopHandle()) {
    // Takes the top-most windows to be together at the front, ending at the first normal one.
    auto firstNormal = std::find_if(list.begin(), list.end(), [](HWND h) { return !IsTopMost(h); });
    if (topMost) {
      bandEnd = firstNormal;
    } else {
      bandBegin = firstNormal;
    }
  }
  auto position = bandBegin;
  if (after == HWND_BOTTOM) {
    position = bandEnd;
  } else if (after != HWND_TOP) {
    auto it = std::find(bandBegin, bandEnd, after);
    // The window goes just below the named one. If that one is not in the band, the window goes to
    // the band's top.
    position = it == bandEnd ? bandBegin : it + 1;
  }
  list.insert(position, hwnd);
  // Owned windows are lifted only in the top-level list.
  if (w->parent == DesktopHandle()) KeepOwnedAbove(list, hwnd);
}

}  // namespace user

using namespace user;

BOOL WINAPI SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  Window* w = ValidWindow(hwnd);
  if (w == nullptr || hwnd == DesktopHandle()) return FALSE;
  const bool wasVisible = (w->style & WS_VISIBLE) != 0;
  // Showing a visible window or hiding a hidden one is dropped, so the later checks see only real
  // changes.
  if (wasVisible) flags &= ~static_cast<UINT>(SWP_SHOWWINDOW);
  if (!wasVisible) flags &= ~static_cast<UINT>(SWP_HIDEWINDOW);
  if (cx < 0) cx = 0;
  if (cy < 0) cy = 0;
  // A size or position equal to the current one becomes SWP_NOSIZE or SWP_NOMOVE, so a 300 × 200
  // window asked to be 300 × 200 skips WM_NCCALCSIZE.
  if (!(flags & SWP_NOSIZE) && cx == Width(w->rect) && cy == Height(w->rect)) flags |= SWP_NOSIZE;
  if (!(flags & SWP_NOMOVE) && x == w->rect.left && y == w->rect.top) flags |= SWP_NOMOVE;
  if (!(flags & SWP_NOZORDER) && !ChangesZOrder(hwnd, insertAfter)) flags |= SWP_NOZORDER;
  // Child windows are never activated.
  if (!IsTopLevel(*w)) flags |= SWP_NOACTIVATE;

  WINDOWPOS pos{hwnd, insertAfter, x, y, cx, cy, flags};
  // The current values stand in for an unchanged position or size, so WM_WINDOWPOSCHANGING always
  // sees a full rectangle.
  if (flags & SWP_NOMOVE) {
    pos.x = w->rect.left;
    pos.y = w->rect.top;
  }
  if (flags & SWP_NOSIZE) {
    pos.cx = Width(w->rect);
    pos.cy = Height(w->rect);
  }
  if (!(flags & SWP_NOSENDCHANGING)) {
    Deliver(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    if ((w = FindWindowRecord(hwnd)) == nullptr) return FALSE;
    // What the window asked for counts as a change even when the caller said none.
    if (pos.x != w->rect.left || pos.y != w->rect.top) pos.flags &= ~static_cast<UINT>(SWP_NOMOVE);
    if (pos.cx != Width(w->rect) || pos.cy != Height(w->rect))
      pos.flags &= ~static_cast<UINT>(SWP_NOSIZE);
  }
  // Flags the handler changed in pos count from here on.
  flags = pos.flags;

  const RECT oldScreen = ScreenWindowRect(hwnd);
  const RECT newRect = MakeRect(pos.x, pos.y, pos.x + pos.cx, pos.y + pos.cy);
  // Without a resize the client area shifts with the window: a move from (100,100) to (150,120)
  // shifts it by (50,20).
  RECT newClient = Offset(w->client, pos.x - w->rect.left, pos.y - w->rect.top);
  // With wParam TRUE, rgrc[0] goes in as the new window rectangle and comes out as the new client
  // one. rgrc[1] and rgrc[2] hold the old rectangles, and lppos points at a copy, so the handler's
  // edits to it are not used.
  if (!(flags & SWP_NOSIZE) || (flags & SWP_FRAMECHANGED)) {
    NCCALCSIZE_PARAMS params{};
    WINDOWPOS copy = pos;
    params.rgrc[0] = newRect;
    params.rgrc[1] = w->rect;
    params.rgrc[2] = w->client;
    params.lppos = &copy;
    Deliver(hwnd, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&params));
    if ((w = FindWindowRecord(hwnd)) == nullptr) return FALSE;
    newClient = params.rgrc[0];
  }
  const bool geometryChanged =
      !(flags & SWP_NOSIZE) || !(flags & SWP_NOMOVE) || (flags & SWP_FRAMECHANGED);
  w->rect = newRect;
  w->client = newClient;
  // The normal rectangle follows only a window that is neither minimised nor maximised, so a
  // restore returns there.
  if (!(w->style & (WS_MINIMIZE | WS_MAXIMIZE))) w->normalRect = newRect;
  // Uses pos.hwndInsertAfter, so WM_WINDOWPOSCHANGING can redirect the placement.
  if (!(flags & SWP_NOZORDER)) InsertIntoZOrder(hwnd, pos.hwndInsertAfter);
  if (flags & SWP_SHOWWINDOW) w->style |= WS_VISIBLE;
  if (flags & SWP_HIDEWINDOW) w->style &= ~static_cast<DWORD>(WS_VISIBLE);

  if (!(flags & SWP_NOREDRAW)) {
    // Nothing keeps old pixels: what the window covered and what it covers now repaint.
    if ((flags & SWP_HIDEWINDOW) || (geometryChanged && wasVisible))
      InvalidateScreenArea(oldScreen, hwnd);
    if ((flags & SWP_SHOWWINDOW) || (geometryChanged && (w->style & WS_VISIBLE)) ||
        !(flags & SWP_NOZORDER)) {
      RedrawWindow(hwnd, nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    }
  }

  // Activation happens only when the window is being shown.
  if ((flags & SWP_SHOWWINDOW) && !(flags & SWP_NOACTIVATE)) Activate(hwnd, WA_ACTIVE);
  // A frame that appears or changes size is drawn before the change is announced; one
  // that only moved or changed places waits for the next paint.
  const bool newFrame =
      (flags & SWP_SHOWWINDOW) || !(flags & SWP_NOSIZE) || (flags & SWP_FRAMECHANGED);
  if (!(flags & SWP_NOREDRAW) && newFrame) PaintPendingFrame(hwnd);
  // Activation and painting may have destroyed the window; the move itself still counts as done.
  if ((w = FindWindowRecord(hwnd)) == nullptr) return TRUE;
  pos.flags = flags;
  Deliver(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
  // Hiding the active window passes activation on. Hiding the focused window or one of its
  // ancestors moves focus to this window's parent, or clears focus for a top-level window.
  if (flags & SWP_HIDEWINDOW) {
    FocusState& focus = Focus();
    if (focus.active == hwnd) {
      ActivateOtherThan(hwnd);
    } else if (focus.focus != nullptr && IsSelfOrDescendant(hwnd, focus.focus)) {
      SetFocus(RootOf(hwnd) == hwnd ? nullptr : GetParent(hwnd));
    }
  }
  return TRUE;
}

// Returns whether the window was visible before the call, not whether anything changed. SW_HIDE on
// a hidden window sends nothing.
BOOL WINAPI ShowWindow(HWND hwnd, int cmdShow) {
  Window* w = ValidWindow(hwnd);
  if (w == nullptr) return FALSE;
  const bool wasVisible = (w->style & WS_VISIBLE) != 0;
  const bool child = !IsTopLevel(*w);
  if (cmdShow == SW_HIDE) {
    if (!wasVisible) return FALSE;
    Deliver(hwnd, WM_SHOWWINDOW, FALSE, 0);
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
  }
  UINT flags = SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE;
  RECT target = w->rect;
  // Top-level windows are activated by default and children never are.
  bool activate = !child;
  switch (cmdShow) {
    case SW_SHOWNA:
    case SW_SHOWNOACTIVATE:
    case SW_SHOWMINNOACTIVE:
      activate = false;
      break;
    default:
      break;
  }
  const bool minimise = cmdShow == SW_MINIMIZE || cmdShow == SW_SHOWMINIMIZED ||
                        cmdShow == SW_SHOWMINNOACTIVE || cmdShow == SW_FORCEMINIMIZE;
  const bool maximise = cmdShow == SW_SHOWMAXIMIZED;
  const bool restore =
      cmdShow == SW_RESTORE || cmdShow == SW_SHOWNORMAL || cmdShow == SW_SHOWDEFAULT;
  if (minimise && !(w->style & WS_MINIMIZE)) {
    // A maximised window's normal rectangle already holds its size from before, so it is not
    // overwritten.
    if (!(w->style & WS_MAXIMIZE)) w->normalRect = w->rect;
    w->style = (w->style | WS_MINIMIZE) & ~static_cast<DWORD>(WS_MAXIMIZE);
    target = MakeRect(kIconicPosition, kIconicPosition, kIconicPosition + kIconicWidth,
                      kIconicPosition + kIconicHeight);
    flags &= ~static_cast<UINT>(SWP_NOMOVE | SWP_NOSIZE);
    // SW_MINIMIZE also passes activation on below, once the window has gone.
    if (cmdShow == SW_MINIMIZE) activate = false;
  } else if (maximise && !(w->style & WS_MAXIMIZE)) {
    if (!(w->style & WS_MINIMIZE)) w->normalRect = w->rect;
    // The maximised rectangle is whatever WM_GETMINMAXINFO leaves in ptMaxPosition and ptMaxSize.
    const MINMAXINFO info = QueryMinMaxInfo(hwnd);
    if ((w = FindWindowRecord(hwnd)) == nullptr) return FALSE;
    w->style = (w->style | WS_MAXIMIZE) & ~static_cast<DWORD>(WS_MINIMIZE);
    target =
        MakeRect(info.ptMaxPosition.x, info.ptMaxPosition.y,
                 info.ptMaxPosition.x + info.ptMaxSize.x, info.ptMaxPosition.y + info.ptMaxSize.y);
    flags &= ~static_cast<UINT>(SWP_NOMOVE | SWP_NOSIZE);
  } else if (restore && (w->style & (WS_MINIMIZE | WS_MAXIMIZE))) {
    w->style &= ~static_cast<DWORD>(WS_MINIMIZE | WS_MAXIMIZE);
    target = w->normalRect;
    flags &= ~static_cast<UINT>(SWP_NOMOVE | SWP_NOSIZE);
  }
  if (!wasVisible) Deliver(hwnd, WM_SHOWWINDOW, TRUE, 0);
  if (FindWindowRecord(hwnd) == nullptr) return FALSE;
  // A window that is not activated also keeps its place among its siblings.
  if (!activate) flags |= SWP_NOACTIVATE | SWP_NOZORDER;
  if (child) flags |= SWP_NOZORDER;
  // HWND_TOP is ignored whenever SWP_NOZORDER is set.
  SetWindowPos(hwnd, HWND_TOP, target.left, target.top, Width(target), Height(target), flags);
  if (minimise && Focus().active == hwnd) ActivateOtherThan(hwnd);
  return wasVisible ? TRUE : FALSE;
}

BOOL WINAPI MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  return SetWindowPos(hwnd, nullptr, x, y, width, height,
                      SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL WINAPI BringWindowToTop(HWND hwnd) {
  // Raises the window without activating it, since SetWindowPos activates only together with
  // SWP_SHOWWINDOW.
  return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

BOOL WINAPI IsIconic(HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  return w != nullptr && (w->style & WS_MINIMIZE) ? TRUE : FALSE;
}

BOOL WINAPI IsZoomed(HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  return w != nullptr && (w->style & WS_MAXIMIZE) ? TRUE : FALSE;
}

// ---- Deferred positioning: the moves are kept and made in order at the end.

namespace {

// A heap object whose address is the HDWP handle.
struct DeferredMoves {
  std::vector<WINDOWPOS> moves;
};

}  // namespace

HDWP WINAPI BeginDeferWindowPos(int numWindows) {
  // The count is checked only for sign and reserves nothing.
  if (numWindows < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return reinterpret_cast<HDWP>(new DeferredMoves);
}

HDWP WINAPI DeferWindowPos(HDWP info, HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy,
                           UINT flags) {
  if (info == nullptr) {
    SetLastError(ERROR_INVALID_DWP_HANDLE);
    return nullptr;
  }
  if (ValidWindow(hwnd) == nullptr) {
    // One invalid window frees the whole batch, and the handle the caller holds can no longer be
    // used.
    delete reinterpret_cast<DeferredMoves*>(info);
    return nullptr;
  }
  reinterpret_cast<DeferredMoves*>(info)->moves.push_back(
      WINDOWPOS{hwnd, insertAfter, x, y, cx, cy, flags});
  return info;
}

BOOL WINAPI EndDeferWindowPos(HDWP info) {
  if (info == nullptr) {
    SetLastError(ERROR_INVALID_DWP_HANDLE);
    return FALSE;
  }
  // Owns the batch and frees it on return. Moves run in the order they were queued, a failure does
  // not stop the rest, and the result is FALSE if any move failed.
  std::unique_ptr<DeferredMoves> moves(reinterpret_cast<DeferredMoves*>(info));
  BOOL all = TRUE;
  for (const WINDOWPOS& m : moves->moves) {
    if (!SetWindowPos(m.hwnd, m.hwndInsertAfter, m.x, m.y, m.cx, m.cy, m.flags)) all = FALSE;
  }
  return all;
}

// ---- Rectangles and coordinates

BOOL WINAPI GetWindowRect(HWND hwnd, LPRECT rect) {
  if (ValidWindow(hwnd) == nullptr || rect == nullptr) return FALSE;
  *rect = ScreenWindowRect(hwnd);
  return TRUE;
}

BOOL WINAPI GetClientRect(HWND hwnd, LPRECT rect) {
  Window* w = ValidWindow(hwnd);
  if (w == nullptr || rect == nullptr) return FALSE;
  *rect = MakeRect(0, 0, Width(w->client), Height(w->client));
  // The desktop's client area is the whole screen.
  if (hwnd == DesktopHandle()) *rect = ScreenRect();
  return TRUE;
}

BOOL WINAPI GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* placement) {
  Window* w = ValidWindow(hwnd);
  if (w == nullptr || placement == nullptr) return FALSE;
  placement->length = sizeof(WINDOWPLACEMENT);
  placement->flags = 0;
  if (!(w->style & WS_VISIBLE)) {
    placement->showCmd = SW_HIDE;
  } else if (w->style & WS_MINIMIZE) {
    placement->showCmd = SW_SHOWMINIMIZED;
  } else if (w->style & WS_MAXIMIZE) {
    placement->showCmd = SW_SHOWMAXIMIZED;
  } else {
    placement->showCmd = SW_SHOWNORMAL;
  }
  // Minimised and maximised positions are not tracked, so both are reported as -1, -1.
  placement->ptMinPosition = {-1, -1};
  placement->ptMaxPosition = {-1, -1};
  placement->rcNormalPosition = (w->style & (WS_MINIMIZE | WS_MAXIMIZE)) ? w->normalRect : w->rect;
  return TRUE;
}

BOOL WINAPI SetWindowPlacement(HWND hwnd, const WINDOWPLACEMENT* placement) {
  Window* w = ValidWindow(hwnd);
  if (w == nullptr || placement == nullptr) return FALSE;
  const RECT r = placement->rcNormalPosition;
  // A minimised or maximised window only records the new normal rectangle, used when it is
  // restored; any other window moves at once.
  if (w->style & (WS_MINIMIZE | WS_MAXIMIZE)) {
    w->normalRect = r;
  } else {
    SetWindowPos(hwnd, nullptr, r.left, r.top, Width(r), Height(r), SWP_NOZORDER | SWP_NOACTIVATE);
  }
  ShowWindow(hwnd, static_cast<int>(placement->showCmd));
  return TRUE;
}

BOOL WINAPI AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu) {
  return AdjustWindowRectEx(rect, style, menu, 0);
}

BOOL WINAPI AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle) {
  if (rect == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *rect = WindowFromClientRect(*rect, style & ~static_cast<DWORD>(WS_VSCROLL | WS_HSCROLL), exStyle,
                               menu != FALSE);
  return TRUE;
}

BOOL WINAPI ClientToScreen(HWND hwnd, LPPOINT point) {
  if (ValidWindow(hwnd) == nullptr || point == nullptr) return FALSE;
  const POINT origin = ClientOrigin(hwnd);
  point->x += origin.x;
  point->y += origin.y;
  return TRUE;
}

BOOL WINAPI ScreenToClient(HWND hwnd, LPPOINT point) {
  if (ValidWindow(hwnd) == nullptr || point == nullptr) return FALSE;
  const POINT origin = ClientOrigin(hwnd);
  point->x -= origin.x;
  point->y -= origin.y;
  return TRUE;
}

int WINAPI MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
  if ((from != nullptr && ValidWindow(from) == nullptr) ||
      (to != nullptr && ValidWindow(to) == nullptr))
    return 0;
  // A null handle stands for the screen, with its origin at 0,0.
  const POINT a = from != nullptr ? ClientOrigin(from) : POINT{0, 0};
  const POINT b = to != nullptr ? ClientOrigin(to) : POINT{0, 0};
  const int dx = a.x - b.x, dy = a.y - b.y;
  // A null array skips the loop but still returns the offset.
  for (UINT i = 0; i < count && points != nullptr; ++i) {
    points[i].x += dx;
    points[i].y += dy;
  }
  // Cleared so that a zero result, meaning no offset, can be told apart from a failure. From a
  // client origin at (100,50) to one at (30,20), dx is 70, dy is 30, and MAKELONG(70,30) is
  // returned.
  SetLastError(ERROR_SUCCESS);
  return MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy));
}
