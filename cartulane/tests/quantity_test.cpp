// Repeating lines by their quantity cell.
#include <cartulane/paste.h>
#include <cartulane/quantity.h>
#include <gtest/gtest.h>
#include <suite_testing/case_name.h>

#include <climits>

#include "plain_table.h"

namespace {

using cartulane_test::PlainTable;
using Texts = std::vector<std::u16string>;

// An absent result becomes "(refused)", which keeps a refusal apart from an empty expansion.
Texts Expanded(const std::vector<CString>& lines) {
  const auto expanded = cartulane::ExpandByQuantity(lines);
  if (!expanded) return {u"(refused)"};
  Texts out;
  for (const auto& line : *expanded) out.push_back(line.Str());
  return out;
}

// The header is kept once. A with 3 gives 3 copies, B with 0 and C with "abc" (read as 0) give
// none, and D with "2.9" reads as 2 and gives 2 copies.
TEST(ExpandByQuantity, RepeatsTheExampleTable) {
  EXPECT_EQ(
      Expanded({u"品名\t数量\t备注", u"A\t3\tx", u"B\t0\ty", u"C\tabc\tz", u"D\t2.9\t"}),
      (Texts{u"品名\t数量\t备注", u"A\t3\tx", u"A\t3\tx", u"A\t3\tx", u"D\t2.9\t", u"D\t2.9\t"}));
}

struct ExpandCase {
  const char* name;
  std::vector<CString> lines;
  Texts expanded;
};

class ExpandCases : public testing::TestWithParam<ExpandCase> {};

TEST_P(ExpandCases, GiveTheLines) {
  EXPECT_EQ(Expanded(GetParam().lines), GetParam().expanded);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExpandCases,
    testing::Values(
        ExpandCase{
            "TitleWithAUnit", {u"名\t数量(件)", u"a\t2"}, {u"名\t数量(件)", u"a\t2", u"a\t2"}},
        ExpandCase{"TheLaterOfTwoQuantityColumns",
                   {u"数量\t名\t总数量\r", u"5\tb\t1\r"},
                   {u"数量\t名\t总数量\r", u"5\tb\t1\r"}},
        ExpandCase{"CarriageReturnInTheLastCell",
                   {u"名\t数量\r", u"a\t2\r"},
                   {u"名\t数量\r", u"a\t2\r", u"a\t2\r"}},
        ExpandCase{"QuantityCellNamingTheTitleCountsOnce",
                   {u"名\t数量", u"a\t3数量"},
                   {u"名\t数量", u"a\t3数量"}},
        ExpandCase{"NegativeTextAndEmptyAreDropped",
                   {u"名\t数量", u"a\t-1", u"b\tabc", u"c\t", u"d\t1"},
                   {u"名\t数量", u"d\t1"}},
        ExpandCase{
            "EmptyLinesAreDropped", {u"名\t数量", u"", u"a\t1", u""}, {u"名\t数量", u"a\t1"}},
        ExpandCase{"NoQuantityColumnCountsEachLineOnce",
                   {u"名\t量", u"a\t3", u"", u"b\t0"},
                   {u"名\t量", u"a\t3", u"b\t0"}},
        ExpandCase{"EmptyFirstLineMeansNoQuantityColumn",
                   {u"", u"名\t数量", u"a\t0"},
                   {u"名\t数量", u"a\t0"}},
        ExpandCase{"ALineWithoutTheQuantityCellCountsOnce",
                   {u"名\t规格\t数量", u"short\tline", u"x\ty\t2"},
                   {u"名\t规格\t数量", u"short\tline", u"x\ty\t2", u"x\ty\t2"}},
        ExpandCase{"EmptyClipboard", {u""}, {}},
        ExpandCase{
            "MoreThanASheetIsRefused", {u"名\t数量", u"a\t600000", u"b\t600000"}, {u"(refused)"}},
        ExpandCase{"TheLargestQuantityIsRefusedWithoutExhaustingMemory",
                   {u"名\t数量", u"a\t2147483647"},
                   {u"(refused)"}},
        // 20,000 lines, far below the line ceiling, but 40 million characters.
        ExpandCase{"ALongLineRepeatedBeyondTheTextCeilingIsRefused",
                   {u"名\t数量", CString(std::u16string(1994, u'x')) + u"\t20000"},
                   {u"(refused)"}},
        ExpandCase{"TheTextOfEveryLineCounts",
                   {u"名\t数量", CString(std::u16string(1100, u'y')) + u"\t16000",
                    CString(std::u16string(1100, u'z')) + u"\t16000"},
                   {u"(refused)"}}),
    suite_testing::CaseName());

// The ceiling itself is allowed: the title and its rows may make exactly that many lines.
TEST(ExpandByQuantity, ExactlyTheCeilingIsKeptAndOneLineMoreIsRefused) {
  // The title line plus rows copies makes exactly kMaxExpandedLines; the extra "b\t1" line below
  // pushes the count one over.
  const size_t rows = cartulane::kMaxExpandedLines - 1;
  CString atCeiling;
  atCeiling.Format(u"a\t%d", static_cast<int>(rows));
  const auto kept = cartulane::ExpandByQuantity({u"名\t数量", atCeiling});
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(kept->size(), cartulane::kMaxExpandedLines);
  // The copies are the data line unchanged, quantity cell included.
  EXPECT_EQ(kept->back(), atCeiling);
  EXPECT_FALSE(cartulane::ExpandByQuantity({u"名\t数量", atCeiling, u"b\t1"}).has_value());
}

struct QuantityCase {
  const char16_t* cell;
  int quantity;
};

class ReadQuantityCases : public testing::TestWithParam<QuantityCase> {};

// Leading spaces and tabs are skipped, then an optional sign and the digits up to the first other
// character are read. No digits, or a space after the sign, give 0, and values out of range clamp
// to INT_MAX or INT_MIN.
TEST_P(ReadQuantityCases, ReadLikeTheRunTime) {
  EXPECT_EQ(cartulane::ReadQuantity(GetParam().cell), GetParam().quantity);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadQuantityCases,
    testing::Values(QuantityCase{u"3", 3}, QuantityCase{u" 12件", 12}, QuantityCase{u"2.9", 2},
                    QuantityCase{u"-1", -1}, QuantityCase{u"+7", 7}, QuantityCase{u"abc", 0},
                    QuantityCase{u"", 0}, QuantityCase{u"\t 4x", 4}, QuantityCase{u"- 4", 0},
                    QuantityCase{u"99999999999", INT_MAX}, QuantityCase{u"-99999999999", INT_MIN}),
    suite_testing::CaseNameFrom(&QuantityCase::cell));

// Apple with 2 gives two rows numbered 1 and 2, Pear with 0 gives none, and the pasted rows then
// follow the plain paste rules.
TEST(ExpandByQuantityPaste, PastesTheRepeatedRows) {
  PlainTable table;
  ASSERT_TRUE(cartulane::ExpandByQuantityPaste(
      table, u"品名\t数量\t备注\r\nApple\t2\tred\r\nPear\t0\tgreen\r\n"));
  EXPECT_EQ(table.HeadingTexts(), (Texts{u"序", u"1.品名", u"2.数量", u"3.备注\r"}));
  EXPECT_EQ(table.DataRows(), (Texts{u"Apple|2|red\r", u"Apple|2|red\r"}));
  EXPECT_EQ(table.rows.at(1).at(0), CString(u"2"));
}

// An empty clipboard counts as done and clears the earlier table to no columns at all, unlike
// PasteAsIs, which leaves the number column and one empty heading.
TEST(ExpandByQuantityPaste, AnEmptyClipboardLeavesNoColumns) {
  PlainTable table;
  cartulane::PasteAsIs(table, u"a\tb\nrow one\trow two");
  ASSERT_TRUE(cartulane::ExpandByQuantityPaste(table, u""));
  EXPECT_EQ(table.GetColumnCount(), 0);
  EXPECT_EQ(table.GetItemCount(), 0);
}

// A refusal returns false before the table is touched: 99999999 copies break the line ceiling, and
// a 2000-character line repeated a million times breaks the text ceiling.
TEST(ExpandByQuantityPaste, ARefusedExpansionLeavesTheTableAsItWas) {
  const CString tooMany = u"名\t数量\nmany\t99999999";
  const CString tooLong = u"名\t数量\n" + CString(std::u16string(2000, u'w')) + u"\t1000000";
  for (const CString& clipboard : {tooMany, tooLong}) {
    PlainTable table;
    cartulane::PasteAsIs(table, u"a\tb\nrow one\trow two");
    EXPECT_FALSE(cartulane::ExpandByQuantityPaste(table, clipboard));
    EXPECT_EQ(table.HeadingTexts(), (Texts{u"序", u"1.a", u"2.b"}));
    EXPECT_EQ(table.DataRows(), (Texts{u"row one|row two"}));
  }
}

}  // namespace
