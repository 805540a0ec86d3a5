// Lines of an edit control: line breaks, wrapping at blanks or inside long words, and
// positions from pixels.
#include <gtest/gtest.h>
#include <suite_testing/case_name.h>

#include <array>

#include "../controls/edit_layout.h"

namespace {

using user::EditLine;

// Every character is 10 pixels wide.
int Fixed(std::u16string_view text) {
  return static_cast<int>(text.size()) * 10;
}

// Next passes over a line break, so in "ab\r\ncd" the first line ends at 2 but the following one
// begins at 4; a wrapped line has end equal to next.
struct LayoutCase {
  const char* name;
  std::u16string text;
  bool wrap;
  int width;
  std::vector<std::array<size_t, 3>> lines;  // start, end, next
};

class LayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTest, SplitsTheTextIntoLines) {
  const LayoutCase& c = GetParam();
  const std::vector<EditLine> lines = user::LayoutLines(c.text, c.wrap, c.width, Fixed);
  ASSERT_EQ(lines.size(), c.lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].start, c.lines[i][0]) << "line " << i;
    EXPECT_EQ(lines[i].end, c.lines[i][1]) << "line " << i;
    EXPECT_EQ(lines[i].next, c.lines[i][2]) << "line " << i;
  }
}

// With Fixed, a width of 60 holds six characters. "one two" needs 70, so the first line breaks
// after the blank at 4 and keeps it. At width 30 a word with no blank is cut every three
// characters, and width 5 still takes one character per line. A break at the very end yields an
// empty last line {4, 4, 4}.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutTest,
    ::testing::Values(
        LayoutCase{"empty", u"", false, 100, {{0, 0, 0}}},
        LayoutCase{"one_line", u"abc", false, 10, {{0, 3, 3}}},
        LayoutCase{"crlf", u"ab\r\ncd", false, 100, {{0, 2, 4}, {4, 6, 6}}},
        LayoutCase{"lone_breaks", u"a\nb\rc", false, 100, {{0, 1, 2}, {2, 3, 4}, {4, 5, 5}}},
        LayoutCase{"break_at_the_end", u"ab\r\n", false, 100, {{0, 2, 4}, {4, 4, 4}}},
        LayoutCase{
            "wrap_at_a_blank", u"one two three", true, 60, {{0, 4, 4}, {4, 8, 8}, {8, 13, 13}}},
        LayoutCase{"greedy", u"one two three", true, 80, {{0, 8, 8}, {8, 13, 13}}},
        LayoutCase{
            "wrap_inside_a_long_word", u"abcdefgh", true, 30, {{0, 3, 3}, {3, 6, 6}, {6, 8, 8}}},
        LayoutCase{"one_character_at_least", u"ab", true, 5, {{0, 1, 1}, {1, 2, 2}}},
        LayoutCase{"no_wrap_when_it_fits", u"ab cd\r\nx", true, 50, {{0, 5, 7}, {7, 8, 8}}}),
    suite_testing::CaseName());

TEST(EditLayoutTest, APositionWhereALineWrapsBelongsToTheNextLine) {
  const auto lines = user::LayoutLines(u"one two", true, 40, Fixed);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(user::LineOfPosition(lines, 3), 0u);
  EXPECT_EQ(user::LineOfPosition(lines, 4), 1u);
  EXPECT_EQ(user::LineOfPosition(lines, 7), 1u);
  const auto hard = user::LayoutLines(u"ab\r\ncd", false, 100, Fixed);
  EXPECT_EQ(user::LineOfPosition(hard, 2), 0u);  // the end of a line before its break
  EXPECT_EQ(user::LineOfPosition(hard, 4), 1u);
}

TEST(EditLayoutTest, PositionAtXIsTheNearestCharacterBoundary) {
  const std::u16string text = u"ab\r\ncdef";
  const auto lines = user::LayoutLines(text, false, 100, Fixed);
  EXPECT_EQ(user::PositionAtX(text, lines[1], 0, Fixed), 4u);
  EXPECT_EQ(user::PositionAtX(text, lines[1], 14, Fixed), 5u);
  EXPECT_EQ(user::PositionAtX(text, lines[1], 16, Fixed), 6u);
  EXPECT_EQ(user::PositionAtX(text, lines[1], 500, Fixed), 8u);
  EXPECT_EQ(user::PositionAtX(text, lines[1], -30, Fixed), 4u);
  EXPECT_EQ(user::PositionAtX(text, lines[0], 500, Fixed), 2u);  // never past the line's end
}

}  // namespace
