/*
 * Tests the codec in both directions. A table of UTF-8 inputs checks each against its strict and
 * its replacing result. The UTF-16 tests cover lone and misordered surrogates, the index that
 * NextCodePoint moves, and code points at each encoding-length boundary round-tripped through both
 * appenders.
 */
#include <gtest/gtest.h>
#include <suite_testing/case_name.h>

#include "unicode/utf.h"

namespace {

// `strict` is nullopt where Utf16FromUtf8 must fail; `replacing` is what Utf16FromUtf8Replacing
// must give for the same bytes.
struct Utf8Case {
  const char* name;
  std::string_view utf8;
  std::optional<std::u16string> strict;
  std::u16string replacing;
};

// Literals are split after a hex escape because an adjacent letter that is a hex digit, such as
// the 'b' or 'a', would otherwise join the escape. The truncated cases check that each broken
// sequence yields exactly one U+FFFD.
const Utf8Case kUtf8Cases[] = {
    {"Empty", "", u"", u""},
    {"Ascii", "abc", u"abc", u"abc"},
    {"TwoBytes", "\xC3\xA9", u"\u00E9", u"\u00E9"},
    {"ThreeBytes", "\xE4\xB8\xAD", u"中", u"中"},
    {"FourBytesMakeAPair", "\xF0\x9F\x98\x80", u"\U0001F600", u"\U0001F600"},
    {"LargestCodePoint", "\xF4\x8F\xBF\xBF", u"\U0010FFFF", u"\U0010FFFF"},
    {"PastLargestCodePoint", "\xF4\x90\x80\x80", std::nullopt, u"\uFFFD"},
    {"BadLeadByte",
     "a\xFF"
     "b",
     std::nullopt, u"a\uFFFDb"},
    {"LoneContinuation", "\x80", std::nullopt, u"\uFFFD"},
    {"TruncatedAtTheEnd", "a\xE4\xB8", std::nullopt, u"a\uFFFD"},
    {"TruncatedBeforeAscii",
     "\xE4\xB8"
     "a",
     std::nullopt, u"\uFFFDa"},
    {"OverlongSlash", "\xC0\xAF", std::nullopt, u"\uFFFD"},
    {"OverlongThreeBytes", "\xE0\x80\xAF", std::nullopt, u"\uFFFD"},
    {"EncodedSurrogate", "\xED\xA0\x80", std::nullopt, u"\uFFFD"},
};

class Utf8ToUtf16 : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8ToUtf16, StrictAndReplacing) {
  EXPECT_EQ(unicode::Utf16FromUtf8(GetParam().utf8), GetParam().strict);
  EXPECT_EQ(unicode::Utf16FromUtf8Replacing(GetParam().utf8), GetParam().replacing);
}

// CaseName takes each case's `name` field, giving names like
// Table/Utf8ToUtf16.StrictAndReplacing/TwoBytes.
INSTANTIATE_TEST_SUITE_P(Table, Utf8ToUtf16, ::testing::ValuesIn(kUtf8Cases),
                         suite_testing::CaseName());

TEST(Utf16ToUtf8, PairsJoinAndLoneSurrogatesAreReplaced) {
  EXPECT_EQ(unicode::Utf8FromUtf16(u"a中\U0001F600"), "a\xE4\xB8\xAD\xF0\x9F\x98\x80");
  EXPECT_EQ(unicode::Utf8FromUtf16(std::u16string{u'a', 0xD800, u'b'}),
            "a\xEF\xBF\xBD"
            "b");
  EXPECT_EQ(unicode::Utf8FromUtf16(std::u16string{0xDC00, 0xD800}), "\xEF\xBF\xBD\xEF\xBF\xBD")
      << "a low half before a high half is no pair";
  EXPECT_EQ(unicode::Utf8FromUtf16(std::u16string{u'a', 0xDBFF}), "a\xEF\xBF\xBD")
      << "a high half at the end";
}

// A surrogate pair takes two units, so the index goes 1, 3, 4 instead of 1, 2, 3.
TEST(Utf16ToUtf8, NextCodePointAdvancesByThePairsUnits) {
  const std::u16string text = u"x\U0001F600y";
  std::size_t i = 0;
  EXPECT_EQ(unicode::NextCodePoint(text, i), U'x');
  EXPECT_EQ(i, 1u);
  EXPECT_EQ(unicode::NextCodePoint(text, i), U'\U0001F600');
  EXPECT_EQ(i, 3u);
  EXPECT_EQ(unicode::NextCodePoint(text, i), U'y');
  EXPECT_EQ(i, 4u);
}

// The values sit at each end of the one-, two-, three- and four-byte ranges and on both sides of
// the surrogate range. There, the writers' length choice and the readers' overlong and range
// checks must agree.
TEST(Utf16ToUtf8, EveryBoundaryCodePointRoundTrips) {
  for (char32_t c : {U'\x7F', U'\x80', U'\u07FF', U'\u0800', U'\uD7FF', U'\uE000', U'\uFFFF',
                     U'\U00010000', U'\U0010FFFF'}) {
    std::u16string wide;
    unicode::AppendUtf16(wide, c);
    std::string narrow;
    unicode::AppendUtf8(narrow, c);
    // The code point is streamed as a number so that a failure names it.
    EXPECT_EQ(unicode::Utf8FromUtf16(wide), narrow) << static_cast<uint32_t>(c);
    EXPECT_EQ(unicode::Utf16FromUtf8(narrow), wide) << static_cast<uint32_t>(c);
  }
}

}  // namespace
