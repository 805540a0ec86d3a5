#include "list_model.h"

#include <algorithm>

namespace comctl {

int ListModel::InsertColumn(int index, ListColumn column) {
  index = std::clamp(index, 0, ColumnCount());
  columns_.insert(columns_.begin() + index, std::move(column));
  for (ListItem& item : items_) {
    if (static_cast<size_t>(index) < item.texts.size())
      item.texts.insert(item.texts.begin() + index, std::u16string());
  }
  return index;
}

void ListModel::DeleteColumn(int column) {
  columns_.erase(columns_.begin() + column);
  for (ListItem& item : items_) {
    if (static_cast<size_t>(column) < item.texts.size())
      item.texts.erase(item.texts.begin() + column);
  }
}

int ListModel::InsertItem(int index, ListItem item) {
  index = std::clamp(index, 0, ItemCount());
  // Room for a text in every column at once, so filling the row allocates no more.
  item.texts.reserve(std::max(static_cast<size_t>(ColumnCount()), item.texts.size()));
  items_.insert(items_.begin() + index, std::move(item));
  return index;
}

void ListModel::DeleteItem(int item) {
  items_.erase(items_.begin() + item);
}

const std::u16string& ListModel::Text(int item, int subItem) const {
  static const std::u16string empty;
  const ListItem& it = Item(item);
  if (subItem < 0 || static_cast<size_t>(subItem) >= it.texts.size()) return empty;
  return it.texts[static_cast<size_t>(subItem)];
}

void ListModel::SetText(int item, int subItem, std::u16string text) {
  ListItem& it = Item(item);
  if (static_cast<size_t>(subItem) >= it.texts.size())
    it.texts.resize(static_cast<size_t>(subItem) + 1);
  it.texts[static_cast<size_t>(subItem)] = std::move(text);
}

int ListModel::TotalWidth() const {
  int total = 0;
  for (const ListColumn& c : columns_) total += c.width;
  return total;
}

int ListModel::ColumnLeft(int column) const {
  int left = 0;
  for (int i = 0; i < column && i < ColumnCount(); ++i)
    left += columns_[static_cast<size_t>(i)].width;
  return left;
}

}  // namespace comctl
