// The packed texts of a list-view row: reading, setting past the end, replacing with longer
// and shorter texts, long texts, and columns coming and going.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../src/list_view/row_texts.h"

namespace {

using comctl::RowTexts;

// Reads texts 0 through Count() - 1, so a test can compare a whole row at once.
std::vector<std::u16string> All(const RowTexts& row) {
  std::vector<std::u16string> texts;
  for (size_t i = 0; i < row.Count(); ++i) texts.emplace_back(row.At(i));
  return texts;
}

using Texts = std::vector<std::u16string>;

TEST(RowTexts, SettingPastTheEndAddsEmptyTextsBefore) {
  RowTexts row;
  // Reading on an empty row gives an empty text.
  EXPECT_EQ(row.At(0), u"");
  // Setting index 2 on an empty row fills 0 and 1 with empty texts first, making Count 3.
  row.Set(2, u"c");
  EXPECT_EQ(All(row), (Texts{u"", u"", u"c"}));
  row.Set(0, u"a");
  // An empty text set past the end still extends the row, to four texts.
  row.Set(3, u"");
  EXPECT_EQ(All(row), (Texts{u"a", u"", u"c", u""}));
  EXPECT_EQ(row.At(9), u"");
}

TEST(RowTexts, ReplacingKeepsTheOthers) {
  RowTexts row;
  // Setting at Count() appends.
  for (const char16_t* text : {u"one", u"two", u"three"}) row.Set(row.Count(), text);
  row.Set(1, u"a much longer second text");
  EXPECT_EQ(All(row), (Texts{u"one", u"a much longer second text", u"three"}));
  row.Set(1, u"");
  row.Set(0, u"1");
  EXPECT_EQ(All(row), (Texts{u"1", u"", u"three"}));
}

TEST(RowTexts, LongTextsKeepTheirLength) {
  // Lengths on either side of 0x7FFF and 0x8000, and one far larger, must all read back whole,
  // including after shorter and longer replacements of their neighbours.
  const std::u16string limit(0x7FFF, u'x');
  const std::u16string longer(0x8000, u'y');
  const std::u16string huge(0x12345, u'z');
  RowTexts row;
  row.Set(0, limit);
  row.Set(1, longer);
  row.Set(2, u"after");
  row.Set(3, huge);
  EXPECT_EQ(All(row), (Texts{limit, longer, u"after", huge}));
  row.Set(1, u"short");
  row.Set(0, huge);
  EXPECT_EQ(All(row), (Texts{huge, u"short", u"after", huge}));
}

TEST(RowTexts, ColumnsInsertedAndErasedMoveTheTexts) {
  RowTexts row;
  for (const char16_t* text : {u"a", u"b", u"c"}) row.Set(row.Count(), text);
  // Insert(1) opens an empty text at 1, and b and c move up.
  row.Insert(1);
  EXPECT_EQ(All(row), (Texts{u"a", u"", u"b", u"c"}));
  row.Insert(4);  // past the texts: nothing to move
  row.Erase(0);
  EXPECT_EQ(All(row), (Texts{u"", u"b", u"c"}));
  row.Erase(2);
  // Erase(7) is past the end and leaves the row unchanged.
  row.Erase(7);
  EXPECT_EQ(All(row), (Texts{u"", u"b"}));
}

}  // namespace
