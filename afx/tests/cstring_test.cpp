/*
 * Tests CString through its public calls, turning results into std::u16string with S for
 * comparison. The cases pin its edge rules: null pointers and negative counts give empty strings,
 * reads outside the text return 0 and writes there change nothing, pieces clamp their counts,
 * edits return the new length, and eight-bit text is converted through the ANSI code page.
 */
#include <afx/cstring.h>
#include <gtest/gtest.h>

namespace {

// Returns the text as std::u16string so results compare directly with u"" literals.
std::u16string S(const CString& s) {
  return s.Str();
}

TEST(CString, ConstructionAndNullPointers) {
  EXPECT_TRUE(CString().IsEmpty());
  EXPECT_TRUE(CString(static_cast<const WCHAR*>(nullptr)).IsEmpty());
  EXPECT_EQ(S(CString(u"abcdef", 3)), u"abc");
  EXPECT_TRUE(CString(u"abc", -1).IsEmpty());
  EXPECT_EQ(S(CString(u'x', 3)), u"xxx");
  EXPECT_TRUE(CString(u'x', -2).IsEmpty());
  // GetLength counts UTF-16 units; each of these two characters takes one.
  EXPECT_EQ(CString(u"测试").GetLength(), 2);
}

TEST(CString, AccessOutsideTheTextIsHarmless) {
  CString s(u"ab");
  EXPECT_EQ(s.GetAt(1), u'b');
  EXPECT_EQ(s.GetAt(2), 0);
  EXPECT_EQ(s.GetAt(-1), 0);
  // Index 5 is past the two characters, so this SetAt changes nothing.
  s.SetAt(5, u'z');
  s.SetAt(0, u'A');
  EXPECT_EQ(S(s), u"Ab");
  EXPECT_EQ(s[1], u'b');
}

TEST(CString, JoiningAndComparing) {
  CString s(u"Li");
  s += u":";
  s += CString(u"123");
  s += u';';
  EXPECT_EQ(S(s), u"Li:123;");
  EXPECT_EQ(S(u"<" + s + u">"), u"<Li:123;>");
  EXPECT_TRUE(s == u"Li:123;");
  EXPECT_TRUE(u"Li:123;" == s);
  EXPECT_TRUE(s != CString(u"li:123;"));
  // Compare gives only a sign: "Li:123;" is longer than "Li", so 1, and it differs from "Lj" at
  // 'i' before 'j', so -1.
  EXPECT_EQ(s.Compare(u"Li"), 1);
  EXPECT_EQ(s.Compare(u"Lj"), -1);
  EXPECT_EQ(CString(u"ABC").CompareNoCase(u"abc"), 0);
  // Case folding also covers accented Latin letters.
  EXPECT_EQ(CString(u"ÀB").CompareNoCase(u"àb"), 0);
  EXPECT_LT(CString(u"abc").CompareNoCase(u"ABD"), 0);
  EXPECT_TRUE(CString(u"a") < CString(u"b"));
}

TEST(CString, Searching) {
  const CString s(u"a;b;;c");
  EXPECT_EQ(s.Find(u';'), 1);
  // The search starts at the given index: from 2 the next ';' is at 3, and a start of 99 or -1
  // finds nothing.
  EXPECT_EQ(s.Find(u';', 2), 3);
  EXPECT_EQ(s.Find(u';', 99), -1);
  EXPECT_EQ(s.Find(u';', -1), -1);
  EXPECT_EQ(s.Find(u";;"), 3);
  EXPECT_EQ(s.Find(u"x"), -1);
  EXPECT_EQ(s.ReverseFind(u';'), 4);
  EXPECT_EQ(s.ReverseFind(u'x'), -1);
  // FindOneOf returns the first index holding any character of the set: 'b' at 2 comes before 'c'
  // at 5.
  EXPECT_EQ(s.FindOneOf(u"cb"), 2);
}

struct PieceCase {
  const char* name;
  CString (*take)(const CString&);
  std::u16string expected;
};

TEST(CString, PiecesClampTheirCounts) {
  const CString s(u"abcdef");
  // Counts clamp to the text: Mid(-3, 2) starts at 0 and gives "ab", Mid(5, 9) keeps the one
  // character left, SpanIncluding takes the leading run of characters in the set and SpanExcluding
  // the leading run of characters not in it.
  const PieceCase cases[] = {
      {"Left(2)", [](const CString& t) { return t.Left(2); }, u"ab"},
      {"Left(99)", [](const CString& t) { return t.Left(99); }, u"abcdef"},
      {"Left(-1)", [](const CString& t) { return t.Left(-1); }, u""},
      {"Right(2)", [](const CString& t) { return t.Right(2); }, u"ef"},
      {"Right(99)", [](const CString& t) { return t.Right(99); }, u"abcdef"},
      {"Mid(4)", [](const CString& t) { return t.Mid(4); }, u"ef"},
      {"Mid(1,2)", [](const CString& t) { return t.Mid(1, 2); }, u"bc"},
      {"Mid(-3,2)", [](const CString& t) { return t.Mid(-3, 2); }, u"ab"},
      {"Mid(5,9)", [](const CString& t) { return t.Mid(5, 9); }, u"f"},
      {"Mid(9)", [](const CString& t) { return t.Mid(9); }, u""},
      {"SpanIncluding", [](const CString& t) { return t.SpanIncluding(u"bac"); }, u"abc"},
      {"SpanExcluding", [](const CString& t) { return t.SpanExcluding(u"dx"); }, u"abc"},
  };
  for (const PieceCase& c : cases) EXPECT_EQ(S(c.take(s)), c.expected) << c.name;
}

TEST(CString, ChangesInPlace) {
  EXPECT_EQ(S(CString(u"aBc测").MakeUpper()), u"ABC测");
  EXPECT_EQ(S(CString(u"ÀBCЖ").MakeLower()), u"àbcж");
  // A character with no lowercase form is left as it is.
  EXPECT_EQ(S(CString(u"×").MakeLower()), u"×");
  EXPECT_EQ(S(CString(u"abc").MakeReverse()), u"cba");
  EXPECT_EQ(S(CString(u" \t x y \r\n").Trim()), u"x y");
  EXPECT_EQ(S(CString(u"  x ").TrimLeft()), u"x ");
  EXPECT_EQ(S(CString(u"  x ").TrimRight()), u"  x");
  EXPECT_EQ(S(CString(u"--x--").Trim(u'-')), u"x");
  EXPECT_EQ(S(CString(u"-+x+-").TrimRight(u"+-")), u"-+x");
  EXPECT_EQ(S(CString(u"   ").Trim()), u"");

  CString s(u"a.b.c");
  EXPECT_EQ(s.Replace(u'.', u'/'), 2);
  EXPECT_EQ(S(s), u"a/b/c");
  EXPECT_EQ(s.Replace(u"/", u"::"), 2);
  EXPECT_EQ(S(s), u"a::b::c");
  // An empty search text replaces nothing and returns 0; a nullptr replacement removes each match.
  EXPECT_EQ(s.Replace(u"", u"x"), 0);
  EXPECT_EQ(s.Replace(u"::", nullptr), 2);
  EXPECT_EQ(S(s), u"abc");
  EXPECT_EQ(s.Remove(u'b'), 1);
  // Insert and Delete return the new length: "ac" becomes "aXYc" (4), an index of 99 appends (5),
  // Delete(1, 2) leaves "ac!" (3), Delete(2, 50) clamps to "ac" (2), and Delete(-5, 1) starts at 0
  // to leave "c" (1).
  EXPECT_EQ(s.Insert(1, u"XY"), 4);
  EXPECT_EQ(s.Insert(99, u'!'), 5);
  EXPECT_EQ(S(s), u"aXYc!");
  EXPECT_EQ(s.Delete(1, 2), 3);
  EXPECT_EQ(s.Delete(2, 50), 2);
  EXPECT_EQ(s.Delete(-5, 1), 1);
  EXPECT_EQ(S(s), u"c");
}

TEST(CString, TokenizeWalksTheTokens) {
  const CString s(u";;a;bc;;d;");
  std::vector<std::u16string> tokens;
  int pos = 0;
  // Empty tokens between delimiters are skipped; after the last token Tokenize sets pos to -1, and
  // the loop tests pos before using t so that final result is not pushed.
  for (CString t = s.Tokenize(u";", pos); pos != -1; t = s.Tokenize(u";", pos))
    tokens.push_back(t.Str());
  EXPECT_EQ(tokens, (std::vector<std::u16string>{u"a", u"bc", u"d"}));
  int past = 99;
  // A start past the end gives an empty result and sets the position to -1.
  EXPECT_TRUE(s.Tokenize(u";", past).IsEmpty());
  EXPECT_EQ(past, -1);
}

TEST(CString, BufferRoundTrip) {
  CString s(u"old");
  WCHAR* p = s.GetBuffer(10);
  const std::u16string written = u"new text";
  std::copy(written.begin(), written.end(), p);
  p[written.size()] = 0;
  // Without a length, ReleaseBuffer takes the text up to the written terminator.
  s.ReleaseBuffer();
  EXPECT_EQ(S(s), u"new text");

  p = s.GetBufferSetLength(3);
  p[0] = u'x';
  // GetBufferSetLength(3) leaves "new", the write makes it "xew", and a length of 2 keeps "xe".
  s.ReleaseBuffer(2);
  EXPECT_EQ(S(s), u"xe");
  s.ReleaseBuffer(10);  // never grows past the buffer
  EXPECT_EQ(s.GetLength(), 2);
}

}  // namespace

namespace {

TEST(CString, EightBitTextIsInTheAnsiCodePage) {
  EXPECT_EQ(CString("MECARD:").Str(), u"MECARD:");
  EXPECT_EQ(CString("\xB2\xE2\xCA\xD4").Str(), u"测试");  // GBK
  // A null narrow pointer gives an empty string, as the wide form does.
  EXPECT_TRUE(CString(static_cast<const char*>(nullptr)).IsEmpty());
  CString s(u"N:");
  s += "\xD6\xD0";
  EXPECT_EQ(s.Str(), u"N:中");
}

}  // namespace
