// The table that the paste commands rebuild and the export reads. In the program it is the
// dialog's list control; the operations need nothing more than what is listed here.
#pragma once

#include <afx.h>
#include <listctrl/column_kind.h>

namespace cartulane {

class Table {
 public:
  virtual ~Table() = default;

  virtual int GetItemCount() const = 0;
  // The number of columns (the header's items).
  virtual int GetColumnCount() const = 0;
  // The header text of `column`, read through the export's buffer of 1,280 characters.
  virtual CString GetColumnHeading(int column) const = 0;
  virtual CString GetItemText(int row, int column) const = 0;

  // Records `kind` for the index, then inserts a centred column 40 pixels wide at `column`.
  virtual void InsertColumn(int column, const CString& heading, ListCtrlEx::ColumnKind kind) = 0;
  // Inserts a row of empty cells at `row`.
  virtual void InsertItem(int row) = 0;
  virtual void SetItemText(int row, int column, const CString& text) = 0;
  // Each returns false when the list refuses.
  virtual bool DeleteItem(int row) = 0;
  virtual bool DeleteAllItems() = 0;
  virtual bool DeleteColumn(int column) = 0;
  // Sizes the column to fit its widest text.
  virtual void AutoSizeColumn(int column) = 0;
};

}  // namespace cartulane
