// Where rows, cells, icons and labels lie, hit testing, scrolling and the header's place.
// Rows start below the header; scrolling is by whole rows vertically and by pixels
// horizontally.
#include <algorithm>

#include "../control_text.h"
#include "list_view.h"
#include "list_view_layout.h"

namespace comctl {
namespace {

bool Contains(const RECT& r, POINT p) {
  // The test is half-open: points on the right or bottom edge are outside.
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

int IconWidth(HIMAGELIST images) {
  int cx = 0;
  int cy = 0;
  // With no image list, or a failed query, the width is 0 and no icon space is reserved.
  return ImageList_GetIconSize(images, &cx, &cy) ? cx : 0;
}

int IconHeight(HIMAGELIST images) {
  int cx = 0;
  int cy = 0;
  return ImageList_GetIconSize(images, &cx, &cy) ? cy : 0;
}

}  // namespace

int ListView::HeaderHeight() const {
  const DWORD style = static_cast<DWORD>(GetWindowLongW(hwnd_, GWL_STYLE));
  // A header shows only in report view without LVS_NOCOLUMNHEADER, and it is 8 pixels taller than
  // a text line.
  if ((style & LVS_TYPEMASK) != LVS_REPORT || (style & LVS_NOCOLUMNHEADER)) return 0;
  return lineHeight_ + 8;
}

void ListView::UpdateMetrics() {
  lineHeight_ = LineHeight(ControlFont(font_));
  // A row is as tall as the taller of a text line and a small icon, plus padding above and below.
  // With a 13-pixel line and 16-pixel icons, a row is 16 + 2 * kRowPadding.
  rowHeight_ = std::max(lineHeight_, IconHeight(smallImages_)) + 2 * kRowPadding;
}

RECT ListView::ClientRect() const {
  RECT client;
  GetClientRect(hwnd_, &client);
  return client;
}

int ListView::CountPerPage() const {
  const RECT client = ClientRect();
  // Only whole rows count. A client 200 tall with a 24-pixel header and 20-pixel rows holds (200 -
  // 24) / 20 = 8.
  return std::max(0, (client.bottom - HeaderHeight()) / RowHeight());
}

int ListView::RowAt(int y) const {
  const int top = HeaderHeight();
  if (y < top) return -1;
  // The result can be past the last item, so callers check ValidItem. With header 24, row 20 and
  // topIndex_ 5, y = 70 gives 5 + 46 / 20 = 7.
  return topIndex_ + (y - top) / RowHeight();
}

RECT ListView::RowBounds(int item) const {
  // Rows above topIndex_ get negative tops. A row spans every column and moves left by scrollX_.
  const int top = HeaderHeight() + (item - topIndex_) * RowHeight();
  const int left = -scrollX_;
  return RECT{left, top, left + model_.TotalWidth(), top + RowHeight()};
}

RECT ListView::ColumnCell(int item, int column) const {
  RECT row = RowBounds(item);
  // A column past the end starts at the row's right edge and has zero width.
  const int left = row.left + model_.ColumnLeft(column);
  const int width = model_.ValidColumn(column) ? model_.Column(column).width : 0;
  return RECT{left, row.top, left + width, row.bottom};
}

RECT ListView::IconRect(int item) const {
  RECT cell = ColumnCell(item, 0);
  // Indent is counted in small-icon widths, so without small images it takes no room.
  const int indent = model_.Item(item).indent * IconWidth(smallImages_);
  // Both edges are clamped to the cell, so a narrow first column gives an empty icon rectangle.
  const int left =
      std::min(cell.left + indent + (smallImages_ != nullptr ? kIconMargin : 0), cell.right);
  const int right = std::min(left + IconWidth(smallImages_), cell.right);
  return RECT{left, cell.top, right, cell.bottom};
}

RECT ListView::LabelRect(int item) const {
  RECT cell = ColumnCell(item, 0);
  // The label runs from the icon's right edge to the end of column 0.
  return RECT{IconRect(item).right, cell.top, cell.right, cell.bottom};
}

bool ListView::ItemRect(int item, int code, RECT& out) const {
  if (!model_.ValidItem(item)) return false;
  switch (code) {
    case LVIR_BOUNDS:
      out = RowBounds(item);
      return true;
    case LVIR_ICON:
      out = IconRect(item);
      return true;
    case LVIR_LABEL:
      out = LabelRect(item);
      return true;
    case LVIR_SELECTBOUNDS:
      // With full-row select the whole row is selectable; otherwise only the icon and label of
      // column 0 are.
      if (exStyle_ & LVS_EX_FULLROWSELECT) {
        out = RowBounds(item);
      } else {
        out = IconRect(item);
        out.right = LabelRect(item).right;
      }
      return true;
    default:
      return false;
  }
}

// Sub-item 0 with LVIR_BOUNDS is the whole row, as on Windows; callers that want the first
// column alone cut it at the second column's left edge.
bool ListView::SubItemRect(int item, int subItem, int code, RECT& out) const {
  if (!model_.ValidItem(item) || subItem < 0) return false;
  if (subItem == 0) return ItemRect(item, code, out);
  if (!model_.ValidColumn(subItem)) return false;
  const RECT cell = ColumnCell(item, subItem);
  switch (code) {
    case LVIR_BOUNDS:
    case LVIR_LABEL:
    case LVIR_SELECTBOUNDS:
      out = cell;
      return true;
    case LVIR_ICON:
      // Sub-items have a zero-width icon at the left of their cell.
      out = RECT{cell.left, cell.top, cell.left, cell.bottom};
      return true;
    default:
      return false;
  }
}

int ListView::HitTest(LVHITTESTINFO& info, bool subItems) const {
  const RECT client = ClientRect();
  const POINT p = info.pt;
  info.flags = 0;
  info.iItem = -1;
  // iSubItem is written only when sub-items are asked for.
  if (subItems) info.iSubItem = -1;
  if (p.y < client.top) info.flags |= LVHT_ABOVE;
  if (p.y >= client.bottom) info.flags |= LVHT_BELOW;
  if (p.x < client.left) info.flags |= LVHT_TOLEFT;
  if (p.x >= client.right) info.flags |= LVHT_TORIGHT;
  // A point outside the client gets only direction flags and no item.
  if (info.flags != 0) return -1;
  info.flags = LVHT_NOWHERE;
  const int row = RowAt(p.y);
  // Points on the header or below the last row stay LVHT_NOWHERE.
  if (!model_.ValidItem(row)) return -1;
  if (subItems) {
    // The first column that contains the point wins. A point right of the last column finds none
    // and returns -1.
    for (int c = 0; c < model_.ColumnCount(); ++c) {
      if (!Contains(ColumnCell(row, c), p)) continue;
      info.iItem = row;
      info.iSubItem = c;
      info.flags = c == 0 && Contains(IconRect(row), p) ? LVHT_ONITEMICON : LVHT_ONITEMLABEL;
      return row;
    }
    return -1;
  }
  if (Contains(IconRect(row), p)) {
    info.flags = LVHT_ONITEMICON;
  } else if (Contains(LabelRect(row), p) ||
             ((exStyle_ & LVS_EX_FULLROWSELECT) && Contains(RowBounds(row), p))) {
    info.flags = LVHT_ONITEMLABEL;
  } else {
    return -1;
  }
  info.iItem = row;
  return row;
}

bool ListView::EnsureVisible(int item, bool partialOk) {
  if (!model_.ValidItem(item)) return false;
  // The page is at least 1, so a client too small for any row still scrolls to the item.
  const int page = std::max(1, CountPerPage());
  int top = topIndex_;
  if (item < top) {
    top = item;
  } else if (item >= top + page) {
    const RECT row = RowBounds(item);
    const bool partlyShown = row.top < ClientRect().bottom;
    // An item below the page goes on the last whole row: with a page of 10, item 25 gives top 16.
    // With partialOk, a row whose top is already inside the client leaves the top unchanged.
    if (!(partialOk && partlyShown)) top = item - page + 1;
  }
  ScrollTo(top, scrollX_);
  return true;
}

void ListView::ScrollTo(int topIndex, int scrollX) {
  // The top is bounded so the last page is full: 50 items at 8 per page allow a top of at most 42.
  const int maxTop = std::max(0, model_.ItemCount() - CountPerPage());
  const int maxX = std::max(0, model_.TotalWidth() - (ClientRect().right - ClientRect().left));
  topIndex = std::clamp(topIndex, 0, maxTop);
  scrollX = std::clamp(scrollX, 0, maxX);
  // An unchanged position causes no relayout and no repaint.
  if (topIndex == topIndex_ && scrollX == scrollX_) return;
  topIndex_ = topIndex;
  scrollX_ = scrollX;
  // The header is moved so it follows the horizontal scroll.
  PlaceHeader();
  UpdateScrollBars();
  InvalidateRect(hwnd_, nullptr, TRUE);
}

void ListView::OnScroll(int bar, UINT code) {
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
  GetScrollInfo(hwnd_, bar, &info);
  // Vertical steps are rows and horizontal steps are 20 pixels. A horizontal page is the client
  // width.
  const int line = bar == SB_VERT ? 1 : 20;
  const int page = bar == SB_VERT ? std::max(1, CountPerPage())
                                  : std::max(1, ClientRect().right - ClientRect().left);
  int pos = bar == SB_VERT ? topIndex_ : scrollX_;
  switch (code) {
    case SB_LINEUP:
      pos -= line;
      break;
    case SB_LINEDOWN:
      pos += line;
      break;
    case SB_PAGEUP:
      pos -= page;
      break;
    case SB_PAGEDOWN:
      pos += page;
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      // The track position is in the same units as the ranges UpdateScrollBars sets: rows
      // vertically and pixels horizontally.
      pos = info.nTrackPos;
      break;
    case SB_TOP:
      pos = 0;
      break;
    case SB_BOTTOM:
      // These values overshoot on purpose; ScrollTo clamps them to the last position.
      pos = bar == SB_VERT ? model_.ItemCount() : model_.TotalWidth();
      break;
    default:
      return;
  }
  if (bar == SB_VERT) {
    ScrollTo(pos, scrollX_);
  } else {
    ScrollTo(topIndex_, pos);
  }
}

void ListView::PlaceHeader() {
  if (header_ == nullptr) return;
  const int height = HeaderHeight();
  if (height == 0) {
    ShowWindow(header_, SW_HIDE);
    return;
  }
  const RECT client = ClientRect();
  // The header is at least as wide as the client plus the scroll offset, so after it moves left by
  // scrollX_ it still covers the visible width.
  const int width = std::max(client.right + scrollX_, model_.TotalWidth());
  SetWindowPos(header_, nullptr, -scrollX_, 0, width, height,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void ListView::UpdateScrollBars() {
  // Changing the frame below sends WM_SIZE, which comes back here through UpdateLayout; the flag
  // stops that recursion.
  if (updatingBars_) return;
  updatingBars_ = true;
  const DWORD style = static_cast<DWORD>(GetWindowLongW(hwnd_, GWL_STYLE));
  if (!(style & LVS_NOSCROLL)) {
    // A bar narrows the client area and may call for the other one: two rounds.
    for (int round = 0; round < 2; ++round) {
      const DWORD now = static_cast<DWORD>(GetWindowLongW(hwnd_, GWL_STYLE));
      const RECT client = ClientRect();
      DWORD wanted = now & ~static_cast<DWORD>(WS_VSCROLL | WS_HSCROLL);
      if (model_.ItemCount() > CountPerPage()) wanted |= WS_VSCROLL;
      if (model_.TotalWidth() > client.right - client.left) {
        wanted |= WS_HSCROLL;
      }
      // Once the styles are stable, no second round is needed.
      if (wanted == now) break;
      SetWindowLongW(hwnd_, GWL_STYLE, static_cast<LONG>(wanted));
      SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0,
                   SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
  // After items or size change the position is clamped again, without the repaint that ScrollTo
  // would do.
  const int maxTop = std::max(0, model_.ItemCount() - CountPerPage());
  topIndex_ = std::clamp(topIndex_, 0, maxTop);
  const RECT client = ClientRect();
  scrollX_ = std::clamp(
      scrollX_, 0, std::max(0, model_.TotalWidth() - static_cast<int>(client.right - client.left)));
  // With a range of 0 to count - 1 and a page of CountPerPage rows, the thumb's top position is
  // count - page, which matches the clamp above.
  SCROLLINFO vertical{sizeof(SCROLLINFO),
                      SIF_RANGE | SIF_PAGE | SIF_POS,
                      0,
                      std::max(0, model_.ItemCount() - 1),
                      static_cast<UINT>(CountPerPage()),
                      topIndex_,
                      0};
  SetScrollInfo(hwnd_, SB_VERT, &vertical, TRUE);
  SCROLLINFO horizontal{
      sizeof(SCROLLINFO),
      SIF_RANGE | SIF_PAGE | SIF_POS,
      0,
      std::max(0, model_.TotalWidth() - 1),
      static_cast<UINT>(std::max(0, static_cast<int>(client.right - client.left))),
      scrollX_,
      0};
  SetScrollInfo(hwnd_, SB_HORZ, &horizontal, TRUE);
  updatingBars_ = false;
}

void ListView::UpdateLayout() {
  UpdateScrollBars();
  PlaceHeader();
}

int ListView::AutoWidth(int column, bool useHeader) const {
  // The width comes from the widest text of the column among all items, plus padding. Column 0
  // also gets icon space.
  const TextMeasure measure(font_);
  int width = 0;
  for (int i = 0; i < model_.ItemCount(); ++i) {
    width = std::max(width, static_cast<int>(measure.Of(model_.Text(i, column)).cx));
  }
  width += 2 * kCellPadding;
  if (column == 0 && smallImages_ != nullptr) width += kIconMargin + IconWidth(smallImages_);
  if (useHeader) {
    width = std::max(
        width, static_cast<int>(measure.Of(model_.Column(column).text).cx) + 2 * kCellPadding);
    if (column == model_.ColumnCount() - 1) {
      const RECT client = ClientRect();
      width =
          std::max(width, static_cast<int>(client.right - client.left) - model_.ColumnLeft(column));
    }
  }
  return width;
}

}  // namespace comctl
