// The items of a list box (and so of a combo box): texts with a value each, kept in
// insertion order or sorted, and found by prefix or whole text without regard to case.
#pragma once

#include <windef.h>

#include <string>
#include <string_view>
#include <vector>

namespace user {

struct ListItem {
  std::u16string text;
  ULONG_PTR data = 0;
};

class ListItems {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  bool Valid(int index) const { return index >= 0 && index < Count(); }
  const ListItem& At(int index) const { return items_[static_cast<size_t>(index)]; }
  ListItem& At(int index) { return items_[static_cast<size_t>(index)]; }

  // Adds at the end, or in its sorted place when `sorted`; returns the index.
  int Add(ListItem item, bool sorted);
  // Inserts before `index` (-1: at the end); returns the index, or -1 past the end.
  int Insert(int index, ListItem item);
  // Removes one item; returns the count left, or -1 for a bad index.
  int Remove(int index);
  void Clear() { items_.clear(); }

  // The first item after `after` (-1: from the start), wrapping round, whose text starts
  // with `prefix` (`exact`: is `prefix`), without regard to case; -1 when none.
  int Find(int after, std::u16string_view prefix, bool exact) const;

 private:
  std::vector<ListItem> items_;
};

// Compares two texts as sorted list boxes do: without regard to case.
int CompareNoCase(std::u16string_view a, std::u16string_view b);

}  // namespace user
