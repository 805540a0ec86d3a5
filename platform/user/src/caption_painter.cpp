/*
 * PaintCaptionBar draws a window's caption bar in a fixed order. First comes a horizontal gradient
 * between the two caption colours of the activation state, with its bottom row in the 3D-face
 * colour. Then come the icon placeholder, the text in the shared CaptionFont, and the close,
 * maximise and minimise buttons. Each part is skipped when its layout rectangle is empty. Every DC
 * setting changed for the text is restored afterwards.
 */
#include "caption_painter.h"

#include <winuser.h>

#include <algorithm>

#include "geometry.h"

namespace user {
namespace {

constexpr int kCaptionFontHeight = -12;  // 9 points at 96 dpi
constexpr int kIconSize = 16;
constexpr int kTextGap = 2;  // between the icon and the text

// TRIVERTEX channels are 16-bit, so the 8-bit value goes into the high byte: 0x80 becomes 0x8000.
COLOR16 Channel(BYTE value) {
  return static_cast<COLOR16>(value << 8);
}

void FillColour(HDC dc, const RECT& r, int colour) {
  FillRect(dc, &r, GetSysColorBrush(colour));
}

// The bar in the caption colours, lighter to the right as the classic look shades it.
void PaintBackground(HDC dc, const RECT& bar, bool active) {
  const COLORREF from = GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
  const COLORREF to =
      GetSysColor(active ? COLOR_GRADIENTACTIVECAPTION : COLOR_GRADIENTINACTIVECAPTION);
  TRIVERTEX ends[2] = {{bar.left, bar.top, Channel(GetRValue(from)), Channel(GetGValue(from)),
                        Channel(GetBValue(from)), 0},
                       {bar.right, bar.bottom, Channel(GetRValue(to)), Channel(GetGValue(to)),
                        Channel(GetBValue(to)), 0}};
  // One rectangle from vertex 0, the top-left corner, to vertex 1, the bottom-right corner;
  // GRADIENT_FILL_RECT_H blends from left to right.
  GRADIENT_RECT mesh{0, 1};
  GradientFill(dc, ends, 2, &mesh, 1, GRADIENT_FILL_RECT_H);
}

// Icons carry no pixels on this desktop: the slot shows a small window, the picture that
// stands for any program's icon.
void PaintIcon(HDC dc, const RECT& slot) {
  // At most 16 pixels, with at least a 1-pixel margin on each side; nothing is drawn below 4.
  // Example: an 18x18 slot gives size 16 and x = slot.left + 1.
  const int size = std::min({kIconSize, Width(slot) - 2, Height(slot) - 2});
  if (size < 4) return;
  const int x = slot.left + (Width(slot) - size) / 2;
  const int y = slot.top + (Height(slot) - size) / 2;
  // For size 16, the outline spans rows y+1 to y+14, the highlight strip rows y+2 to y+4, and the
  // window-coloured body rows y+5 to y+13.
  const RECT outline{x, y + 1, x + size, y + size - 1};
  FrameRect(dc, &outline, GetSysColorBrush(COLOR_3DDKSHADOW));
  FillColour(dc, {x + 1, y + 2, x + size - 1, y + 5}, COLOR_HIGHLIGHT);
  FillColour(dc, {x + 1, y + 5, x + size - 1, y + size - 2}, COLOR_WINDOW);
}

void PaintText(HDC dc, const FrameState& frame) {
  if (frame.text.empty() || IsRectEmpty(&frame.layout.text)) return;
  RECT r = frame.layout.text;
  // With an icon present, the text starts kTextGap pixels to the right of the icon slot.
  if (!IsRectEmpty(&frame.layout.icon)) r.left += kTextGap;
  const HGDIOBJ oldFont = SelectObject(dc, CaptionFont());
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  const COLORREF oldColour =
      SetTextColor(dc, GetSysColor(frame.active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
  DrawTextW(dc, frame.text.c_str(), static_cast<int>(frame.text.size()), &r,
            DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX | DT_END_ELLIPSIS);
  SetTextColor(dc, oldColour);
  SetBkMode(dc, oldMode);
  SelectObject(dc, oldFont);
}

enum class Glyph { Close, Maximize, Restore, Minimize };

// A window outline with the thick top edge of a caption.
void PaintBox(HDC dc, const RECT& box, HBRUSH ink) {
  FrameRect(dc, &box, ink);
  const RECT top{box.left, box.top + 1, box.right, box.top + 2};
  FillRect(dc, &top, ink);
}

// The picture of a caption button, centred in `button`.
void PaintGlyph(HDC dc, const RECT& button, Glyph glyph, bool enabled) {
  // The glyph is 8 pixels smaller than the button's shorter side. Example: an 18x14 button gives
  // size 6, at x = left + 6 and y = top + 4.
  const int size = std::min(Width(button), Height(button)) - 8;
  if (size < 4) return;
  const int x = button.left + (Width(button) - size) / 2;
  const int y = button.top + (Height(button) - size) / 2;
  const HBRUSH ink = GetSysColorBrush(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
  switch (glyph) {
    case Glyph::Close:
      // Each row i puts a 2-pixel dot on both diagonals, so the two strokes cross in the middle
      // and form an X that is size rows tall.
      for (int i = 0; i < size; ++i) {
        const RECT down{x + i, y + i, x + i + 2, y + i + 1};
        const RECT up{x + size - 1 - i, y + i, x + size + 1 - i, y + i + 1};
        FillRect(dc, &down, ink);
        FillRect(dc, &up, ink);
      }
      break;
    case Glyph::Maximize:
      PaintBox(dc, {x, y, x + size + 1, y + size}, ink);
      break;
    case Glyph::Restore: {
      // The back box is shifted step pixels right and the front box step pixels down. The front is
      // filled with the face colour before its outline so it hides the overlapping part of the
      // back box; that is why the back box is drawn first.
      const int step = size / 3;
      PaintBox(dc, {x + step, y, x + size + 1, y + size - step}, ink);
      const RECT front{x, y + step, x + size + 1 - step, y + size};
      FillRect(dc, &front, GetSysColorBrush(COLOR_3DFACE));
      PaintBox(dc, front, ink);
      break;
    }
    case Glyph::Minimize: {
      // A 2-pixel-high bar along the bottom of the glyph area, size - 2 pixels wide.
      const RECT bar{x, y + size - 2, x + size - 2, y + size};
      FillRect(dc, &bar, ink);
      break;
    }
  }
}

void PaintButton(HDC dc, const RECT& button, Glyph glyph, bool enabled) {
  if (IsRectEmpty(&button)) return;
  RECT face = button;
  // The face gets a raised edge with its middle filled, and the glyph is then centred in the full
  // button rectangle.
  DrawEdge(dc, &face, EDGE_RAISED, BF_RECT | BF_MIDDLE);
  PaintGlyph(dc, button, glyph, enabled);
}

}  // namespace

HFONT CaptionFont() {
  static const HFONT font = CreateFontW(kCaptionFontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                        DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                        DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, u"Segoe UI");
  return font;
}

void PaintCaptionBar(HDC dc, const FrameState& frame) {
  const NonClientLayout& l = frame.layout;
  if (IsRectEmpty(&l.caption)) return;
  RECT bar = l.caption;
  // The bottom row of the caption is kept out of the gradient and filled with the face colour on
  // the next line.
  --bar.bottom;
  PaintBackground(dc, bar, frame.active);
  FillColour(dc, {l.caption.left, bar.bottom, l.caption.right, l.caption.bottom}, COLOR_3DFACE);
  // The icon slot loses its bottom row as well, matching the shortened bar.
  if (!IsRectEmpty(&l.icon))
    PaintIcon(dc, {l.icon.left, l.icon.top, l.icon.right, l.icon.bottom - 1});
  PaintText(dc, frame);
  PaintButton(dc, l.close, Glyph::Close, frame.closeEnabled);
  // A zoomed window shows the restore glyph. Each box button is enabled by its style bit, while
  // the close button follows frame.closeEnabled.
  PaintButton(dc, l.maximize, frame.zoomed ? Glyph::Restore : Glyph::Maximize,
              (frame.style & WS_MAXIMIZEBOX) != 0);
  PaintButton(dc, l.minimize, Glyph::Minimize, (frame.style & WS_MINIMIZEBOX) != 0);
}

}  // namespace user
