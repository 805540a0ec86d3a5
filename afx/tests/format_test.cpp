/*
 * Checks CString's printf-style Format over UTF-16 text through F, which formats into a fresh
 * CString and returns its std::u16string. The tests cover flags, width, precision and length
 * modifiers, reals, texts and characters. They also cover specifiers whose arguments are missing
 * or of the wrong kind, AppendFormat, %p, and afx::FormatPlaceholders' numbered substitution.
 */
#include <afx/cstring.h>
#include <gtest/gtest.h>

#include <climits>

namespace {

// The tests below expect Format to act on each argument's own type. For example, a short -1 prints
// as four hex digits and an int given to %f is converted.
template <typename... Args>
std::u16string F(const WCHAR* format, const Args&... args) {
  CString s;
  s.Format(format, args...);
  return s.Str();
}

TEST(Format, Integers) {
  EXPECT_EQ(F(u"%d", 42), u"42");
  EXPECT_EQ(F(u"%d", -7), u"-7");
  EXPECT_EQ(F(u"%i|%u", 3, 4u), u"3|4");
  // A width of 5 pads on the left, - pads on the right and 0 pads with zeros: 12 gives "   12",
  // "12   " and "00012".
  EXPECT_EQ(F(u"[%5d][%-5d][%05d]", 12, 12, 12), u"[   12][12   ][00012]");
  EXPECT_EQ(F(u"%+d % d", 5, 5), u"+5  5");
  EXPECT_EQ(F(u"%x %X %#x %o", 255, 255, 255, 8), u"ff FF 0xff 10");
  // Each * takes the width from the argument before the value: 4 then 7 gives "   7", and 3 then
  // 8, left-justified, gives "8  ".
  EXPECT_EQ(F(u"%*d|%-*d", 4, 7, 3, 8), u"   7|8  ");
  EXPECT_EQ(F(u"%I64d %lld %ld", LLONG_MAX, -1LL, 9L), u"9223372036854775807 -1 9");
}

TEST(Format, NegativeHexHasTheArgumentsOwnWidth) {
  EXPECT_EQ(F(u"%x", -1), u"ffffffff");
  EXPECT_EQ(F(u"%x", static_cast<short>(-1)), u"ffff");
  EXPECT_EQ(F(u"%I64X", -1LL), u"FFFFFFFFFFFFFFFF");
}

TEST(Format, Reals) {
  EXPECT_EQ(F(u"%f", 1.5), u"1.500000");
  // Precision rounds: 0.26 to one place is 0.3, and 2.36 is 2.4.
  EXPECT_EQ(F(u"%.1f", 0.26), u"0.3");
  EXPECT_EQ(F(u"%.1f", 2.36), u"2.4");
  EXPECT_EQ(F(u"%.3f", 0.1f), u"0.100");
  EXPECT_EQ(F(u"%8.2f|%-8.2f|", 3.14159, 3.14159), u"    3.14|3.14    |");
  EXPECT_EQ(F(u"%e", 12345.0), u"1.234500e+04");
  EXPECT_EQ(F(u"%g %g", 0.5, 1e20), u"0.5 1e+20");
  EXPECT_EQ(F(u"%.15g", 0.1), u"0.1");
  EXPECT_EQ(F(u"%f", 2), u"2.000000");  // an integer given to %f is converted, not misread
}

TEST(Format, TextsAndCharacters) {
  const CString name(u"测试");
  EXPECT_EQ(F(u"N:%s;", name), u"N:测试;");
  EXPECT_EQ(F(u"%s|%ls|%ws", u"a", u"b", u"c"), u"a|b|c");
  EXPECT_EQ(F(u"[%5s][%-5s][%.2s]", u"ab", u"ab", u"abcdef"), u"[   ab][ab   ][ab]");
  EXPECT_EQ(F(u"%c%c", u'中', 65), u"中A");
  EXPECT_EQ(F(u"%s", static_cast<const WCHAR*>(nullptr)), u"(null)");
  EXPECT_EQ(F(u"100%%"), u"100%");
}

TEST(Format, MissingOrUnusableArgumentsPrintNothing) {
  // A specifier with no argument, or with one of the wrong kind, prints nothing. An unknown one
  // such as %y is copied as is, a trailing lone % stays, and a null format gives an empty string.
  EXPECT_EQ(F(u"a%db%sc"), u"abc");
  EXPECT_EQ(F(u"%d|%s", u"text", 5), u"|");
  EXPECT_EQ(F(u"%n%d", 3, 4), u"3");  // %n writes nothing and takes no argument
  EXPECT_EQ(F(u"%y %d", 1), u"%y 1");
  EXPECT_EQ(F(u"tail %"), u"tail %");
  EXPECT_EQ(F(static_cast<const WCHAR*>(nullptr), 1), u"");
}

TEST(Format, AppendFormatAndPointers) {
  CString s(u"x=");
  s.AppendFormat(u"%d", 3);
  EXPECT_EQ(s.Str(), u"x=3");
  int value = 0;
  const std::u16string p = F(u"%p", &value);
  // Two hex digits per byte of a pointer.
  EXPECT_EQ(p.size(), 2 * sizeof(void*));
}

TEST(Format, Placeholders) {
  const CString texts[] = {CString(u"1"), CString(u"10")};
  // %1 and %2 take texts[0] and texts[1]. %3 lies beyond the array and is left as written, as are
  // %x and a final %.
  EXPECT_EQ(afx::FormatPlaceholders(u"between %1 and %2.", texts).Str(), u"between 1 and 10.");
  EXPECT_EQ(afx::FormatPlaceholders(u"%3 and %x%", texts).Str(), u"%3 and %x%");
}

}  // namespace
