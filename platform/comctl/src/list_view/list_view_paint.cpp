// Painting with custom draw: the parent is asked before the paint (CDDS_PREPAINT), and,
// as its answers request, before and after each item and each sub-item. An answer of
// CDRF_SKIPDEFAULT leaves that part to the parent; the colours the parent puts into the
// record are used for the item's cells. Grid lines come last.
#include <algorithm>

#include "../control_text.h"
#include "../notify.h"
#include "list_view.h"
#include "list_view_layout.h"

namespace comctl {
namespace {

COLORREF Resolve(COLORREF color, int sysColor) {
  // CLR_DEFAULT stands for the given system colour; any other value is used as it is.
  return color == CLR_DEFAULT ? GetSysColor(sysColor) : color;
}

UINT Alignment(int format) {
  switch (format & LVCFMT_JUSTIFYMASK) {
    case LVCFMT_RIGHT:
      return DT_RIGHT;
    case LVCFMT_CENTER:
      return DT_CENTER;
    default:
      return DT_LEFT;
  }
}

bool Intersects(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

COLORREF ListView::BackColor() const {
  return Resolve(backColor_, COLOR_WINDOW);
}
COLORREF ListView::TextColor() const {
  return Resolve(textColor_, COLOR_WINDOWTEXT);
}
COLORREF ListView::TextBackColor() const {
  // The default text background falls back to the resolved control background.
  return textBackColor_ == CLR_DEFAULT ? BackColor() : textBackColor_;
}

void ListView::InvalidateItem(int item) {
  if (model_.ValidItem(item)) InvalidateRows(item, item + 1);
}

void ListView::InvalidateFrom(int item) {
  // An end of -1 means down to the bottom of the client area.
  InvalidateRows(item, -1);
}

void ListView::InvalidateRows(int first, int end) {
  const RECT client = ClientRect();
  const int header = HeaderHeight();
  // The row's top is taken relative to the top visible item. For example, with a 20-pixel header,
  // 18-pixel rows, top item 5 and first item 7, the top is 20 + 2 × 18 = 56.
  RECT rows{0, header + (first - topIndex_) * RowHeight(), 0, client.bottom};
  if (end >= 0) rows.bottom = std::min(rows.bottom, header + (end - topIndex_) * RowHeight());
  // Rows above the top item would land above or under the header, so the top is clamped to the
  // header's bottom edge.
  rows.top = std::max(rows.top, static_cast<LONG>(header));
  // The width covers the client area or the scrolled content, whichever reaches further right.
  rows.right = std::max(static_cast<int>(client.right), -scrollX_ + model_.TotalWidth());
  if (rows.top < rows.bottom) InvalidateRect(hwnd_, &rows, TRUE);
}

LRESULT ListView::CustomDraw(NMLVCUSTOMDRAW& draw, DWORD stage) {
  draw.nmcd.dwDrawStage = stage;
  // Stamps the stage into the shared record and returns the parent's answer, or 0 without a
  // parent.
  return SendNotify(hwnd_, NM_CUSTOMDRAW, &draw.nmcd.hdr);
}

void ListView::Paint(HDC dc, const RECT& update) {
  HGDIOBJ oldFont = SelectObject(dc, ControlFont(font_));
  NMLVCUSTOMDRAW draw{};
  draw.nmcd.hdc = dc;
  draw.nmcd.rc = ClientRect();
  draw.clrText = TextColor();
  draw.clrTextBk = TextBackColor();
  const LRESULT answer = CustomDraw(draw, CDDS_PREPAINT);
  if (!(answer & CDRF_SKIPDEFAULT)) {
    // One row past a page is included, so a partly visible last row is still drawn.
    const int last = std::min(model_.ItemCount(), topIndex_ + CountPerPage() + 1);
    for (int item = topIndex_; item < last; ++item) {
      // Only rows meeting the update region are drawn. Every item gets the answer from before the
      // paint, which decides whether it is asked about individually.
      if (Intersects(RowBounds(item), update)) DrawItem(dc, item, draw, static_cast<DWORD>(answer));
    }
    if (exStyle_ & LVS_EX_GRIDLINES) DrawGridLines(dc);
  }
  // The post-paint notice is sent even when the parent skipped the default painting, with the item
  // fields cleared.
  if (answer & CDRF_NOTIFYPOSTPAINT) {
    draw.nmcd.rc = ClientRect();
    draw.nmcd.dwItemSpec = 0;
    draw.nmcd.uItemState = 0;
    draw.iSubItem = 0;
    CustomDraw(draw, CDDS_POSTPAINT);
  }
  SelectObject(dc, oldFont);
}

void ListView::DrawItem(HDC dc, int item, NMLVCUSTOMDRAW& draw, DWORD paintAnswer) {
  if (!model_.ValidItem(item)) return;
  const ListItem& it = model_.Item(item);
  draw.nmcd.rc = RowBounds(item);
  draw.nmcd.dwItemSpec = static_cast<DWORD_PTR>(item);
  // The focus flag is reported only while the control itself has focus.
  draw.nmcd.uItemState = ((it.state & LVIS_SELECTED) ? CDIS_SELECTED : 0u) |
                         ((it.state & LVIS_FOCUSED) && focused_ ? CDIS_FOCUS : 0u);
  draw.nmcd.lItemlParam = it.lParam;
  draw.iSubItem = 0;
  draw.clrText = TextColor();
  draw.clrTextBk = TextBackColor();
  LRESULT itemAnswer = CDRF_DODEFAULT;
  if (paintAnswer & CDRF_NOTIFYITEMDRAW) {
    // The control font is selected again before each item notification, so every item starts in
    // that font.
    SelectObject(dc, ControlFont(font_));
    itemAnswer = CustomDraw(draw, CDDS_ITEMPREPAINT);
  }
  if (!(itemAnswer & CDRF_SKIPDEFAULT)) {
    // A list with no columns still draws one cell, the item text.
    const int columns = std::max(1, model_.ColumnCount());
    for (int column = 0; column < columns && model_.ValidItem(item); ++column) {
      // Each cell works on a copy, so colours a parent sets for one sub-item do not carry into the
      // next. Changes made at the item stage do reach every cell.
      NMLVCUSTOMDRAW cell = draw;
      cell.iSubItem = column;
      cell.nmcd.rc = ColumnCell(item, column);
      LRESULT cellAnswer = CDRF_DODEFAULT;
      if (itemAnswer & CDRF_NOTIFYSUBITEMDRAW)
        cellAnswer = CustomDraw(cell, CDDS_SUBITEM | CDDS_ITEMPREPAINT);
      // The item is checked again here and in the loop condition, as parent handlers may remove
      // items while cells are drawn.
      if (!(cellAnswer & CDRF_SKIPDEFAULT) && model_.ValidItem(item))
        DrawCell(dc, item, column, cell);
      if (cellAnswer & CDRF_NOTIFYPOSTPAINT) CustomDraw(cell, CDDS_SUBITEM | CDDS_ITEMPOSTPAINT);
    }
  }
  if (itemAnswer & CDRF_NOTIFYPOSTPAINT) {
    draw.iSubItem = 0;
    draw.nmcd.rc = RowBounds(item);
    CustomDraw(draw, CDDS_ITEMPOSTPAINT);
  }
}

void ListView::DrawCell(HDC dc, int item, int column, const NMLVCUSTOMDRAW& draw) {
  const ListItem& it = model_.Item(item);
  const DWORD style = static_cast<DWORD>(GetWindowLongW(hwnd_, GWL_STYLE));
  const bool showSelection =
      (it.state & LVIS_SELECTED) && (focused_ || (style & LVS_SHOWSELALWAYS));
  // Without LVS_EX_FULLROWSELECT only the first column is highlighted.
  const bool highlighted = showSelection && (column == 0 || (exStyle_ & LVS_EX_FULLROWSELECT));
  RECT cell = ColumnCell(item, column);
  // With no columns the cell and label stretch at least to the client's right edge.
  if (model_.ColumnCount() == 0) cell.right = std::max(cell.right, ClientRect().right);
  RECT label = column == 0 ? LabelRect(item) : cell;
  if (model_.ColumnCount() == 0) label.right = cell.right;
  COLORREF text = draw.clrText == CLR_DEFAULT ? TextColor() : draw.clrText;
  COLORREF back = draw.clrTextBk == CLR_DEFAULT ? TextBackColor() : draw.clrTextBk;
  // A background of CLR_NONE leaves the cell unfilled.
  if (back != CLR_NONE) FillSolid(dc, cell, back);
  if (highlighted) {
    text = GetSysColor(focused_ ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
    RECT band = (exStyle_ & LVS_EX_FULLROWSELECT) ? cell : label;
    // The band uses the highlight colour when focused and the button face colour otherwise, over
    // the whole cell with full-row select or only the label.
    FillSolid(dc, band, GetSysColor(focused_ ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
  }
  if (column == 0 && smallImages_ != nullptr && it.image >= 0) {
    const RECT icon = IconRect(item);
    int cx = 0;
    int cy = 0;
    ImageList_GetIconSize(smallImages_, &cx, &cy);
    const UINT look = ILD_TRANSPARENT | (highlighted && focused_ ? ILD_SELECTED : 0u);
    ImageList_Draw(smallImages_, it.image, dc, icon.left,
                   icon.top + (icon.bottom - icon.top - cy) / 2, look);
  }
  const int format =
      column == 0 || !model_.ValidColumn(column) ? LVCFMT_LEFT : model_.Column(column).format;
  RECT area{label.left + kCellPadding, label.top, label.right - kCellPadding, label.bottom};
  DrawLabel(dc, model_.Text(item, column), area,
            Alignment(format) | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX, text);
}

void ListView::DrawGridLines(HDC dc) {
  const RECT client = ClientRect();
  const int top = HeaderHeight();
  HBRUSH brush = GetSysColorBrush(COLOR_3DLIGHT);
  for (int column = 0; column < model_.ColumnCount(); ++column) {
    // Each vertical line sits on the last pixel of its column, one pixel left of the next column's
    // start, shifted by the horizontal scroll.
    const int x = -scrollX_ + model_.ColumnLeft(column + 1) - 1;
    const RECT line{x, top, x + 1, client.bottom};
    FillRect(dc, &line, brush);
  }
  const int right = std::min(static_cast<int>(client.right), -scrollX_ + model_.TotalWidth());
  // Horizontal lines run on each row's last pixel down to the client bottom, including below the
  // last item, and only as far right as the columns reach.
  for (int y = top + RowHeight() - 1; y < client.bottom; y += RowHeight()) {
    const RECT line{client.left, y, right, y + 1};
    FillRect(dc, &line, brush);
  }
}

}  // namespace comctl
