// Draws one cell of the editable list: its background, its text and, for check-box
// cells, the box and the tick.
#pragma once

#include <afxwin.h>

namespace listctrl {

class CellPainter {
 public:
  // The outline of the box and the tick.
  static constexpr COLORREF kBoxColour = RGB(55, 55, 55);

  CellPainter(CDC& dc, COLORREF text, COLORREF background)
      : dc_(dc), text_(text), background_(background) {}

  // Fills the cell and draws `text` from the top of the cell narrowed by 3 px on the left,
  // aligned by `alignment` (DT_LEFT, DT_CENTER or DT_RIGHT).
  void DrawTextCell(const CRect& cell, const CString& text, UINT alignment) const;
  // The box, the tick when `checked`, and the text left-aligned to the right of the box.
  // The strips around the box keep what was there.
  void DrawCheckBoxCell(const CRect& cell, const CString& text, bool checked) const;

 private:
  void DrawTick(const CRect& box) const;
  // One text-drawing call in the text colour; line breaks in the text break the line.
  void DrawPlainText(const CString& text, CRect rect, UINT alignment) const;

  CDC& dc_;
  COLORREF text_;
  COLORREF background_;
};

}  // namespace listctrl
