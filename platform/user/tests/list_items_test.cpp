// The items of list and combo boxes: sorted insertion and searches without regard to case.
#include <gtest/gtest.h>

#include "../controls/list_items.h"

namespace {

using user::ListItem;
using user::ListItems;

// Collects the item texts in index order, so whole lists can be compared.
std::vector<std::u16string> Texts(const ListItems& items) {
  std::vector<std::u16string> out;
  for (int i = 0; i < items.Count(); ++i) out.push_back(items.At(i).text);
  return out;
}

// Sorted adds compare without case: "Apple" goes before "pear", and "apple" lands after its equal
// "Apple" at index 1. An unsorted add returns the last index.
TEST(ListItemsTest, SortedAddsFindTheirPlaceWithoutRegardToCase) {
  ListItems items;
  EXPECT_EQ(items.Add({u"pear", 1}, true), 0);
  EXPECT_EQ(items.Add({u"Apple", 2}, true), 0);
  EXPECT_EQ(items.Add({u"banana", 3}, true), 1);
  EXPECT_EQ(items.Add({u"apple", 4}, true), 1);  // after its equal
  EXPECT_EQ(Texts(items), (std::vector<std::u16string>{u"Apple", u"apple", u"banana", u"pear"}));
  EXPECT_EQ(items.Add({u"aaa", 5}, false), 4);  // unsorted: at the end
}

// Insert at -1 appends, and an index past the count fails with -1. Remove returns the count left,
// here 3, or -1 for an index out of range.
TEST(ListItemsTest, InsertAndRemoveCheckTheirIndex) {
  ListItems items;
  items.Add({u"a", 0}, false);
  items.Add({u"c", 0}, false);
  EXPECT_EQ(items.Insert(1, {u"b", 0}), 1);
  EXPECT_EQ(items.Insert(-1, {u"d", 0}), 3);
  EXPECT_EQ(items.Insert(9, {u"x", 0}), -1);
  EXPECT_EQ(Texts(items), (std::vector<std::u16string>{u"a", u"b", u"c", u"d"}));
  EXPECT_EQ(items.Remove(0), 3);
  EXPECT_EQ(items.Remove(3), -1);
  EXPECT_EQ(items.Remove(-1), -1);
}

// The items are "Level", "level 2", "Mask" and "lev". Find starts after the given index and wraps:
// after 1 the prefix "lev" skips "Mask" to 3, and after 3 it wraps to 0. An exact match needs the
// whole text. An after of 99 searches from the start, and the empty prefix matches item 0.
TEST(ListItemsTest, FindStartsAfterAnItemAndWrapsRound) {
  ListItems items;
  for (const char16_t* t : {u"Level", u"level 2", u"Mask", u"lev"}) items.Add({t, 0}, false);
  struct Case {
    int after;
    std::u16string text;
    bool exact;
    int expected;
  };
  const Case cases[] = {
      {-1, u"LEV", false, 0}, {0, u"lev", false, 1},   {1, u"lev", false, 3},
      {3, u"lev", false, 0},  {-1, u"lev", true, 3},   {-1, u"mask", true, 2},
      {-1, u"x", false, -1},  {99, u"mask", false, 2}, {-1, u"", false, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(items.Find(c.after, c.text, c.exact), c.expected)
        << "after " << c.after << " exact " << c.exact;
  }
  EXPECT_EQ(ListItems().Find(-1, u"a", false), -1);
}

}  // namespace
