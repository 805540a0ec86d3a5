// The text model of the edit control: replacing the selection within the limit, undo and
// word-wise moves.
#include <gtest/gtest.h>
#include <suite_testing/case_name.h>

#include "../controls/edit_buffer.h"

namespace {

using user::EditBuffer;

// Builds a buffer in the order the tests rely on: the limit first, then the text, then the
// selection. SetText puts the caret back at 0 and the selection is cut to the current text, so
// selecting any earlier would be lost.
EditBuffer Buffer(std::u16string_view text, size_t anchor, size_t caret, size_t limit = 100) {
  EditBuffer buffer;
  buffer.SetLimit(limit);
  buffer.SetText(text);
  buffer.Select(anchor, caret);
  return buffer;
}

// One ReplaceSelection case. For "selection_makes_room", removing "bcd" from "abcde" leaves 2
// characters under a limit of 5, so only "XYZ" of "XYZW" goes in, giving "aXYZe" with the caret at
// 4, changed and truncated.
struct ReplaceCase {
  const char* name;
  std::u16string text;
  size_t anchor, caret, limit;
  std::u16string insert;
  std::u16string expected;
  size_t caretAfter;
  bool changed, truncated;
};

class ReplaceTest : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceTest, ReplacesTheSelectionWithinTheLimit) {
  const ReplaceCase& c = GetParam();
  EditBuffer buffer = Buffer(c.text, c.anchor, c.caret, c.limit);
  const EditBuffer::Change change = buffer.ReplaceSelection(c.insert);
  EXPECT_EQ(buffer.Text(), c.expected);
  EXPECT_EQ(buffer.Caret(), c.caretAfter);
  EXPECT_FALSE(buffer.HasSelection());
  EXPECT_EQ(change.changed, c.changed);
  EXPECT_EQ(change.truncated, c.truncated);
}

// In "backward_selection", anchor 4 and caret 1 select "ell" whichever way round they are given,
// so "X" yields "hXo" with the caret just after it at 2. "full" has no room at all, so nothing
// changes but truncated is still reported.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceTest,
    ::testing::Values(
        ReplaceCase{"insert_at_caret", u"ac", 1, 1, 100, u"b", u"abc", 2, true, false},
        ReplaceCase{"backward_selection", u"hello", 4, 1, 100, u"X", u"hXo", 2, true, false},
        ReplaceCase{"delete_selection", u"hello", 0, 5, 100, u"", u"", 0, true, false},
        ReplaceCase{"nothing_to_do", u"hi", 1, 1, 100, u"", u"hi", 1, false, false},
        ReplaceCase{"cut_at_the_limit", u"abc", 3, 3, 5, u"defg", u"abcde", 5, true, true},
        ReplaceCase{"full", u"abcde", 5, 5, 5, u"f", u"abcde", 5, false, true},
        ReplaceCase{"selection_makes_room", u"abcde", 1, 4, 5, u"XYZW", u"aXYZe", 4, true, true}),
    suite_testing::CaseName());

// With a limit of 3, "ab" plus "c" reaches the limit and leaves an undo step. SetText then stores
// 21 characters regardless of the limit and drops that step, yet appending still reports truncated
// because the text is already over the limit.
TEST(EditBufferTest, SettingTextIgnoresTheLimitAndForgetsUndo) {
  EditBuffer buffer = Buffer(u"ab", 2, 2, 3);
  buffer.ReplaceSelection(u"c");
  EXPECT_TRUE(buffer.CanUndo());
  buffer.SetText(u"longer than the limit");
  EXPECT_EQ(buffer.Text(), u"longer than the limit");
  EXPECT_EQ(buffer.Caret(), 0u);
  EXPECT_FALSE(buffer.CanUndo());
  // The user still cannot add to it.
  buffer.Select(buffer.Length(), buffer.Length());
  EXPECT_TRUE(buffer.ReplaceSelection(u"!").truncated);
}

TEST(EditBufferTest, UndoSwapsWithTheTextBeforeTheLastChange) {
  EditBuffer buffer = Buffer(u"one", 3, 3);
  buffer.ReplaceSelection(u" two");
  ASSERT_TRUE(buffer.Undo());
  EXPECT_EQ(buffer.Text(), u"one");
  EXPECT_EQ(buffer.Caret(), 3u);
  ASSERT_TRUE(buffer.Undo());  // a second undo redoes
  EXPECT_EQ(buffer.Text(), u"one two");
  buffer.ForgetUndo();
  EXPECT_FALSE(buffer.Undo());
  // A change the program makes without undo keeps the earlier step away.
  EditBuffer quiet = Buffer(u"x", 1, 1);
  quiet.ReplaceSelection(u"y", false);
  EXPECT_FALSE(quiet.CanUndo());
}

// The anchor 10 is cut to the length 3 and the caret 1 stays; start and end are the smaller and
// larger of the two.
TEST(EditBufferTest, SelectionIsCutToTheText) {
  EditBuffer buffer = Buffer(u"abc", 10, 1);
  EXPECT_EQ(buffer.Anchor(), 3u);
  EXPECT_EQ(buffer.Caret(), 1u);
  EXPECT_EQ(buffer.SelectionStart(), 1u);
  EXPECT_EQ(buffer.SelectionEnd(), 3u);
  EXPECT_EQ(buffer.Selected(), u"bc");
}

// In "one  two\r\nthree", "two" starts at 5, "three" at 10 and the end is 15. WordRight skips
// blanks and the line break, WordLeft goes to the start of the word before the position, and 99
// lands at 10 just as the end does.
TEST(EditBufferTest, WordMovesStopAtWordStarts) {
  const EditBuffer buffer = Buffer(u"one  two\r\nthree", 0, 0);
  EXPECT_EQ(buffer.WordRight(0), 5u);
  EXPECT_EQ(buffer.WordRight(5), 10u);
  EXPECT_EQ(buffer.WordRight(12), 15u);
  EXPECT_EQ(buffer.WordLeft(15), 10u);
  EXPECT_EQ(buffer.WordLeft(10), 5u);
  EXPECT_EQ(buffer.WordLeft(3), 0u);
  EXPECT_EQ(buffer.WordLeft(0), 0u);
  EXPECT_EQ(buffer.WordLeft(99), 10u);
}

}  // namespace
