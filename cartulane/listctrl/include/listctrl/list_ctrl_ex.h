// CListCtrlEx: a report list with a kind per column and a checked state per cell. It draws
// every cell itself, turns clicks on check boxes into toggles and double-clicks on Edit
// cells into in-place editing, and tells its parent with the LCXN_* messages.
//
// Kinds are keyed by the column index they were set for; cell states by (row, column) at
// the time they were made. Inserting rows or columns does not renumber either.
#pragma once

#include <afxcmn.h>

#include <map>
#include <utility>

#include "listctrl/column_kind.h"
#include "listctrl/notifications.h"

namespace ListCtrlEx {

class CListCtrlEx : public CListCtrl {
 public:
  // The style the in-place editor gets.
  static constexpr DWORD kEditorStyle = ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_NOHIDESEL;

  CListCtrlEx() = default;
  ~CListCtrlEx() override;

  void SetColumnKind(int column, ColumnKind kind);
  // The recorded kind; asking for a column without one records Text.
  ColumnKind GetColumnKind(int column);

  // Each forgets what belongs to what it deleted, when the list deleted it.
  BOOL DeleteItem(int row);
  BOOL DeleteAllItems();
  BOOL DeleteColumn(int column);

  int GetColumnCount() const;
  // The cell's rectangle in client coordinates; column 0 ends where column 1 begins.
  bool GetCellRect(int row, int column, CRect& rect) const;
  // The cell under `point` (client coordinates), or (-1, -1).
  CellPosition HitTestCell(CPoint point) const;
  bool IsValidCell(int row, int column) const;

  bool IsCellChecked(int row, int column);
  // Only for CheckBox columns: sets the state; repaints the cell and sends
  // LCXN_CHECKCHANGED when its rectangle can be had.
  void SetCellChecked(int row, int column, bool checked);
  // Opens the shared editor over the cell (after LCXN_BEGINEDIT).
  void EditCell(int row, int column);

 protected:
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
  afx_msg void OnRButtonDown(UINT flags, CPoint point);
  afx_msg void OnDestroy();
  afx_msg void OnCustomDraw(NMHDR* header, LRESULT* result);
  afx_msg void OnEndLabelEdit(NMHDR* header, LRESULT* result);
  afx_msg void OnColumnClick(NMHDR* header, LRESULT* result);

  DECLARE_MESSAGE_MAP()

 private:
  struct CellState {
    bool checked = false;
  };

  // The record of a cell; a cell without one reads as a fresh record. Records are made when
  // a state is set, never by reading, so painting a long list makes none.
  CellState Cell(int row, int column) const;
  LRESULT DrawCell(const NMLVCUSTOMDRAW& draw);
  UINT TextAlignment(int column, ColumnKind kind) const;
  // Sends `message` to the parent, if there is one.
  void NotifyParent(UINT message, WPARAM wParam, const void* record) const;
  WPARAM Self() const { return reinterpret_cast<WPARAM>(this); }

  std::map<int, ColumnKind> m_columnKinds;
  std::map<std::pair<int, int>, CellState> m_cells;
};

}  // namespace ListCtrlEx
