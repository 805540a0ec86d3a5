/*
 * Checks the BSTR allocation functions and the _bstr_t wrapper against the rules the COM layer
 * relies on. A BSTR has a byte-length prefix before its text and a zero after it, and a null BSTR
 * counts as empty text. _bstr_t converts 8-bit text through the machine's ANSI code page. Text
 * reads a BSTR by its stored length, so embedded zeros survive. The code-page test changes
 * machine-wide state and sets it back through a local guard object.
 */
#include <comdef.h>
#include <machine/settings.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Takes the stored length rather than scanning for a zero, so {a,0,b,0} gives four units; for
// null, SysStringLen gives 0 and the pointer is swapped for an empty literal, giving empty text.
std::u16string Text(BSTR s) {
  return std::u16string(s ? s : u"", SysStringLen(s));
}

TEST(Bstr, LengthIsStoredBeforeTheText) {
  BSTR s = SysAllocString(u"abc");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(SysStringLen(s), 3u);
  EXPECT_EQ(SysStringByteLen(s), 6u);
  DWORD stored;
  // The DWORD just before the first character holds the length in bytes: "abc" is 3 units of 2
  // bytes, so 6.
  std::memcpy(&stored, reinterpret_cast<BYTE*>(s) - sizeof(DWORD), sizeof stored);
  EXPECT_EQ(stored, 6u);
  EXPECT_EQ(s[3], u'\0');
  SysFreeString(s);
}

TEST(Bstr, EmbeddedZerosCountInTheLength) {
  const OLECHAR data[] = {u'a', u'\0', u'b', u'\0'};
  BSTR s = SysAllocStringLen(data, 4);
  EXPECT_EQ(SysStringLen(s), 4u);
  EXPECT_EQ(Text(s), std::u16string(data, 4));
  // SysAllocString stops at the first zero.
  BSTR t = SysAllocString(data);
  EXPECT_EQ(SysStringLen(t), 1u);
  SysFreeString(s);
  SysFreeString(t);
}

TEST(Bstr, NullIsTheEmptyText) {
  EXPECT_EQ(SysAllocString(nullptr), nullptr);
  EXPECT_EQ(SysStringLen(nullptr), 0u);
  EXPECT_EQ(SysStringByteLen(nullptr), 0u);
  SysFreeString(nullptr);  // no effect
  // A null source with a length allocates that many units, here 3, which read back as zeros.
  BSTR zeros = SysAllocStringLen(nullptr, 3);
  ASSERT_NE(zeros, nullptr);
  EXPECT_EQ(Text(zeros), std::u16string(3, u'\0'));
  SysFreeString(zeros);
}

TEST(Bstr, OddByteLengthKeepsItsLength) {
  // A byte length of 3 fills one 16-bit unit and half of the next, so SysStringLen rounds down to
  // 1 while SysStringByteLen keeps 3.
  BSTR s = SysAllocStringByteLen("abc", 3);
  EXPECT_EQ(SysStringByteLen(s), 3u);
  EXPECT_EQ(SysStringLen(s), 1u);
  EXPECT_EQ(std::memcmp(s, "abc", 4), 0);  // followed by a zero
  SysFreeString(s);
}

TEST(Bstr, ReallocateFromItsOwnText) {
  BSTR s = SysAllocString(u"hello world");
  // The source lies inside s itself, 6 units in, and the result must still be "world" once the old
  // block is replaced.
  ASSERT_TRUE(SysReAllocStringLen(&s, s + 6, 5));
  EXPECT_EQ(Text(s), u"world");
  ASSERT_TRUE(SysReAllocString(&s, u"x"));
  EXPECT_EQ(Text(s), u"x");
  SysFreeString(s);
}

TEST(BstrT, CopiesShareTheTextAndChangesDoNot) {
  _bstr_t a(u"one");
  _bstr_t b = a;
  // A copy of a _bstr_t shares the very same text pointer; += then gives b its own text and leaves
  // a unchanged.
  EXPECT_EQ(static_cast<const WCHAR*>(a), static_cast<const WCHAR*>(b));
  b += _bstr_t(u"two");
  EXPECT_EQ(Text(a), u"one");
  EXPECT_EQ(Text(b), u"onetwo");
  EXPECT_EQ(b.length(), 6u);
}

TEST(BstrT, ComparesByCodeUnitsAndTreatsNullAsEmpty) {
  // A default _bstr_t holds null, which compares equal to empty text and is false under !.
  EXPECT_TRUE(_bstr_t() == _bstr_t(u""));
  EXPECT_TRUE(!_bstr_t());
  EXPECT_TRUE(_bstr_t(u"abc") < _bstr_t(u"abd"));
  EXPECT_TRUE(_bstr_t(u"ab") < _bstr_t(u"abc"));
  EXPECT_TRUE(_bstr_t(u"kqm_tocurse") != _bstr_t(u"KQM_TOCURSE"));
  const OLECHAR withZero[] = {u'a', u'\0', u'b'};
  // With false the _bstr_t takes the BSTR over without copying it; its embedded zero makes the
  // 3-unit text differ from the 1-unit "a".
  EXPECT_FALSE(_bstr_t(SysAllocStringLen(withZero, 3), false) == _bstr_t(u"a"));
}

TEST(BstrT, AnsiTextIsInCodePage936) {
  // "矢量" in GBK is CA B8 C1 BF.
  _bstr_t fromAnsi("\xCA\xB8\xC1\xBF");
  EXPECT_EQ(Text(fromAnsi), u"矢量");
  _bstr_t wide(u"二维码 QR");
  // Converting to char* goes back through the same code page; the ASCII part " QR" passes through
  // unchanged.
  EXPECT_STREQ(static_cast<const char*>(wide), "\xB6\xFE\xCE\xAC\xC2\xEB QR");
  // A character the code page cannot hold and a bad byte sequence become its default, '?'.
  EXPECT_STREQ(static_cast<const char*>(_bstr_t(u"a\u00C5b")), "a?b");
  EXPECT_EQ(Text(_bstr_t("a\xFF")), u"a?");
  EXPECT_EQ(Text(_bstr_t("")), u"");
  EXPECT_STREQ(static_cast<const char*>(_bstr_t(u"")), "");
}

// The 8-bit side follows the machine's ANSI code page, as the kernel keeps it.
TEST(BstrT, AnsiTextFollowsTheMachinesCodePage) {
  // Restore reads the code page when built and sets it back in its destructor, so later tests see
  // the machine's own code page even if this test ends early.
  struct Restore {
    UINT codePage = machine::AnsiCodePage();
    ~Restore() { machine::SetAnsiCodePage(codePage); }
  } restore;
  // Under 1252 each character here fits in one byte, and a character outside the page becomes '?'.
  machine::SetAnsiCodePage(1252);
  EXPECT_EQ(Text(_bstr_t("caf\xE9")), u"café");
  EXPECT_STREQ(static_cast<const char*>(_bstr_t(u"\u00C5 \u00E9")), "\xC5 \xE9");
  EXPECT_STREQ(static_cast<const char*>(_bstr_t(u"矢")), "?");
  machine::SetAnsiCodePage(932);  // Shift-JIS
  EXPECT_EQ(Text(_bstr_t("\x83\x41")), u"ア");
  EXPECT_STREQ(static_cast<const char*>(_bstr_t(u"ア")), "\x83\x41");
}

TEST(BstrT, OwnershipMovesWithAttachDetachAndGetAddress) {
  _bstr_t s;
  BSTR raw = SysAllocString(u"owned");
  // Attach takes raw without copying, so the same pointer comes back; Detach hands it back, leaves
  // s empty and makes the test free it.
  s.Attach(raw);
  EXPECT_EQ(static_cast<BSTR>(s), raw);
  BSTR back = s.Detach();
  EXPECT_EQ(back, raw);
  EXPECT_EQ(s.length(), 0u);
  SysFreeString(back);

  _bstr_t out(u"old");
  *out.GetAddress() = SysAllocString(u"new");
  EXPECT_EQ(Text(out), u"new");

  _bstr_t shared(u"shared");
  _bstr_t other = shared;
  BSTR copy = other.Detach();  // shared text: a copy is handed over
  EXPECT_EQ(Text(copy), u"shared");
  EXPECT_EQ(Text(shared), u"shared");
  SysFreeString(copy);
}

}  // namespace
