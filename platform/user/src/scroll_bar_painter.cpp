/*
 * Paints a window's standard scroll bars into a DC, with each bar laid out the same way. A trough
 * is filled with the scroll-bar colour, raised arrow buttons sit at its two ends, and a raised
 * thumb is placed from the bar's range, page and position. PaintScrollBars handles both bars and
 * the size box, PaintBar lays out one bar, and PlaceThumb works out where the thumb lies in the
 * trough.
 */
#include "scroll_bar_painter.h"

#include <winuser.h>

#include <algorithm>

#include "geometry.h"

namespace user {
namespace {

// A thumb is never shorter than this, and a trough shorter than this gets no thumb at all.
constexpr int kMinThumb = 8;

enum class Arrow { Up, Down, Left, Right };

// A small solid triangle pointing the arrow's way, centred in `button`.
void PaintArrow(HDC dc, const RECT& button, Arrow arrow) {
  // The arrow is half as tall as it is wide. A 17x17 button gives half 4, which means rows 1, 3, 5
  // and 7 pixels across; a button under 4 pixels gets no arrow.
  const int half = std::min(Width(button), Height(button)) / 4;
  if (half < 1) return;
  const int cx = button.left + Width(button) / 2;
  const int cy = button.top + Height(button) / 2;
  const HBRUSH ink = GetSysColorBrush(COLOR_BTNTEXT);
  for (int i = 0; i < half; ++i) {
    // Row `i` from the tip: 2i+1 pixels across.
    RECT r{};
    switch (arrow) {
      case Arrow::Up:
        r = {cx - i, cy - half / 2 + i, cx + i + 1, cy - half / 2 + i + 1};
        break;
      case Arrow::Down:
        r = {cx - i, cy + half / 2 - i, cx + i + 1, cy + half / 2 - i + 1};
        break;
      case Arrow::Left:
        r = {cx - half / 2 + i, cy - i, cx - half / 2 + i + 1, cy + i + 1};
        break;
      case Arrow::Right:
        r = {cx + half / 2 - i, cy - i, cx + half / 2 - i + 1, cy + i + 1};
        break;
    }
    FillRect(dc, &r, ink);
  }
}

void PaintRaised(HDC dc, RECT r) {
  if (!IsRectEmpty(&r)) DrawEdge(dc, &r, EDGE_RAISED, BF_RECT | BF_MIDDLE);
}

// Where the thumb lies along a trough of `length` pixels; its length is 0 when the bar
// has nothing to scroll.
struct ThumbSpan {
  int offset = 0;
  int length = 0;
};

ThumbSpan PlaceThumb(const ScrollBarState& s, int length) {
  const int range = s.max - s.min + 1;
  // No thumb when there is a single position, when the trough is too short, or when one page
  // covers the whole range.
  if (range <= 1 || length < kMinThumb || (s.page > 0 && static_cast<int>(s.page) >= range))
    return {};
  // The thumb length is the page's share of the trough, computed in 64 bits against overflow. A
  // bar without a page gets an eighth of the trough.
  int thumb =
      s.page > 0 ? static_cast<int>(static_cast<long long>(length) * s.page / range) : length / 8;
  thumb = std::clamp(thumb, kMinThumb, length);
  // The highest position reachable with a full page showing. For example, min 0, max 99, page 10
  // and a 100-pixel trough give thumb 10, last 90 and span 90, so pos 45 places the thumb at
  // offset 45.
  const int last = s.max - std::max(static_cast<int>(s.page) - 1, 0);
  const int span = std::max(last - s.min, 1);
  const int offset = static_cast<int>(static_cast<long long>(length - thumb) *
                                      (std::clamp(s.pos, s.min, last) - s.min) / span);
  return {offset, thumb};
}

void PaintBar(HDC dc, const RECT& bar, bool vertical, const ScrollBarState& state) {
  if (IsRectEmpty(&bar)) return;
  const int along = vertical ? Height(bar) : Width(bar);
  const int across = vertical ? Width(bar) : Height(bar);
  // The buttons are square while the bar is long enough. In a 17-wide, 30-tall bar each button
  // gets 15, half the length.
  const int arrow = std::min(across, along / 2);
  RECT first = bar, second = bar, trough = bar;
  if (vertical) {
    first.bottom = bar.top + arrow;
    second.top = bar.bottom - arrow;
    trough = {bar.left, first.bottom, bar.right, second.top};
  } else {
    first.right = bar.left + arrow;
    second.left = bar.right - arrow;
    trough = {first.right, bar.top, second.left, bar.bottom};
  }
  FillRect(dc, &trough, GetSysColorBrush(COLOR_SCROLLBAR));
  PaintRaised(dc, first);
  PaintRaised(dc, second);
  PaintArrow(dc, first, vertical ? Arrow::Up : Arrow::Left);
  PaintArrow(dc, second, vertical ? Arrow::Down : Arrow::Right);
  // The thumb is placed within the trough, between the buttons, not along the whole bar.
  const ThumbSpan thumb = PlaceThumb(state, vertical ? Height(trough) : Width(trough));
  if (thumb.length == 0) return;
  if (vertical) {
    PaintRaised(dc, {trough.left, trough.top + thumb.offset, trough.right,
                     trough.top + thumb.offset + thumb.length});
  } else {
    PaintRaised(dc, {trough.left + thumb.offset, trough.top,
                     trough.left + thumb.offset + thumb.length, trough.bottom});
  }
}

}  // namespace

void PaintScrollBars(HDC dc, const FrameState& frame) {
  const NonClientLayout& l = frame.layout;
  PaintBar(dc, l.vscroll, true, frame.scroll[SB_VERT]);
  PaintBar(dc, l.hscroll, false, frame.scroll[SB_HORZ]);
  if (!IsRectEmpty(&l.sizeBox)) FillRect(dc, &l.sizeBox, GetSysColorBrush(COLOR_3DFACE));
}

}  // namespace user
