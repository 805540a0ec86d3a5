// Scroll-bar state of windows (WS_HSCROLL/WS_VSCROLL bars): kept and clamped; the frame
// draws the bars with the window's next paint.
#include <winbase.h>

#include <algorithm>

#include "painting.h"
#include "window.h"

namespace user {
namespace {

// Indexes `scroll` directly by SB_HORZ and SB_VERT. Any other bar, SB_CTL or SB_BOTH, fails with
// ERROR_NO_SCROLLBARS, and a bad handle fails through ValidWindow.
ScrollBarState* Bar(HWND hwnd, int bar) {
  Window* w = ValidWindow(hwnd);
  if (w == nullptr) return nullptr;
  if (bar != SB_HORZ && bar != SB_VERT) {
    SetLastError(ERROR_NO_SCROLLBARS);
    return nullptr;
  }
  return &w->scroll[bar];
}

// The last position that still shows a full page, never below min. For example, min 0, max 99 and
// page 10 give 90.
int MaxPosition(const ScrollBarState& s) {
  const int page = s.page > 0 ? static_cast<int>(s.page) - 1 : 0;
  return std::max(s.min, s.max - page);
}

}  // namespace
}  // namespace user

using namespace user;

int WINAPI SetScrollInfo(HWND hwnd, int bar, LPCSCROLLINFO info, BOOL redraw) {
  ScrollBarState* s = Bar(hwnd, bar);
  if (s == nullptr || info == nullptr) return 0;
  if (info->fMask & SIF_RANGE) {
    s->min = info->nMin;
    // An inverted range is collapsed to the single position nMin.
    s->max = std::max(info->nMin, info->nMax);
  }
  if (info->fMask & SIF_PAGE) {
    // The page is capped at the number of positions: a range of 0..9 allows at most 10.
    s->page = std::min<UINT>(info->nPage, static_cast<UINT>(s->max - s->min + 1));
  }
  if (info->fMask & SIF_POS) s->pos = info->nPos;
  // The clamp runs on every call, so changing only the range or page also pulls the position back
  // into bounds.
  s->pos = std::clamp(s->pos, s->min, MaxPosition(*s));
  const int pos = s->pos;
  // The bars are drawn by the frame at the next paint, so redrawing only marks the frame dirty.
  if (redraw) InvalidateFrame(hwnd);
  return pos;
}

BOOL WINAPI GetScrollInfo(HWND hwnd, int bar, LPSCROLLINFO info) {
  ScrollBarState* s = Bar(hwnd, bar);
  if (s == nullptr || info == nullptr) return FALSE;
  if (info->fMask & SIF_RANGE) {
    info->nMin = s->min;
    info->nMax = s->max;
  }
  if (info->fMask & SIF_PAGE) info->nPage = s->page;
  if (info->fMask & SIF_POS) info->nPos = s->pos;
  if (info->fMask & SIF_TRACKPOS) info->nTrackPos = s->trackPos;
  return TRUE;
}

int WINAPI SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
  ScrollBarState* s = Bar(hwnd, bar);
  if (s == nullptr) return 0;
  const int old = s->pos;
  // The fields are cbSize, fMask, nMin, nMax, nPage, nPos and nTrackPos. The old position is
  // returned, not the clamped new one.
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, pos, 0};
  SetScrollInfo(hwnd, bar, &info, redraw);
  return old;
}

int WINAPI GetScrollPos(HWND hwnd, int bar) {
  ScrollBarState* s = Bar(hwnd, bar);
  return s == nullptr ? 0 : s->pos;
}

BOOL WINAPI SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw) {
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE, minPos, maxPos, 0, 0, 0};
  // The bar is checked first so an invalid one returns FALSE rather than TRUE.
  if (Bar(hwnd, bar) == nullptr) return FALSE;
  SetScrollInfo(hwnd, bar, &info, redraw);
  return TRUE;
}

BOOL WINAPI GetScrollRange(HWND hwnd, int bar, LPINT minPos, LPINT maxPos) {
  ScrollBarState* s = Bar(hwnd, bar);
  if (s == nullptr || minPos == nullptr || maxPos == nullptr) return FALSE;
  *minPos = s->min;
  *maxPos = s->max;
  return TRUE;
}

BOOL WINAPI ShowScrollBar(HWND hwnd, int bar, BOOL show) {
  if (bar == SB_BOTH)
    return ShowScrollBar(hwnd, SB_HORZ, show) && ShowScrollBar(hwnd, SB_VERT, show);
  ScrollBarState* s = Bar(hwnd, bar);
  if (s == nullptr) return FALSE;
  s->shown = show != FALSE;
  return TRUE;
}

// Only checks the window and the bar value; the arrow flags have no effect on the state.
BOOL WINAPI EnableScrollBar(HWND hwnd, UINT bar, UINT) {
  return FindWindowRecord(hwnd) != nullptr && bar <= SB_BOTH ? TRUE : FALSE;
}
