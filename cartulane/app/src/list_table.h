// The dialog's list control seen as the table the paste and export operations work on.
#pragma once

#include <cartulane/table.h>
#include <listctrl/list_ctrl_ex.h>

namespace cartulane {

class ListTable : public Table {
 public:
  // The longest header text read back, terminator included.
  static constexpr int kHeadingBuffer = 1280;
  // The width of a column when it is inserted.
  static constexpr int kColumnWidth = 40;

  explicit ListTable(ListCtrlEx::CListCtrlEx& list) : list_(list) {}

  int GetItemCount() const override { return list_.GetItemCount(); }
  int GetColumnCount() const override { return list_.GetColumnCount(); }
  CString GetColumnHeading(int column) const override;
  CString GetItemText(int row, int column) const override { return list_.GetItemText(row, column); }
  void InsertColumn(int column, const CString& heading, ListCtrlEx::ColumnKind kind) override;
  void InsertItem(int row) override { list_.InsertItem(row, u""); }
  void SetItemText(int row, int column, const CString& text) override {
    list_.SetItemText(row, column, text);
  }
  bool DeleteItem(int row) override { return list_.DeleteItem(row) != FALSE; }
  bool DeleteAllItems() override { return list_.DeleteAllItems() != FALSE; }
  bool DeleteColumn(int column) override { return list_.DeleteColumn(column) != FALSE; }
  void AutoSizeColumn(int column) override { list_.SetColumnWidth(column, LVSCW_AUTOSIZE); }

 private:
  ListCtrlEx::CListCtrlEx& list_;
};

}  // namespace cartulane
