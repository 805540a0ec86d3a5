// The plain paste and the steps every paste shares, on a table held in memory.
#include <cartulane/paste.h>
#include <gtest/gtest.h>
#include <suite_testing/case_name.h>

#include "plain_table.h"

namespace {

using cartulane_test::PlainTable;
using Texts = std::vector<std::u16string>;

// Each row must have at least one cell: at() throws on a row with none.
std::vector<std::u16string> NumberColumn(const PlainTable& table) {
  std::vector<std::u16string> out;
  for (const auto& row : table.rows) out.push_back(row.at(0).Str());
  return out;
}

// The text is cut only at line feeds, so each last cell keeps its "\r". With 3 columns, "ab"+"1\r"
// is 4 characters and stays, "c"+"2\r" is 3 and goes, and the empty piece after the last line feed
// goes too.
TEST(PasteAsIs, ThreeSpreadsheetLinesKeepTheLongRowAndDropTheShortOnes) {
  PlainTable table;
  cartulane::PasteAsIs(table, u"名称\t数\r\nab\t1\r\nc\t2\r\n");
  EXPECT_EQ(table.HeadingTexts(), (Texts{u"序", u"1.名称", u"2.数\r"}));
  EXPECT_EQ(table.DataRows(), (Texts{u"ab|1\r"}));
  EXPECT_EQ(NumberColumn(table), (Texts{u"1"}));
  EXPECT_EQ(table.kinds.at(0), ListCtrlEx::CheckBox);
  EXPECT_EQ(table.kinds.at(1), ListCtrlEx::Text);
  EXPECT_EQ(table.kinds.at(2), ListCtrlEx::Text);
  // Only the pasted columns are auto-sized; the number column 0 keeps its width.
  EXPECT_EQ(table.autoSized, (std::vector<int>{1, 2}));
}

TEST(PasteAsIs, TheShortRowRuleCountsEveryCharacterAgainstTheColumnCount) {
  // Three columns: "x" + "1\r" is 3 characters (removed), "x" + "12\r" is 4 (kept).
  PlainTable table;
  cartulane::PasteAsIs(table, u"h\tq\r\nx\t1\r\nx\t12\r\n");
  EXPECT_EQ(table.DataRows(), (Texts{u"x|12\r"}));
}

struct PasteCase {
  const char* name;
  const char16_t* clipboard;
  Texts headings;
  Texts rows;
};

class PasteCases : public testing::TestWithParam<PasteCase> {};

// The expected row numbers are built as single digits, which holds only while a case has fewer
// than ten rows.
TEST_P(PasteCases, BuildTheTable) {
  const PasteCase& c = GetParam();
  PlainTable table;
  cartulane::PasteAsIs(table, c.clipboard);
  EXPECT_EQ(table.HeadingTexts(), c.headings);
  EXPECT_EQ(table.DataRows(), c.rows);
  Texts numbers;
  for (size_t i = 1; i <= c.rows.size(); ++i)
    numbers.push_back(std::u16string(1, static_cast<char16_t>(u'0' + i)));
  EXPECT_EQ(NumberColumn(table), numbers);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PasteCases,
    testing::Values(
        PasteCase{"EmptyClipboard", u"", {u"序", u"1."}, {}},
        PasteCase{"NoLineFeedGivesOnlyHeaders", u"a\tb\tc", {u"序", u"1.a", u"2.b", u"3.c"}, {}},
        PasteCase{"PercentSignsStayInHeaders",
                  u"%\t%d%s\t100%%\nvalue one\tvalue two\tvalue three",
                  {u"序", u"1.%", u"2.%d%s", u"3.100%%"},
                  {u"value one|value two|value three"}},
        PasteCase{"ExtraCellsAreDropped",
                  u"a\tb\nlong one\tlong two\tlost\tlost too",
                  {u"序", u"1.a", u"2.b"},
                  {u"long one|long two"}},
        PasteCase{"MissingCellsStayEmpty",
                  u"a\tb\tc\nonly one cell here",
                  {u"序", u"1.a", u"2.b", u"3.c"},
                  {u"only one cell here||"}},
        PasteCase{"ALeadingTabLeavesTheFirstCellEmpty",
                  u"a\tb\tc\n\tsecond\tthird",
                  {u"序", u"1.a", u"2.b", u"3.c"},
                  {u"|second|third"}},
        PasteCase{"RowsAreNumberedWithoutGaps",
                  u"h\tk\nlong row\t1\nx\t\nanother row\t2\nyet another\t3",
                  {u"序", u"1.h", u"2.k"},
                  {u"long row|1", u"another row|2", u"yet another|3"}}),
    suite_testing::CaseName());

// After a paste with data, ClearTable must leave no rows and no columns behind.
TEST(ClearTable, RemovesEveryRowAndColumn) {
  PlainTable table;
  cartulane::PasteAsIs(table, u"a\tb\tc\nfirst row\tsecond\tthird");
  cartulane::ClearTable(table);
  EXPECT_EQ(table.GetItemCount(), 0);
  EXPECT_EQ(table.GetColumnCount(), 0);
}

// The old column and row are replaced, not kept beside the new ones.
TEST(PasteAsIs, ReplacesATableOfOneRow) {
  PlainTable table;
  table.InsertColumn(0, u"old", ListCtrlEx::Text);
  table.InsertItem(0);
  table.SetItemText(0, 0, u"old row");
  cartulane::PasteAsIs(table, u"h\nnew row one\nnew row two");
  EXPECT_EQ(table.HeadingTexts(), (Texts{u"序", u"1.h"}));
  EXPECT_EQ(table.DataRows(), (Texts{u"new row one", u"new row two"}));
}

TEST(PlaceLines, RewritesOnlyCellsThatHaveAColumn) {
  PlainTable table;
  std::vector<std::pair<int, int>> seen;
  cartulane::PlacementOptions options;
  options.rewriteCell = [&](int line, int cell, CString& text) {
    seen.emplace_back(line, cell);
    if (line > 0) text += u"...";
  };
  cartulane::PlaceLines(table, {u"a\tb", u"1\t2\t3", u"4"}, options);
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}}));
  // The header keeps the cells as they were; the short rule judges the rewritten texts.
  EXPECT_EQ(table.HeadingTexts(), (Texts{u"序", u"1.a", u"2.b"}));
  // "4..." is 4 characters against 3 columns, so the row stays even though its second cell is
  // empty.
  EXPECT_EQ(table.DataRows(), (Texts{u"1...|2...", u"4...|"}));
  EXPECT_EQ(NumberColumn(table), (Texts{u"1", u"2"}));
}

TEST(PlaceLines, ThePathColumnCountsTowardsTheShortRule) {
  // Four columns: "p" + "x" stays short, "path" + "x" is long enough.
  PlainTable table;
  cartulane::PlacementOptions options;
  options.pathText = [](const CString& first) {
    return first == u"x" ? CString(u"p") : CString(u"path");
  };
  // The path column is inserted at position 1 with the heading "path", and the pasted headings
  // shift to 2 and 3.
  cartulane::PlaceLines(table, {u"h\tk", u"x\t", u"y\t"}, options);
  EXPECT_EQ(table.HeadingTexts(), (Texts{u"序", u"1.path", u"2.h", u"3.k"}));
  EXPECT_EQ(table.DataRows(), (Texts{u"path|y|"}));
  EXPECT_EQ(table.autoSized, (std::vector<int>{1, 2, 3}));
}

}  // namespace
