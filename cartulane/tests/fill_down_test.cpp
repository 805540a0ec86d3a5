// The fill-down paste: empty cells take the nearest non-empty text above them.
#include <cartulane/fill_down.h>
#include <cartulane/paste.h>
#include <gtest/gtest.h>
#include <suite_testing/case_name.h>

#include "plain_table.h"

namespace {

using cartulane_test::PlainTable;
using Texts = std::vector<std::u16string>;

struct FillCase {
  const char* name;
  const char16_t* clipboard;
  Texts rows;
};

class FillDownCases : public testing::TestWithParam<FillCase> {};

TEST_P(FillDownCases, FillTheEmptyCells) {
  PlainTable table;
  cartulane::FillDownPaste(table, GetParam().clipboard);
  EXPECT_EQ(table.DataRows(), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FillDownCases,
    testing::Values(
        FillCase{"LeadingTabTakesTheFirstCellAbove",
                 u"品名\t规格\nApple\tbig one\n\tsmall one",
                 {u"Apple|big one", u"Apple|small one"}},
        FillCase{"SeveralLinesTakeTheSameText",
                 u"a\tb\nfirst\tone\n\ttwo\n\tthree\nsecond\tfour",
                 {u"first|one", u"first|two", u"first|three", u"second|four"}},
        FillCase{"FirstDataLineTakesTheHeaderCell",
                 u"Header one\tHeader two\n\tvalue",
                 {u"Header one|value"}},
        // The last cell of each line holds "\r", so it is never empty and never filled.
        FillCase{"CarriageReturnCellsAreNotFilled",
                 u"head a\thead b\r\nkeep\tvalue\r\n\t\r\n",
                 {u"keep|value\r", u"keep|\r", u"keep|"}},
        // A line with fewer cells has no cells for the remaining columns: they stay empty.
        FillCase{"MissingCellsAreNotFilled",
                 u"a\tb\tc\nlonger\tmiddle\tlast\nnext one",
                 {u"longer|middle|last", u"next one||"}},
        // The empty piece after a final line feed takes the first cell above; kept when
        // that text is longer than the column count.
        FillCase{
            "EmptyLastPieceKeptWhenLong", u"a\tb\nlong name\tx\n", {u"long name|x", u"long name|"}},
        FillCase{"EmptyLastPieceRemovedWhenShort", u"a\tb\nab\txyz\n", {u"ab|xyz"}}),
    suite_testing::CaseName());

TEST(FillDownPaste, BuildsTheSameColumnsAsThePlainPaste) {
  const CString clipboard = u"a\tb%d\tc\r\nrow one\t\t1\r\n\tvalue\t22\r\n";
  PlainTable plain;
  PlainTable filled;
  cartulane::PasteAsIs(plain, clipboard);
  cartulane::FillDownPaste(filled, clipboard);
  EXPECT_EQ(filled.HeadingTexts(), plain.HeadingTexts());
  EXPECT_EQ(filled.kinds, plain.kinds);
  EXPECT_EQ(filled.autoSized, plain.autoSized);
  // The empty piece after the last line feed takes "row one" and is long enough to stay.
  EXPECT_EQ(filled.DataRows(), (Texts{u"row one|b%d|1\r", u"row one|value|22\r", u"row one||"}));
  EXPECT_EQ(plain.DataRows(), (Texts{u"row one||1\r", u"|value|22\r"}));
}

TEST(FillDown, IgnoresCellsBeyondTheHeader) {
  cartulane::FillDown fill(1);
  CString first = u"x";
  CString beyond;
  fill.Apply(0, first);
  fill.Apply(1, beyond);
  EXPECT_TRUE(beyond.IsEmpty());
}

}  // namespace
