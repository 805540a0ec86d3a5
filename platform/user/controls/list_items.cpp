/*
 * Stores list items in a vector, ordered by insertion or by a case-blind text order. It searches
 * them from a given index onward, wrapping round. Case folding covers only the ASCII letters A–Z,
 * and both sorting and searching use it.
 */
#include "list_items.h"

#include <algorithm>

namespace user {
namespace {

char16_t Fold(char16_t c) {
  // Only A–Z are folded. Every other character compares by its code unit.
  return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

bool StartsWithNoCase(std::u16string_view text, std::u16string_view prefix) {
  if (prefix.size() > text.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (Fold(text[i]) != Fold(prefix[i])) return false;
  }
  return true;
}

}  // namespace

// Example: "ab" and "AB c" agree for two characters, so the shorter "ab" sorts first.
int CompareNoCase(std::u16string_view a, std::u16string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const char16_t x = Fold(a[i]), y = Fold(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

int ListItems::Add(ListItem item, bool sorted) {
  auto at = items_.end();
  if (sorted) {
    // upper_bound places a new item after existing items with an equal text, so equal texts keep
    // their order of addition.
    at = std::upper_bound(
        items_.begin(), items_.end(), item,
        [](const ListItem& a, const ListItem& b) { return CompareNoCase(a.text, b.text) < 0; });
  }
  const auto index = at - items_.begin();
  items_.insert(at, std::move(item));
  return static_cast<int>(index);
}

int ListItems::Insert(int index, ListItem item) {
  if (index < 0) index = Count();
  if (index > Count()) return -1;
  items_.insert(items_.begin() + index, std::move(item));
  return index;
}

int ListItems::Remove(int index) {
  if (!Valid(index)) return -1;
  items_.erase(items_.begin() + index);
  return Count();
}

int ListItems::Find(int after, std::u16string_view prefix, bool exact) const {
  const int n = Count();
  // Any `after` outside -1 to n−1 is treated as -1, so the search starts from item 0.
  if (after < -1 || after >= n) after = -1;
  // An empty list skips the loop, so the modulo never divides by zero. Item `after` itself is
  // checked last.
  for (int step = 1; step <= n; ++step) {
    const int i = (after + step) % n;
    const std::u16string& text = items_[static_cast<size_t>(i)].text;
    const bool match = exact ? CompareNoCase(text, prefix) == 0 : StartsWithNoCase(text, prefix);
    if (match) return i;
  }
  return -1;
}

}  // namespace user
