/*
 * Exercises CArray through its public calls: adding, inserting counted copies, removing ranges,
 * growing past the end, copying and appending, and the std::out_of_range raised for bad indexes.
 * Each test checks size and contents after the steps it takes.
 */
#include <afx/carray.h>
#include <afx/cstring.h>
#include <gtest/gtest.h>

namespace {

struct Item {
  int id = 0;
  CString text;
};

TEST(CArray, AddInsertRemove) {
  CArray<int> a;
  EXPECT_TRUE(a.IsEmpty());
  EXPECT_EQ(a.Add(10), 0);
  EXPECT_EQ(a.Add(30), 1);
  a.InsertAt(1, 20);
  // InsertAt(0, 5, 2) puts two copies of 5 at the front, so {10, 20, 30} becomes {5, 5, 10, 20,
  // 30} with upper bound 4.
  a.InsertAt(0, 5, 2);
  ASSERT_EQ(a.GetSize(), 5);
  EXPECT_EQ(a.GetUpperBound(), 4);
  EXPECT_EQ(a[0], 5);
  EXPECT_EQ(a[1], 5);
  EXPECT_EQ(a[2], 10);
  EXPECT_EQ(a[3], 20);
  a.RemoveAt(0, 2);
  EXPECT_EQ(a.GetAt(0), 10);
  a.SetAt(0, 11);
  a[1] = 21;
  EXPECT_EQ(a.GetData()[0], 11);
  EXPECT_EQ(a.GetData()[1], 21);
  a.RemoveAll();
  EXPECT_EQ(a.GetCount(), 0);
}

TEST(CArray, GrowingAndCopying) {
  CArray<Item, Item&> items;
  Item blank;
  items.SetAtGrow(2, blank);
  EXPECT_EQ(items.GetSize(), 3);
  Item named{7, CString(u"close")};
  items.SetAt(1, named);
  CArray<Item, Item&> copy;
  copy.Copy(items);
  EXPECT_EQ(copy.Append(items), 3);
  EXPECT_EQ(copy.GetSize(), 6);
  EXPECT_EQ(copy[4].id, 7);
  EXPECT_EQ(copy[4].text, u"close");
  items.InsertAt(5, named);  // past the end: the gap is filled with empty items
  EXPECT_EQ(items.GetSize(), 6);
  EXPECT_EQ(items[4].id, 0);
}

TEST(CArray, OutOfRangeRaisesInsteadOfCorrupting) {
  CArray<int> a;
  a.Add(1);
  EXPECT_THROW(a.GetAt(1), std::out_of_range);
  EXPECT_THROW(a[-1], std::out_of_range);
  EXPECT_THROW(a.SetAt(3, 0), std::out_of_range);
  EXPECT_THROW(a.RemoveAt(0, 2), std::out_of_range);
  EXPECT_THROW(a.InsertAt(-1, 0), std::out_of_range);
  // None of the rejected calls changed the array, so the single element is still there.
  EXPECT_EQ(a.GetSize(), 1);
}

}  // namespace
