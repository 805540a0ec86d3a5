// The plain look of buttons: a raised face for push buttons, a box or a round mark beside
// the text for check boxes and radio buttons, a framed area with a title for group boxes.
#include <algorithm>

#include "button.h"

namespace user {
namespace {

constexpr int kMarkSize = 13;  // the box of a check box, the circle of a radio button
constexpr int kMarkGap = 4;    // between the mark and the text

// BS_PUSHLIKE makes a check box or radio button draw as a push button, with its check shown as the
// pushed state in PaintPush; a group box keeps its frame.
bool IsPush(const ButtonLook& look) {
  if (look.kind == BS_PUSHBUTTON || look.kind == BS_DEFPUSHBUTTON || look.kind == BS_PUSHBOX)
    return true;
  return (look.style & BS_PUSHLIKE) && look.kind != BS_GROUPBOX;
}

bool IsRadio(UINT kind) {
  return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON;
}

// DrawTextW flags for the text of a button, from its alignment styles.
UINT TextFormat(const ButtonLook& look, bool push) {
  // Without BS_MULTILINE the text stays on one line; with it, DrawTextW wraps at word breaks
  // inside the area.
  UINT format = (look.style & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE;
  // BS_CENTER is BS_LEFT | BS_RIGHT, so this mask yields one of four values; with neither bit set,
  // push buttons centre their text and every other kind aligns it left.
  switch (look.style & BS_CENTER) {
    case BS_LEFT:
      format |= DT_LEFT;
      break;
    case BS_RIGHT:
      format |= DT_RIGHT;
      break;
    case BS_CENTER:
      format |= DT_CENTER;
      break;
    default:
      format |= push ? DT_CENTER : DT_LEFT;
      break;
  }
  return format;
}

// Where text of this format lies in `area`, vertically placed as the style says.
RECT PlaceText(HDC dc, const std::u16string& text, RECT area, UINT format, DWORD style) {
  // DT_CALCRECT only measures: the copy's right and bottom are set to fit the text, and nothing is
  // drawn.
  RECT measured = area;
  DrawTextW(dc, text.c_str(), -1, &measured, format | DT_CALCRECT);
  const int height = measured.bottom - measured.top;
  const int width = measured.right - measured.left;
  // Centred is the default and also what BS_VCENTER (BS_TOP | BS_BOTTOM) gives: an area from 0 to
  // 20 and a 13-pixel line give a top of 3.
  int top = area.top + (area.bottom - area.top - height) / 2;
  if ((style & BS_VCENTER) == BS_TOP) top = area.top;
  if ((style & BS_VCENTER) == BS_BOTTOM) top = area.bottom - height;
  int left = area.left;
  // The horizontal placement follows the format from TextFormat, so the result is the exact box
  // that DrawText writes into and that the focus rectangle surrounds.
  if (format & DT_CENTER) left = area.left + (area.right - area.left - width) / 2;
  if (format & DT_RIGHT) left = area.right - width;
  return RECT{left, top, left + width, top + height};
}

void DrawText(HDC dc, const std::u16string& text, const RECT& at, UINT format, bool enabled,
              COLORREF colour) {
  SetBkMode(dc, TRANSPARENT);
  RECT r = at;
  // Disabled text is embossed: a highlight copy one pixel down and right, then the grey text at
  // the original place; the caller's colour is used only when enabled.
  if (!enabled) {
    SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
    OffsetRect(&r, 1, 1);
    DrawTextW(dc, text.c_str(), -1, &r, format | DT_NOCLIP);
    OffsetRect(&r, -1, -1);
    colour = GetSysColor(COLOR_GRAYTEXT);
  }
  SetTextColor(dc, colour);
  DrawTextW(dc, text.c_str(), -1, &r, format | DT_NOCLIP);
}

// Draws the bitmap at its own size, centred in `area`, through a memory DC; a handle GetObjectW
// cannot read draws nothing, and the old selection is restored before DeleteDC.
void DrawBitmapAt(HDC dc, HBITMAP bitmap, const RECT& area) {
  BITMAP info{};
  if (GetObjectW(bitmap, sizeof(info), &info) == 0) return;
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(memory, bitmap);
  const int x = area.left + (area.right - area.left - info.bmWidth) / 2;
  const int y = area.top + (area.bottom - area.top - info.bmHeight) / 2;
  BitBlt(dc, x, y, info.bmWidth, info.bmHeight, memory, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  DeleteDC(memory);
}

// The text or the picture of a button inside `area`; the focus around it when focused.
void DrawContent(HDC dc, const ButtonLook& look, const std::u16string& text, RECT area, bool push,
                 COLORREF colour) {
  // A picture is drawn only when an image is stored and its type is IMAGE_BITMAP; otherwise the
  // text is drawn, even with BS_BITMAP or BS_ICON set.
  if ((look.style & (BS_BITMAP | BS_ICON)) && look.image != nullptr &&
      look.imageType == IMAGE_BITMAP) {
    DrawBitmapAt(dc, static_cast<HBITMAP>(look.image), area);
    return;
  }
  if (text.empty()) return;
  const UINT format = TextFormat(look, push);
  const RECT at = PlaceText(dc, text, area, format, look.style);
  DrawText(dc, text, at, format, look.enabled, colour);
  // Push buttons get their focus rectangle around the inset face in PaintPush; the others get it
  // one pixel around the text itself.
  if (look.focused && !push) {
    RECT focus = at;
    InflateRect(&focus, 1, 1);
    PaintFocusRect(dc, focus);
  }
}

void PaintPush(HDC dc, RECT r, const ButtonLook& look, const std::u16string& text) {
  // A checked push-like check box or radio button stays drawn down, like a held push button.
  const bool down = look.pushed || ((look.style & BS_PUSHLIKE) && look.check == BST_CHECKED);
  FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
  // The default push button gets an extra one-pixel frame, and everything inside moves in by one.
  if (look.kind == BS_DEFPUSHBUTTON) {
    FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
    InflateRect(&r, -1, -1);
  }
  // Down is a flat shadow frame; up is two bevels, outer highlight over dark shadow and inner
  // light over shadow, giving the raised face.
  if (down) {
    FrameRect(dc, &r, GetSysColorBrush(COLOR_BTNSHADOW));
  } else {
    PaintEdge(dc, r, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW);
    RECT inner = r;
    InflateRect(&inner, -1, -1);
    PaintEdge(dc, inner, COLOR_3DLIGHT, COLOR_BTNSHADOW);
  }
  RECT content = r;
  InflateRect(&content, -3, -3);
  // The content moves one pixel down and right while down, so it seems to sink with the face.
  if (down) OffsetRect(&content, 1, 1);
  DrawContent(dc, look, text, content, true, GetSysColor(COLOR_BTNTEXT));
  if (look.focused) {
    RECT focus = r;
    InflateRect(&focus, -3, -3);
    PaintFocusRect(dc, focus);
  }
}

void PaintCheckMark(HDC dc, const RECT& box, COLORREF colour) {
  // A two-pixel pen draws the tick as two strokes; it is deselected before it is deleted.
  HPEN pen = CreatePen(PS_SOLID, 2, colour);
  HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, box.left + 3, box.top + 6, nullptr);
  LineTo(dc, box.left + 5, box.top + 9);
  LineTo(dc, box.left + 10, box.top + 3);
  SelectObject(dc, old);
  DeleteObject(pen);
}

// A circle as the outline of a 13-pixel square, filled with `fill`.
void PaintRadioMark(HDC dc, const RECT& box, const ButtonLook& look) {
  // Each row gives the first and the past-the-end column of the outline in that row; every row is
  // filled with the shadow brush, then all but the first and last are refilled one pixel in from
  // each end, leaving only the outline in shadow.
  static constexpr int kRows[kMarkSize][2] = {{4, 9},  {2, 11}, {1, 12}, {1, 12}, {0, 13},
                                              {0, 13}, {0, 13}, {0, 13}, {0, 13}, {1, 12},
                                              {1, 12}, {2, 11}, {4, 9}};
  const HBRUSH outline = GetSysColorBrush(COLOR_BTNSHADOW);
  const HBRUSH fill = GetSysColorBrush(look.pushed || !look.enabled ? COLOR_BTNFACE : COLOR_WINDOW);
  for (int row = 0; row < kMarkSize; ++row) {
    const RECT line{box.left + kRows[row][0], box.top + row, box.left + kRows[row][1],
                    box.top + row + 1};
    FillRect(dc, &line, outline);
    if (row == 0 || row == kMarkSize - 1) continue;
    const RECT inside{line.left + 1, line.top, line.right - 1, line.bottom};
    FillRect(dc, &inside, fill);
  }
  // Only BST_CHECKED gets the dot; an indeterminate radio button looks unchecked.
  if (look.check == BST_CHECKED) {
    const RECT dot{box.left + 4, box.top + 4, box.left + 9, box.top + 9};
    FillRect(dc, &dot, GetSysColorBrush(look.enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
  }
}

void PaintCheckBox(HDC dc, const RECT& box, const ButtonLook& look) {
  // An indeterminate box is greyed like a pressed or disabled one; any state but unchecked gets a
  // tick, grey unless enabled and fully checked.
  const bool grey = look.pushed || !look.enabled || look.check == BST_INDETERMINATE;
  FillRect(dc, &box, GetSysColorBrush(grey ? COLOR_BTNFACE : COLOR_WINDOW));
  FrameRect(dc, &box, GetSysColorBrush(COLOR_BTNSHADOW));
  if (look.check != BST_UNCHECKED) {
    PaintCheckMark(
        dc, box,
        GetSysColor(look.enabled && look.check == BST_CHECKED ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
  }
}

void PaintMarked(HDC dc, const RECT& r, const ButtonLook& look, const std::u16string& text,
                 HBRUSH brush) {
  // Without a brush from the parent the background is left as it is.
  if (brush != nullptr) FillRect(dc, &r, brush);
  // BS_LEFTTEXT puts the text on the left, so the mark moves to the right edge.
  const bool markRight = (look.style & BS_LEFTTEXT) != 0;
  // The mark is centred vertically: a 20-pixel client area gives a top of (20 - 13) / 2 = 3.
  const int top = r.top + (r.bottom - r.top - kMarkSize) / 2;
  const int left = markRight ? r.right - kMarkSize : r.left;
  const RECT box{left, top, left + kMarkSize, top + kMarkSize};
  if (IsRadio(look.kind)) {
    PaintRadioMark(dc, box, look);
  } else {
    PaintCheckBox(dc, box, look);
  }
  // The text area loses the mark and the gap on the mark's side: 13 + 4 = 17 pixels.
  RECT content = r;
  if (markRight) {
    content.right -= kMarkSize + kMarkGap;
  } else {
    content.left += kMarkSize + kMarkGap;
  }
  // The text takes the DC's current text colour, not a system colour.
  DrawContent(dc, look, text, content, false, GetTextColor(dc));
}

void PaintGroupBox(HDC dc, const RECT& r, const ButtonLook& look, const std::u16string& text,
                   HBRUSH brush) {
  const int textHeight = LineHeight(dc);
  // The frame's top edge runs through the middle of the title line, and the title is drawn over it
  // 8 pixels in from each side.
  RECT frame{r.left, r.top + textHeight / 2, r.right, r.bottom};
  // Two edges in swapped colours, one pixel apart, give an etched line.
  PaintEdge(dc, frame, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
  InflateRect(&frame, -1, -1);
  PaintEdge(dc, frame, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
  if (text.empty()) return;
  RECT title{r.left + 8, r.top, r.right - 8, r.top + textHeight};
  // A group box title is always single-line, even with BS_MULTILINE.
  const UINT format = TextFormat(look, false) | DT_SINGLELINE;
  // The measured title plus 2 pixels each side, kept within the title area, is cleared with the
  // parent's brush to cut the frame line behind the text; without a brush the line shows through.
  RECT measured = title;
  DrawTextW(dc, text.c_str(), -1, &measured, format | DT_CALCRECT);
  measured.right = std::min(measured.right + 2, title.right);
  measured.left -= 2;
  measured.bottom = title.bottom;
  if (brush != nullptr) FillRect(dc, &measured, brush);
  DrawText(dc, text, title, format, look.enabled, GetTextColor(dc));
}

}  // namespace

void PaintButton(HDC dc, const RECT& client, const ButtonLook& look, const std::u16string& text,
                 HBRUSH brush) {
  // Group boxes are tested first, so BS_PUSHLIKE never makes one a push button; push buttons fill
  // their own face and never use `brush`.
  if (look.kind == BS_GROUPBOX) {
    PaintGroupBox(dc, client, look, text, brush);
  } else if (IsPush(look)) {
    PaintPush(dc, client, look, text);
  } else {
    PaintMarked(dc, client, look, text, brush);
  }
}

}  // namespace user
