/*
 * Keeps the list's columns and items in two vectors and keeps each item's texts lined up with the
 * columns: inserting or deleting a column calls Insert or Erase at the same index on every item's
 * RowTexts. Insertions clamp their index and return the one used. Deletions and text access index
 * directly, so the caller must have checked the index.
 */
#include "list_model.h"

#include <algorithm>

namespace comctl {

int ListModel::InsertColumn(int index, ListColumn column) {
  // An index of -1 or one past the end appends; with 3 columns an index of 7 becomes 3.
  index = std::clamp(index, 0, ColumnCount());
  columns_.insert(columns_.begin() + index, std::move(column));
  for (ListItem& item : items_) item.texts.Insert(static_cast<size_t>(index));
  return index;
}

void ListModel::DeleteColumn(int column) {
  // The index is not checked here; it must satisfy ValidColumn.
  columns_.erase(columns_.begin() + column);
  for (ListItem& item : items_) item.texts.Erase(static_cast<size_t>(column));
}

int ListModel::InsertItem(int index, ListItem item) {
  index = std::clamp(index, 0, ItemCount());
  // Rows of a table are alike: room for as much text as the row before holds, so that
  // filling the row mostly allocates no more.
  if (index > 0) item.texts.Reserve(items_[static_cast<size_t>(index) - 1].texts.Units());
  items_.insert(items_.begin() + index, std::move(item));
  return index;
}

void ListModel::DeleteItem(int item) {
  items_.erase(items_.begin() + item);
}

std::u16string_view ListModel::Text(int item, int subItem) const {
  // A negative sub-item gives an empty view and never reaches the cast to size_t.
  if (subItem < 0) return {};
  return Item(item).texts.At(static_cast<size_t>(subItem));
}

void ListModel::SetText(int item, int subItem, std::u16string_view text) {
  Item(item).texts.Set(static_cast<size_t>(subItem), text);
}

int ListModel::TotalWidth() const {
  int total = 0;
  for (const ListColumn& c : columns_) total += c.width;
  return total;
}

int ListModel::ColumnLeft(int column) const {
  int left = 0;
  // Indexes past the last column stop the sum at the end, so any such index gives the same value
  // as TotalWidth.
  for (int i = 0; i < column && i < ColumnCount(); ++i)
    left += columns_[static_cast<size_t>(i)].width;
  return left;
}

}  // namespace comctl
