/*
 * Paints a window's frame from a snapshot. SnapshotFrame copies the layout, styles, activation,
 * caption text and scroll state of the window record into a FrameState. PaintFrame hands that
 * snapshot to the painters for the requested parts, all through one window DC from FrameDC. That
 * DC excludes the client rectangle, so no painter can draw into it. Within the borders part, the
 * outer frame is drawn first, then the menu bar, then the client edges; the caption and the scroll
 * bars follow.
 */
#include "non_client_painter.h"

#include <wingdi.h>

#include "caption_painter.h"
#include "frame_state.h"
#include "geometry.h"
#include "scroll_bar_painter.h"
#include "system_metrics.h"

namespace user {
namespace {

// Fills what lies between `outer` and `inner` (inside it).
void FillRing(HDC dc, const RECT& outer, const RECT& inner, int colour) {
  const HBRUSH brush = GetSysColorBrush(colour);
  // Top and bottom bands span the full width, and the side bands run only between them, so no
  // corner is filled twice.
  const RECT bands[4] = {{outer.left, outer.top, outer.right, inner.top},
                         {outer.left, inner.bottom, outer.right, outer.bottom},
                         {outer.left, inner.top, inner.left, inner.bottom},
                         {inner.right, inner.top, outer.right, inner.bottom}};
  for (const RECT& band : bands) {
    if (!IsRectEmpty(&band)) FillRect(dc, &band, brush);
  }
}

// The outer frame: a raised edge around a sizing or dialog frame, a line for a thin border.
void PaintOuterFrame(HDC dc, const FrameState& frame) {
  const int width = FrameWidth(frame.style, frame.exStyle);
  if (width == 0) return;
  RECT r = frame.layout.window;
  // A frame exactly one border wide is a single line with no 3D edge and no fill.
  if (width == metrics::kBorder) {
    FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
    return;
  }
  const RECT inner{r.left + width, r.top + width, r.right - width, r.bottom - width};
  // BF_ADJUST shrinks r to inside the drawn edge, so the fill below covers only what lies between
  // the edge and the frame's inner side.
  DrawEdge(dc, &r, EDGE_RAISED, BF_RECT | BF_ADJUST);
  FillRing(dc, r, inner, COLOR_3DFACE);
  if (frame.style & WS_THICKFRAME) {
    // The sizing band shows the activation, as the caption does.
    FrameRect(dc, &r, GetSysColorBrush(frame.active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER));
  }
}

void PaintEdges(HDC dc, const FrameState& frame) {
  RECT r = frame.layout.edges;
  // The static edge is drawn first. BF_ADJUST moves r inward, so a client edge, when present,
  // nests inside it.
  if (frame.exStyle & WS_EX_STATICEDGE) DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
  if (frame.exStyle & WS_EX_CLIENTEDGE) DrawEdge(dc, &r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
}

void PaintMenuBar(HDC dc, const FrameState& frame) {
  if (!IsRectEmpty(&frame.layout.menu))
    FillRect(dc, &frame.layout.menu, GetSysColorBrush(COLOR_MENU));
}

// A DC on the whole window, cut to `clip` and kept off the client area.
HDC FrameDC(HWND hwnd, HRGN clip, const RECT& client) {
  // The clip region takes part only when one is given; otherwise the DC covers the whole visible
  // window.
  HDC dc = GetDCEx(hwnd, clip, DCX_WINDOW | (clip != nullptr ? DCX_INTERSECTRGN : 0));
  if (dc != nullptr) ExcludeClipRect(dc, client.left, client.top, client.right, client.bottom);
  return dc;
}

}  // namespace

FrameState SnapshotFrame(const Window& w) {
  FrameState frame;
  frame.layout = LayOutNonClient(w);
  frame.style = w.style;
  frame.exStyle = w.exStyle;
  frame.active = w.activeCaption;
  // Close counts as enabled unless the window's class sets CS_NOCLOSE; a window without a class
  // keeps it enabled.
  frame.closeEnabled = !(w.cls && (w.cls->style & CS_NOCLOSE));
  frame.zoomed = (w.style & WS_MAXIMIZE) != 0;
  frame.text = w.text;
  frame.scroll[SB_HORZ] = w.scroll[SB_HORZ];
  frame.scroll[SB_VERT] = w.scroll[SB_VERT];
  // The client rectangle moves from the coordinates of w.rect into window coordinates, to match
  // the layout.
  frame.client = Offset(w.client, -w.rect.left, -w.rect.top);
  return frame;
}

void PaintFrame(HWND hwnd, HRGN clip, unsigned parts) {
  Window* w = FindWindowRecord(hwnd);
  if (w == nullptr || hwnd == DesktopHandle() || !IsReallyVisible(hwnd)) return;
  // A window whose rectangle equals its client rectangle has no frame to paint.
  if (EqualRect(&w->rect, &w->client)) return;
  const FrameState frame = SnapshotFrame(*w);
  HDC dc = FrameDC(hwnd, clip, frame.client);
  if (dc == nullptr) return;
  if (parts & FrameBorders) {
    PaintOuterFrame(dc, frame);
    PaintMenuBar(dc, frame);
    PaintEdges(dc, frame);
  }
  if (parts & FrameCaption) PaintCaptionBar(dc, frame);
  if (parts & FrameScrollBars) PaintScrollBars(dc, frame);
  ReleaseDC(hwnd, dc);
}

}  // namespace user
