/*
 * Implements the owner-drawn list. Column kinds and check states live in two maps that the delete
 * overrides prune. Custom draw asks for per-sub-item notifications and paints every cell with
 * CellPainter. Mouse handlers hit-test to a cell with the list's own cell rectangles, toggle check
 * boxes and open the shared CInPlaceEdit on Edit cells. The editor's end-of-label-edit
 * notification comes back through OnEndLabelEdit, which stores the text. Each event is then sent
 * to the parent window.
 */
#include "listctrl/list_ctrl_ex.h"

#include "cell_painter.h"
#include "listctrl/in_place_edit.h"
#include "listctrl/check_box_geometry.h"

namespace ListCtrlEx {

BEGIN_MESSAGE_MAP(CListCtrlEx, CListCtrl)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
ON_WM_DESTROY()
ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
ON_NOTIFY_REFLECT(LVN_ENDLABELEDITW, OnEndLabelEdit)
ON_NOTIFY_REFLECT(LVN_COLUMNCLICK, OnColumnClick)
END_MESSAGE_MAP()

CListCtrlEx::~CListCtrlEx() {
  // The editor is shared, so destroying any one list deletes it for every list; the next
  // GetInstance makes a new one.
  CInPlaceEdit::DeleteInstance();
}

// ---- Kinds and cell states ----

void CListCtrlEx::SetColumnKind(int column, ColumnKind kind) {
  m_columnKinds[column] = kind;
}

ColumnKind CListCtrlEx::GetColumnKind(int column) {
  // The kind already recorded is kept. Only an unknown column gets Text recorded, which is why
  // this is not const.
  return m_columnKinds.try_emplace(column, Text).first->second;
}

BOOL CListCtrlEx::DeleteItem(int row) {
  if (!CListCtrl::DeleteItem(row)) return FALSE;
  const int columns = GetColumnCount();
  // Deleting a row leaves the column count unchanged, so every column's record of that row is
  // erased.
  for (int column = 0; column < columns; ++column) m_cells.erase({row, column});
  return TRUE;
}

BOOL CListCtrlEx::DeleteAllItems() {
  const BOOL deleted = CListCtrl::DeleteAllItems();
  if (deleted) m_cells.clear();
  return deleted;
}

BOOL CListCtrlEx::DeleteColumn(int column) {
  if (!CListCtrl::DeleteColumn(column)) return FALSE;
  // Kinds of later columns keep their old indices.
  m_columnKinds.erase(column);
  return TRUE;
}

CListCtrlEx::CellState CListCtrlEx::Cell(int row, int column) const {
  const auto record = m_cells.find({row, column});
  // A copy is returned, so reading never inserts into the map.
  return record != m_cells.end() ? record->second : CellState{};
}

bool CListCtrlEx::IsCellChecked(int row, int column) {
  return Cell(row, column).checked;
}

void CListCtrlEx::SetCellChecked(int row, int column, bool checked) {
  // This call records Text for a column with no kind, and then returns.
  if (GetColumnKind(column) != CheckBox) return;
  m_cells[{row, column}].checked = checked;
  CRect rect;
  // The state is already stored, so a cell without a rectangle changes silently, without repaint
  // or notification.
  if (!GetCellRect(row, column, rect)) return;
  InvalidateRect(&rect, TRUE);
  // The cell is painted before the parent is told, so the parent sees it already redrawn.
  UpdateWindow();
  const CellCheck change{row, column, checked ? 1 : 0};
  NotifyParent(LCXN_CHECKCHANGED, Self(), &change);
}

// ---- Geometry ----

int CListCtrlEx::GetColumnCount() const {
  const HWND header = reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER));
  return header ? static_cast<int>(::SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
}

bool CListCtrlEx::IsValidCell(int row, int column) const {
  return row >= 0 && column >= 0 && row < GetItemCount() && column < GetColumnCount();
}

bool CListCtrlEx::GetCellRect(int row, int column, CRect& rect) const {
  // LVIR_BOUNDS for column 0 covers the whole row, so its right edge is cut to column 1's left.
  // With widths 40 and 60, the row 0..100 becomes 0..40.
  if (column != 0) return GetSubItemRect(row, column, LVIR_BOUNDS, rect) != FALSE;
  if (!GetItemRect(row, &rect, LVIR_BOUNDS)) return false;
  if (GetColumnCount() == 1) return true;
  CRect next;
  if (!GetSubItemRect(row, 1, LVIR_BOUNDS, next)) return false;
  rect.right = next.left;
  return true;
}

CellPosition CListCtrlEx::HitTestCell(CPoint point) const {
  LVHITTESTINFO info{};
  info.pt = point;
  int row = static_cast<int>(SendMessage(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)));
  // When the plain hit test finds no row, the sub-item hit test is tried with a fresh record.
  if (row < 0) {
    info = LVHITTESTINFO{};
    info.pt = point;
    row = static_cast<int>(SendMessage(LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&info)));
  }
  if (row < 0) return {-1, -1};
  const int columns = GetColumnCount();
  // The column is found with GetCellRect, so column 0 is only its trimmed part.
  for (int column = 0; column < columns; ++column) {
    CRect rect;
    if (GetCellRect(row, column, rect) && rect.PtInRect(point)) return {row, column};
  }
  return {-1, -1};
}

// ---- Mouse ----

void CListCtrlEx::OnLButtonDown(UINT flags, CPoint point) {
  const CellPosition hit = HitTestCell(point);
  CListCtrl::OnLButtonDown(flags, point);
  // Shift or Ctrl clicks only change the selection; no toggle and no LCXN_CLICK follow.
  if (flags & (MK_SHIFT | MK_CONTROL)) return;
  CRect cell;
  if (IsValidCell(hit.row, hit.column) && GetColumnKind(hit.column) == CheckBox &&
      GetCellRect(hit.row, hit.column, cell) && CheckClickBox(cell).PtInRect(point)) {
    // SetCellChecked sends LCXN_CHECKCHANGED first, then LCXN_CHECKCLICKED reports the new state
    // read back.
    SetCellChecked(hit.row, hit.column, !IsCellChecked(hit.row, hit.column));
    const CellCheck click{hit.row, hit.column, IsCellChecked(hit.row, hit.column) ? 2 : 0};
    NotifyParent(LCXN_CHECKCLICKED, Self(), &click);
  }
  // This is sent with (-1, -1) when no cell was hit.
  NotifyParent(LCXN_CLICK, Self(), &hit);
}

void CListCtrlEx::OnLButtonDblClk(UINT flags, CPoint point) {
  const CellPosition hit = HitTestCell(point);
  if (IsValidCell(hit.row, hit.column)) {
    if (GetColumnKind(hit.column) == Edit) {
      EditCell(hit.row, hit.column);
    } else {
      CRect rowRect;
      // Double-clicking a non-Edit cell repaints its whole row.
      GetItemRect(hit.row, &rowRect, LVIR_BOUNDS);
      InvalidateRect(&rowRect, TRUE);
      UpdateWindow();
    }
  }
  // The list's own processing leaves the focus alone (the first press took it), so the
  // editor opened above stays open.
  CListCtrl::OnLButtonDblClk(flags, point);
  NotifyParent(LCXN_DBLCLICK, Self(), &hit);
}

void CListCtrlEx::OnRButtonDown(UINT flags, CPoint point) {
  const CellPosition hit = HitTestCell(point);
  CListCtrl::OnRButtonDown(flags, point);
  NotifyParent(LCXN_RCLICK, Self(), &hit);
}

// ---- Editing ----

void CListCtrlEx::EditCell(int row, int column) {
  // The row is scrolled into view first, so the rectangle taken afterwards lies on screen.
  if (!EnsureVisible(row, TRUE)) return;
  if (!IsValidCell(row, column)) return;
  const CString text = GetItemText(row, column);
  CRect rect;
  if (!GetCellRect(row, column, rect)) return;
  const CellPosition cell{row, column};
  NotifyParent(LCXN_BEGINEDIT, Self(), &cell);
  CInPlaceEdit::GetInstance()->ShowEditor(kEditorStyle, rect, this, row, column, text);
}

void CListCtrlEx::OnEndLabelEdit(NMHDR* header, LRESULT* result) {
  auto* info = reinterpret_cast<NMLVDISPINFOW*>(header);
  // A null text is stored as empty.
  SetItemText(info->item.iItem, info->item.iSubItem, info->item.pszText ? info->item.pszText : u"");
  // Unlike the other messages, this one carries the control id, and the editor's record is passed
  // on as it arrived.
  NotifyParent(LCXN_ENDEDIT, static_cast<WPARAM>(GetDlgCtrlID()), info);
  *result = 0;
}

void CListCtrlEx::OnColumnClick(NMHDR*, LRESULT* result) {
  *result = 0;
}

void CListCtrlEx::OnDestroy() {
  CListCtrl::OnDestroy();
  CInPlaceEdit::PostCloseIfOpen();
}

// ---- Drawing ----

void CListCtrlEx::OnCustomDraw(NMHDR* header, LRESULT* result) {
  const auto& draw = *reinterpret_cast<NMLVCUSTOMDRAW*>(header);
  switch (draw.nmcd.dwDrawStage) {
    // Prepaint asks for item notifications, item prepaint asks for sub-item ones, and each
    // sub-item is drawn here.
    case CDDS_PREPAINT:
      *result = CDRF_NOTIFYITEMDRAW;
      break;
    case CDDS_ITEMPREPAINT:
      *result = CDRF_NOTIFYSUBITEMDRAW;
      break;
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
      *result = DrawCell(draw);
      break;
    default:
      *result = CDRF_DODEFAULT;
  }
}

LRESULT CListCtrlEx::DrawCell(const NMLVCUSTOMDRAW& draw) {
  const int row = static_cast<int>(draw.nmcd.dwItemSpec);
  const int column = draw.iSubItem;
  const CString text = GetItemText(row, column);
  CRect cell;
  // A cell without a rectangle is left for the list to draw.
  if (!GetCellRect(row, column, cell)) return CDRF_DODEFAULT;

  const bool selected = (GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) == LVIS_SELECTED;
  const listctrl::CellPainter painter(
      *CDC::FromHandle(draw.nmcd.hdc),
      ::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT),
      ::GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  const ColumnKind kind = GetColumnKind(column);
  if (kind == CheckBox) {
    painter.DrawCheckBoxCell(cell, text, IsCellChecked(row, column));
  } else {
    painter.DrawTextCell(cell, text, TextAlignment(column, kind));
  }
  // The list is told to skip its own drawing of the cell.
  return CDRF_SKIPDEFAULT;
}

UINT CListCtrlEx::TextAlignment(int column, ColumnKind kind) const {
  LVCOLUMNW format{};
  format.mask = LVCF_FMT;
  // If the column format cannot be read, the text is centred.
  if (!SendMessage(LVM_GETCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&format)))
    return DT_CENTER;
  if (kind == Edit && (format.fmt & LVCFMT_JUSTIFYMASK) == LVCFMT_LEFT) return DT_LEFT;
  if (kind == Edit) return (format.fmt & LVCFMT_JUSTIFYMASK) == LVCFMT_RIGHT ? DT_RIGHT : DT_CENTER;
  // For non-Edit kinds only the right-alignment bit counts, so a left-aligned Text column is drawn
  // centred.
  return (format.fmt & LVCFMT_RIGHT) ? DT_RIGHT : DT_CENTER;
}

void CListCtrlEx::NotifyParent(UINT message, WPARAM wParam, const void* record) const {
  const HWND parent = ::GetParent(m_hWnd);
  // A list without a parent sends nothing.
  if (parent == nullptr) return;
  ::SendMessageW(parent, message, wParam, reinterpret_cast<LPARAM>(record));
}

}  // namespace ListCtrlEx
