// A table held in memory, for testing the table operations without a list control. It
// keeps what the list would show: headings, kinds by index, rows of cell texts.
#pragma once

#include <cartulane/table.h>

#include <map>
#include <string>
#include <vector>

namespace cartulane_test {

class PlainTable : public cartulane::Table {
 public:
  int GetItemCount() const override { return static_cast<int>(rows.size()); }
  int GetColumnCount() const override { return static_cast<int>(headings.size()); }
  CString GetColumnHeading(int column) const override {
    return headings.at(static_cast<size_t>(column));
  }
  CString GetItemText(int row, int column) const override;
  void InsertColumn(int column, const CString& heading, ListCtrlEx::ColumnKind kind) override;
  void InsertItem(int row) override;
  void SetItemText(int row, int column, const CString& text) override;
  bool DeleteItem(int row) override;
  bool DeleteAllItems() override;
  bool DeleteColumn(int column) override;
  void AutoSizeColumn(int column) override { autoSized.push_back(column); }

  // The texts of the data columns (1 onwards) of each row, joined by "|".
  std::vector<std::u16string> DataRows() const;
  std::vector<std::u16string> HeadingTexts() const;

  std::vector<CString> headings;
  std::vector<std::vector<CString>> rows;
  std::map<int, ListCtrlEx::ColumnKind> kinds;
  std::vector<int> autoSized;
};

}  // namespace cartulane_test
