/*
 * Computes, from a window's size and styles alone, the rectangles of its non-client parts in
 * window coordinates. LayOutNonClient works inward: it insets the frame on all four sides, stacks
 * the caption and menu bands from the top, and insets the client and static edges. It then takes
 * the scroll bars from the right and bottom of what remains. LayOutCaption places the caption's
 * buttons, icon and text once the caption band is known. Every rectangle passes through Proper, so
 * a window too small for its bands gets empty parts, never inverted ones.
 */
#include "non_client_layout.h"

#include <algorithm>

#include "geometry.h"
#include "system_metrics.h"

namespace user {
namespace {

constexpr int kButtonMargin = 2;  // around caption buttons and between close and the others

// `r` with its right and bottom kept at or beyond its left and top.
RECT Proper(RECT r) {
  // Example: {10,0,4,5} becomes {10,0,10,5}, which is empty rather than of negative width.
  r.right = std::max(r.right, r.left);
  r.bottom = std::max(r.bottom, r.top);
  return r;
}

// The buttons and text of a caption bar, laid out from its right end.
void LayOutCaption(NonClientLayout& l, DWORD style, DWORD exStyle, bool icon) {
  const RECT& bar = l.caption;
  // Example: a bar 18 high gives height 17, buttons 17 - 4 = 13 high and 15 wide, starting 2 below
  // the bar's top.
  const int height = Height(bar) - 1;  // the last row separates the caption from what is below
  const int buttonHeight = std::max(height - 2 * kButtonMargin, 0);
  const int buttonWidth = buttonHeight + 2;
  const int top = bar.top + kButtonMargin;
  int textRight = bar.right - kButtonMargin;
  if (style & WS_SYSMENU) {
    l.close = Proper({bar.right - kButtonMargin - buttonWidth, top, bar.right - kButtonMargin,
                      top + buttonHeight});
    // The text stops one margin short of the close button; with no system menu it runs to one
    // margin from the bar's end.
    textRight = l.close.left - kButtonMargin;
    const bool tool = (exStyle & WS_EX_TOOLWINDOW) != 0;
    // A tool window gets the close button only. Minimize and maximize always come as a pair when
    // either box style is set.
    if (!tool && (style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX))) {
      l.maximize = Proper({l.close.left - kButtonMargin - buttonWidth, top,
                           l.close.left - kButtonMargin, l.close.bottom});
      // Minimize sits flush against maximize, while close stands a margin apart from both.
      l.minimize = Proper({l.maximize.left - buttonWidth, top, l.maximize.left, l.close.bottom});
      textRight = l.minimize.left - kButtonMargin;
    }
  }
  int textLeft = bar.left + kButtonMargin + 2;
  if (icon) {
    // The slot is square: as wide as the whole bar is high, separating row included, so the text
    // starts right after it.
    l.icon = Proper({bar.left, bar.top, bar.left + Height(bar), bar.bottom});
    textLeft = l.icon.right;
  }
  // The right end is raised to textLeft when the buttons crowd the text out, giving an empty text
  // rectangle; the text stops above the separating row.
  l.text = Proper({textLeft, bar.top, std::max(textRight, textLeft), bar.top + height});
}

}  // namespace

int FrameWidth(DWORD style, DWORD exStyle) {
  // The order makes a sizing frame win over a dialog frame, and either win over a thin border.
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
  // WS_CAPTION is WS_BORDER | WS_DLGFRAME, so both bits must be set; a dialog frame alone has no
  // caption.
  if ((style & WS_CAPTION) != WS_CAPTION) return 0;
  return (exStyle & WS_EX_TOOLWINDOW) ? metrics::kSmallCaption : metrics::kCaption;
}

NonClientLayout LayOutNonClient(int width, int height, DWORD style, DWORD exStyle, bool hasMenu,
                                bool icon) {
  NonClientLayout l;
  // Negative sizes are treated as 0, so every later rectangle starts from a non-negative window.
  l.window = MakeRect(0, 0, std::max(width, 0), std::max(height, 0));
  const int frame = FrameWidth(style, exStyle);
  const RECT inner = Proper({frame, frame, l.window.right - frame, l.window.bottom - frame});
  int y = inner.top;
  if (const int caption = CaptionHeight(style, exStyle)) {
    // The caption is cut at the inner bottom, so a very short window gets a shorter caption, not
    // one reaching past the frame.
    l.caption = Proper({inner.left, y, inner.right, std::min(y + caption, inner.bottom)});
    LayOutCaption(l, style, exStyle, icon);
    y = l.caption.bottom;
  }
  if (hasMenu) {
    l.menu = Proper({inner.left, y, inner.right, std::min(y + metrics::kMenu, inner.bottom)});
    y = l.menu.bottom;
  }
  l.edges = Proper({inner.left, y, inner.right, inner.bottom});
  const int edge = EdgeWidth(exStyle);
  RECT client = Proper(
      {l.edges.left + edge, l.edges.top + edge, l.edges.right - edge, l.edges.bottom - edge});
  // Clamping to the client's size keeps the client from inverting: a client 10 wide with a 16-wide
  // bar gives a bar 10 wide and a client of width 0.
  const int vertical = (style & WS_VSCROLL) ? std::min(metrics::kScrollBar, Width(client)) : 0;
  const int horizontal = (style & WS_HSCROLL) ? std::min(metrics::kScrollBar, Height(client)) : 0;
  client.right -= vertical;
  client.bottom -= horizontal;
  // The vertical bar takes the strip the client just gave up; its height already excludes the
  // horizontal bar.
  if (vertical > 0) l.vscroll = {client.right, client.top, client.right + vertical, client.bottom};
  if (horizontal > 0)
    l.hscroll = {client.left, client.bottom, client.right, client.bottom + horizontal};
  if (vertical > 0 && horizontal > 0) {
    // The size box fills only the corner both bars leave, so it exists only when both bars do.
    l.sizeBox = {client.right, client.bottom, client.right + vertical, client.bottom + horizontal};
  }
  l.client = client;
  return l;
}

NonClientLayout LayOutNonClient(const Window& w) {
  return LayOutNonClient(Width(w.rect), Height(w.rect), w.style, w.exStyle, HasMenuBar(w),
                         ShowsCaptionIcon(w));
}

bool ShowsCaptionIcon(const Window& w) {
  if (!(w.style & WS_SYSMENU) || (w.exStyle & WS_EX_TOOLWINDOW)) return false;
  // A window without a dialog modal frame always shows the slot; one with that frame shows it only
  // when it holds an icon of either size.
  if (!(w.exStyle & WS_EX_DLGMODALFRAME)) return true;
  return w.icons[ICON_SMALL] != nullptr || w.icons[ICON_BIG] != nullptr;
}

}  // namespace user
