/*
 * Paints one list cell through a borrowed device context. Text cells are filled and then get their
 * text. Check-box cells get a filled text strip, a window-coloured box with a dark outline, a tick
 * when checked, and then the text. Each pen, brush, text colour and background mode it changes is
 * put back afterwards.
 */
#include "cell_painter.h"

#include "listctrl/check_box_geometry.h"

namespace listctrl {

void CellPainter::DrawTextCell(const CRect& cell, const CString& text, UINT alignment) const {
  dc_.FillSolidRect(&cell, background_);
  CRect textRect = cell;
  textRect.left += 3;
  DrawPlainText(text, textRect, alignment);
}

void CellPainter::DrawCheckBoxCell(const CRect& cell, const CString& text, bool checked) const {
  const CRect box = ListCtrlEx::DrawnCheckBox(cell);
  CRect textRect = cell;
  textRect.left = box.right + 3;
  dc_.FillSolidRect(&textRect, background_);
  dc_.FillSolidRect(&box, ::GetSysColor(COLOR_WINDOW));

  CPen pen(PS_SOLID, 1, kBoxColour);
  CPen* oldPen = dc_.SelectObject(&pen);
  // The null brush makes Rectangle draw only the outline, so the window-coloured fill stays inside
  // it.
  HGDIOBJ oldBrush = dc_.SelectObject(::GetStockObject(NULL_BRUSH));
  dc_.Rectangle(&box);
  if (checked) DrawTick(box);
  // The old brush and pen are selected back in, so the device context leaves as it came.
  dc_.SelectObject(oldBrush);
  dc_.SelectObject(oldPen);

  DrawPlainText(text, textRect, DT_LEFT);
}

// Seven strokes of 3 px: four stepping down to the left from the tick's right end, then
// three stepping up to the left.
void CellPainter::DrawTick(const CRect& box) const {
  // Example: a 20 px cell gives a 16 px box, so w is 4 and the first stroke starts at (left + 12,
  // top + 4).
  const int w = (box.right - box.left) / 4;
  int x = box.left + 3 * w;
  int y = box.top + w;
  for (int stroke = 0; stroke < 4; ++stroke, --x, ++y) {
    dc_.MoveTo(x, y);
    dc_.LineTo(x, y + 3);
  }
  for (int stroke = 0; stroke < 3; ++stroke, --x, --y) {
    dc_.MoveTo(x, y);
    dc_.LineTo(x, y + 3);
  }
}

void CellPainter::DrawPlainText(const CString& text, CRect rect, UINT alignment) const {
  const COLORREF oldColour = dc_.SetTextColor(text_);
  const int oldMode = dc_.SetBkMode(TRANSPARENT);
  dc_.DrawText(text, &rect, alignment);
  dc_.SetBkMode(oldMode);
  dc_.SetTextColor(oldColour);
}

}  // namespace listctrl
