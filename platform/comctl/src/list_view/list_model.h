// The data of a list view: its columns and its items with their sub-item texts. Sub-item
// texts belong to columns: inserting or deleting a column moves every item's texts with
// it. Indexes are checked by the callers (Valid*).
#pragma once

#include <commctrl.h>

#include <string>
#include <string_view>
#include <vector>

#include "row_texts.h"

namespace comctl {

struct ListColumn {
  int format = LVCFMT_LEFT;
  int width = 0;
  std::u16string text;
  int image = -1;
};

struct ListItem {
  RowTexts texts;  // by column; missing entries are empty
  UINT state = 0;
  LPARAM lParam = 0;
  int image = -1;
  int indent = 0;
};

class ListModel {
 public:
  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  int ItemCount() const { return static_cast<int>(items_.size()); }
  bool ValidColumn(int column) const { return column >= 0 && column < ColumnCount(); }
  bool ValidItem(int item) const { return item >= 0 && item < ItemCount(); }
  // A sub-item that can hold text: any column, or sub-item 0 of a list without columns.
  bool ValidSubItem(int subItem) const { return subItem == 0 || ValidColumn(subItem); }

  ListColumn& Column(int column) { return columns_[static_cast<size_t>(column)]; }
  const ListColumn& Column(int column) const { return columns_[static_cast<size_t>(column)]; }
  ListItem& Item(int item) { return items_[static_cast<size_t>(item)]; }
  const ListItem& Item(int item) const { return items_[static_cast<size_t>(item)]; }

  // Inserts at `index` (cut to the end) and returns the index used.
  int InsertColumn(int index, ListColumn column);
  void DeleteColumn(int column);
  int InsertItem(int index, ListItem item);
  void DeleteItem(int item);
  void DeleteAllItems() { items_.clear(); }

  std::u16string_view Text(int item, int subItem) const;
  void SetText(int item, int subItem, std::u16string_view text);

  // The sum of the column widths.
  int TotalWidth() const;
  // The x of the left edge of `column`, the first column starting at 0.
  int ColumnLeft(int column) const;

  std::vector<ListItem>& Items() { return items_; }

 private:
  std::vector<ListColumn> columns_;
  std::vector<ListItem> items_;
};

}  // namespace comctl
