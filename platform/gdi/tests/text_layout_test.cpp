/*
 * Tests the line layout engine directly, using a fixed advance function so that every expected
 * line follows from simple arithmetic: printable characters are 10 pixels wide and control
 * characters 0. A table of texts, format flags and widths checks line breaks at line feeds, spaces
 * and ideographs, removal of prefixes, and the three ellipsis styles. Texts turns the laid-out
 * characters back into strings for comparison. Separate tests check the mnemonic mark, widths with
 * tabs and character extra, and UTF-16 decoding.
 */
#include <gtest/gtest.h>
#include <suite_testing/case_name.h>
#include <wingdi.h>

#include "../src/text_layout.h"

namespace {

using gdi::LayoutParams;
using gdi::LayOutText;
using gdi::TextLine;

// Every character is 10 pixels wide, controls 0.
int Advance(char32_t c) {
  // Line feeds, carriage returns and tabs all fall below 0x20, so they add no width of their own.
  return c < 0x20 ? 0 : 10;
}

// Keeps only each character's code point, dropping widths and marks, giving one string per line.
std::vector<std::u32string> Texts(const std::vector<TextLine>& lines) {
  std::vector<std::u32string> out;
  for (const TextLine& line : lines) {
    std::u32string s;
    for (const auto& c : line.chars) s += c.c;
    out.push_back(s);
  }
  return out;
}

struct LayoutCase {
  const char* name;
  std::u32string text;
  UINT format;
  int width;
  std::vector<std::u32string> lines;
};

class Layout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, BreaksLinesAsTheFormatSays) {
  const LayoutCase& c = GetParam();
  EXPECT_EQ(Texts(LayOutText(c.text, LayoutParams{c.format, c.width, 80, 0}, Advance)), c.lines);
}

// At 10 pixels a character: "aaa bbb" is 70 and fits 75, but adding " ccc" would not. "abcdefgh"
// is 80 and stays whole even in 30. Two ideographs fill 20. "ab..." is 50 and fits 55, where
// "abc..." would be 60. "abcd..." is 70 and fits 79, where "abcde..." would be 80. "one two..."
// needs 100, so it fits only at 100. The path forms are 15, 10 and 18 characters: 150, 100 and
// 180. For prefixes, "&&" prints one ampersand, a lone "&" vanishes and a trailing "&" is dropped.
INSTANTIATE_TEST_SUITE_P(
    Table, Layout,
    ::testing::Values(
        LayoutCase{"LineFeeds", U"ab\ncd\r\nef\rg", 0, 1000, {U"ab", U"cd", U"ef", U"g"}},
        LayoutCase{"SingleLineKeepsBreaks", U"ab\ncd", DT_SINGLELINE, 1000, {U"ab\ncd"}},
        LayoutCase{"WrapAtSpaces", U"aaa bbb ccc", DT_WORDBREAK, 75, {U"aaa bbb", U"ccc"}},
        LayoutCase{"LongWordIsNotSplit", U"abcdefgh ij", DT_WORDBREAK, 30, {U"abcdefgh", U"ij"}},
        LayoutCase{
            "IdeographsBreakAnywhere", U"一二三四五", DT_WORDBREAK, 20, {U"一二", U"三四", U"五"}},
        LayoutCase{"WrapAndHardBreaks", U"aa bb\ncc", DT_WORDBREAK, 30, {U"aa", U"bb", U"cc"}},
        LayoutCase{"PrefixesRemoved", U"&Open && &Save&", 0, 1000, {U"Open & Save"}},
        LayoutCase{"NoPrefixKeepsAmpersands", U"A&B", DT_NOPREFIX, 1000, {U"A&B"}},
        LayoutCase{"EndEllipsis", U"abcdefgh", DT_SINGLELINE | DT_END_ELLIPSIS, 55, {U"ab..."}},
        LayoutCase{"NoEllipsisWhenTheTextFitsExactly",
                   U"abcdefgh",
                   DT_SINGLELINE | DT_END_ELLIPSIS,
                   80,
                   {U"abcdefgh"}},
        LayoutCase{"EllipsisWhenOnePixelShort",
                   U"abcdefgh",
                   DT_SINGLELINE | DT_END_ELLIPSIS,
                   79,
                   {U"abcd..."}},
        LayoutCase{"WordEllipsisCutsBetweenWords",
                   U"one two three",
                   DT_SINGLELINE | DT_WORD_ELLIPSIS,
                   90,
                   {U"one..."}},
        LayoutCase{"WordEllipsisAtAWordsEnd",
                   U"one two three",
                   DT_SINGLELINE | DT_WORD_ELLIPSIS,
                   100,
                   {U"one two..."}},
        LayoutCase{"WordEllipsisCutsAWordWithoutSpaces",
                   U"abcdefgh",
                   DT_SINGLELINE | DT_WORD_ELLIPSIS,
                   55,
                   {U"ab..."}},
        LayoutCase{"PathEllipsisKeepsTheLastPart",
                   U"c:\\folder\\file.txt",
                   DT_SINGLELINE | DT_PATH_ELLIPSIS,
                   150,
                   {U"c:\\...\\file.txt"}},
        LayoutCase{"PathEllipsisCutsALastPartThatDoesNotFit",
                   U"c:\\folder\\file.txt",
                   DT_SINGLELINE | DT_PATH_ELLIPSIS,
                   100,
                   {U"\\file.t..."}},
        LayoutCase{"PathEllipsisNotWhenItFits",
                   U"c:\\folder\\file.txt",
                   DT_SINGLELINE | DT_PATH_ELLIPSIS,
                   180,
                   {U"c:\\folder\\file.txt"}}),
    suite_testing::CaseName());

// After the prefix is removed, "File" is 4 characters, 40 pixels wide, and only F carries the
// mnemonic mark.
TEST(Layout, MarksTheMnemonicAndMeasuresLines) {
  std::vector<TextLine> lines =
      LayOutText(U"&File", LayoutParams{DT_SINGLELINE, 100, 80, 0}, Advance);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].width, 40);
  EXPECT_TRUE(lines[0].chars[0].mnemonic);
  EXPECT_FALSE(lines[0].chars[1].mnemonic);
}

// With the third parameter at 80: "a" ends at 10, the tab moves on to 80, and "b" adds 10, giving
// 90.
TEST(Layout, TabsExpandToTheNextStop) {
  std::vector<TextLine> lines =
      LayOutText(U"a\tb", LayoutParams{DT_EXPANDTABS, 1000, 80, 0}, Advance);
  EXPECT_EQ(lines[0].width, 90);
}

// Each of the 3 characters gets 10 plus the extra 2 pixels, giving 36.
TEST(Layout, CharacterExtraWidensEveryCharacter) {
  std::vector<TextLine> lines = LayOutText(U"abc", LayoutParams{0, 1000, 80, 2}, Advance);
  EXPECT_EQ(lines[0].width, 36);
}

// 0xD83D followed by 0xDE00 is a valid pair and becomes one code point. 0xDC00 is a low half with
// no high half before it, so it becomes U+FFFD.
TEST(DecodeUtf16, JoinsSurrogatePairsAndReplacesLoneHalves) {
  const char16_t text[] = {u'a', 0xD83D, 0xDE00, 0xDC00, u'b'};
  EXPECT_EQ(gdi::DecodeUtf16(text, 5), (std::u32string{U'a', 0x1F600, 0xFFFD, U'b'}));
}

}  // namespace
