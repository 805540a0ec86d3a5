/*
 * Checks the 16-bit wide string routines and their TCHAR aliases: duplication, checked copies and
 * appends, comparisons, searches, tokenizing, case changes and number parsing. Most tests are
 * tables of cases run through one loop. errno is cleared before each call, so its value afterwards
 * belongs to that call alone. Text is char16_t, and the C library's wchar_t forms are checked
 * beside them where they share a name.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

#include "tchar.h"

namespace {

TEST(CrtWideTest, DupCopiesIntoMemoryTheCallerFrees) {
  const char16_t* original = u"图片 folder";
  // The copy lives in new heap memory that std::free releases, and writing to it leaves the
  // original as it was.
  char16_t* copy = _wcsdup(original);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, original);
  EXPECT_EQ(std::u16string(copy), original);
  copy[0] = u'X';
  EXPECT_EQ(original[0], u'图');
  std::free(copy);

  TCHAR* generic = _tcsdup(_T(""));
  ASSERT_NE(generic, nullptr);
  EXPECT_EQ(generic[0], 0);
  std::free(generic);
  // A null source gives a null result rather than a copy.
  EXPECT_EQ(_wcsdup(nullptr), nullptr);
  EXPECT_EQ(wcsdup(static_cast<const char16_t*>(nullptr)), nullptr);
  // The C library's 32-bit forms stay beside them.
  wchar_t* wide = wcsdup(L"ab");
  EXPECT_EQ(wcslen(wide), 2u);
  std::free(wide);
}

enum class Op { Copy, CopyN, Cat, CatN };

struct CheckedCase {
  // op picks which of the four checked calls the loop makes.
  Op op;
  const char16_t* start;  // the destination's text before the call
  size_t size;            // the destination's size in units (the buffer holds 8)
  const char16_t* src;
  // Copy and Cat ignore count.
  size_t count;  // for the N forms
  errno_t result;
  // after is the buffer's text after the call; a failure empties it by writing a terminator at the
  // start.
  const char16_t* after;
};

TEST(CrtWideTest, CheckedCopiesRefuseWhatDoesNotFit) {
  // Sizes count the terminator: copying "abcd" needs 5 units, so size 4 gives ERANGE and size 5
  // succeeds. With _TRUNCATE into size 3, "ab" plus its terminator fills the buffer and STRUNCATE
  // comes back. A null source with count 0 copies nothing and succeeds. Appends count from the
  // existing text, so "ab" plus "cd" also needs 5.
  const CheckedCase cases[] = {
      {Op::Copy, u"old", 8, u"abc", 0, 0, u"abc"},
      {Op::Copy, u"old", 4, u"abcd", 0, ERANGE, u""},
      {Op::Copy, u"old", 5, u"abcd", 0, 0, u"abcd"},
      {Op::Copy, u"old", 8, nullptr, 0, EINVAL, u""},
      {Op::CopyN, u"old", 8, u"abcdef", 3, 0, u"abc"},
      {Op::CopyN, u"old", 3, u"abcdef", 3, ERANGE, u""},
      {Op::CopyN, u"old", 3, u"abcdef", _TRUNCATE, STRUNCATE, u"ab"},
      {Op::CopyN, u"old", 8, u"ab", _TRUNCATE, 0, u"ab"},
      {Op::CopyN, u"old", 8, nullptr, 0, 0, u""},
      {Op::CopyN, u"old", 8, nullptr, 2, EINVAL, u""},
      {Op::Cat, u"ab", 8, u"cd", 0, 0, u"abcd"},
      {Op::Cat, u"ab", 4, u"cd", 0, ERANGE, u""},
      {Op::Cat, u"ab", 5, u"cd", 0, 0, u"abcd"},
      {Op::Cat, u"abcdefg", 3, u"x", 0, EINVAL, u""},  // no terminator within the size
      {Op::CatN, u"ab", 8, u"cdef", 2, 0, u"abcd"},
      {Op::CatN, u"ab", 4, u"cdef", 2, ERANGE, u""},
      {Op::CatN, u"ab", 4, u"cdef", _TRUNCATE, STRUNCATE, u"abc"},
  };
  for (const auto& c : cases) {
    // Each case gets a zeroed 8-unit buffer, so no case sees another's text, and no size exceeds
    // 8.
    char16_t buffer[8] = {};
    wcscpy(buffer, c.start);
    errno = 0;
    // -1 matches no expected result, so an op the switch missed would fail the check.
    errno_t result = -1;
    switch (c.op) {
      case Op::Copy:
        result = wcscpy_s(buffer, c.size, c.src);
        break;
      case Op::CopyN:
        result = wcsncpy_s(buffer, c.size, c.src, c.count);
        break;
      case Op::Cat:
        result = wcscat_s(buffer, c.size, c.src);
        break;
      case Op::CatN:
        result = wcsncat_s(buffer, c.size, c.src, c.count);
        break;
    }
    const std::string which = std::to_string(static_cast<int>(c.op)) + " " + std::to_string(c.size);
    EXPECT_EQ(result, c.result) << which;
    EXPECT_EQ(std::u16string(buffer), c.after) << which;
    // Only these two errors are expected in errno; STRUNCATE and success leave it unchecked.
    if (c.result == EINVAL || c.result == ERANGE) {
      EXPECT_EQ(errno, c.result) << which;
    }
  }
  EXPECT_EQ(wcscpy_s(nullptr, 8, u"a"), EINVAL);
  char16_t untouched[2] = {u'z', 0};
  // A zero size leaves no room even for a terminator, so the call fails without writing.
  EXPECT_EQ(wcscpy_s(untouched, 0, u"a"), EINVAL);
  EXPECT_EQ(untouched[0], u'z');
}

TEST(CrtWideTest, ArrayFormsTakeTheArraysSize) {
  TCHAR name[6];
  // The array forms take the size, 6, from name: "photo" and its terminator fill it exactly, so
  // appending "s" fails with ERANGE and empties name.
  EXPECT_EQ(_tcscpy_s(name, _T("photo")), 0);
  EXPECT_EQ(_tcscat_s(name, _T("s")), ERANGE);
  EXPECT_EQ(name[0], 0);
  // Truncation keeps 5 units plus the terminator.
  EXPECT_EQ(_tcsncpy_s(name, _T("pictures"), _TRUNCATE), STRUNCATE);
  EXPECT_EQ(std::u16string(name), u"pictu");
  EXPECT_EQ(_tcslen(name), 5u);
}

struct CompareCase {
  const char16_t* a;
  const char16_t* b;
  int exact;  // sign of wcscmp
  int blind;  // sign of _wcsicmp
};

// Reduces a comparison to -1, 0 or 1, since only the sign of the result is fixed.
int Sign(int value) {
  return (value > 0) - (value < 0);
}

TEST(CrtWideTest, ComparesByUnitAndFoldsAsciiLetters) {
  // Worked case: '_' is 0x5F and 'A' is 0x41, so the exact compare is positive. The blind compare
  // folds 'A' to 'a' (0x61), so it turns negative.
  const CompareCase cases[] = {
      {u"abc", u"abc", 0, 0},     {u"ABC", u"abc", -1, 0}, {u"ab", u"abc", -1, -1},
      {u"_", u"A", 1, -1},      // letters fold to lower case, which sorts after '_'
      {u"Ä", u"ä", -1, -1},     // only A-Z fold
      {u"\xFFFF", u"a", 1, 1},  // units compare unsigned
      {u"图片", u"图表", -1, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Sign(wcscmp(c.a, c.b)), c.exact) << std::u16string(c.a).size();
    EXPECT_EQ(Sign(_tcsicmp(c.a, c.b)), c.blind) << std::u16string(c.a).size();
    // Swapping the arguments must flip the sign.
    EXPECT_EQ(Sign(_wcsicmp(c.b, c.a)), -c.blind);
  }
  EXPECT_EQ(wcsncmp(u"abcX", u"abcY", 3), 0);
  EXPECT_EQ(_wcsnicmp(u"ABCx", u"abcy", 3), 0);
  // At 4 units the folded compare reaches 'x' against 'y', so the result is negative.
  EXPECT_LT(_wcsnicmp(u"ABCx", u"abcy", 4), 0);
  errno = 0;
  // A null argument returns INT_MAX and sets errno to EINVAL.
  EXPECT_EQ(_wcsicmp(nullptr, u"a"), 0x7FFFFFFF);
  EXPECT_EQ(errno, EINVAL);
}

TEST(CrtWideTest, SearchesFindTheirPlace) {
  // Unit positions: backslashes at 2 and 5, '图' at 3, '片' at 4, dots at 7 and 9; each Chinese
  // character takes one unit.
  const char16_t* path = u"c:\\图片\\a.b.png";
  EXPECT_EQ(wcschr(path, u'\\'), path + 2);
  EXPECT_EQ(wcsrchr(path, u'\\'), path + 5);
  EXPECT_EQ(wcsrchr(path, u'.'), path + 9);
  EXPECT_EQ(wcschr(path, u'?'), nullptr);
  // Searching for 0 finds the terminator, and an empty needle matches at the start.
  EXPECT_EQ(wcschr(path, 0), path + wcslen(path));
  EXPECT_EQ(wcsstr(path, u"片\\a"), path + 4);
  EXPECT_EQ(wcsstr(path, u""), path);
  EXPECT_EQ(wcsstr(path, u"png!"), nullptr);
  // wcspbrk stops at the first unit found in either set, here the backslash at 2.
  EXPECT_EQ(wcspbrk(path, u".\\"), path + 2);
  EXPECT_EQ(wcsspn(u"  \tx", u" \t"), 3u);
  EXPECT_EQ(wcscspn(u"name=value", u"=;"), 4u);
  char16_t text[] = u"key";
  char16_t* found = _tcschr(text, u'e');  // the non-const form for a writable text
  *found = u'E';
  EXPECT_EQ(std::u16string(text), u"kEy");
}

TEST(CrtWideTest, TokensSplitAtAnyDelimiter) {
  char16_t text[] = u",,红,绿;;蓝,";
  char16_t* context = nullptr;
  std::vector<std::u16string> tokens;
  // The first call gets the text; later calls pass nullptr and the same context, which carries the
  // position between calls. Leading and repeated delimiters are skipped, so no empty tokens come
  // out.
  for (char16_t* token = _tcstok_s(text, u",;", &context); token != nullptr;
       token = _tcstok_s(nullptr, u",;", &context)) {
    tokens.emplace_back(token);
  }
  EXPECT_EQ(tokens, (std::vector<std::u16string>{u"红", u"绿", u"蓝"}));
  errno = 0;
  EXPECT_EQ(wcstok_s(nullptr, u",", &context), nullptr);  // the text is used up
  char16_t* none = nullptr;
  // A null text with a null saved position has nothing to continue from, so it fails with EINVAL.
  EXPECT_EQ(wcstok_s(nullptr, u",", &none), nullptr);
  EXPECT_EQ(errno, EINVAL);
}

TEST(CrtWideTest, CaseChangesOnlyAsciiLetters) {
  char16_t text[] = u"Mixed Ä 1";
  // Only A-Z change; 'Ä', the space and '1' stay as they are.
  EXPECT_EQ(std::u16string(_tcsupr(text)), u"MIXED Ä 1");
  EXPECT_EQ(std::u16string(_wcslwr(text)), u"mixed Ä 1");
  // The text has 9 units plus a terminator, so a size of 10 fits.
  EXPECT_EQ(_tcsupr_s(text, 10), 0);
  EXPECT_EQ(std::u16string(text), u"MIXED Ä 1");
  EXPECT_EQ(_wcslwr_s(text, 4), EINVAL);  // no terminator within the size
  // The failed call empties the text.
  EXPECT_EQ(text[0], 0);
  EXPECT_EQ(_wcslwr_s(nullptr, 4), EINVAL);
}

struct NumberCase {
  const char16_t* text;
  long value;
  size_t used;  // units read
  bool range;   // errno ERANGE
};

TEST(CrtWideTest, NumbersKeepTheWindowsLongRange) {
  // Values clamp to the 32-bit range. "3000000000" passes 2147483647, so the result is that
  // maximum with ERANGE, and end still moves past all 10 digits. Text without leading digits gives
  // 0 with end left at the start, and leading spaces count as read.
  const NumberCase cases[] = {
      {u"  42abc", 42, 4, false},
      {u"-17", -17, 3, false},
      {u"12中", 12, 2, false},
      {u"中5", 0, 0, false},
      {u"x", 0, 0, false},
      {u"2147483647", 2147483647L, 10, false},
      {u"3000000000", 2147483647L, 10, true},
      {u"-3000000000", -2147483647L - 1, 11, true},
      {u"99999999999999999999999", 2147483647L, 23, true},
  };
  for (const auto& c : cases) {
    char16_t* end = nullptr;
    errno = 0;
    EXPECT_EQ(wcstol(c.text, &end, 10), c.value) << std::u16string(c.text).size();
    EXPECT_EQ(end, c.text + c.used);
    EXPECT_EQ(errno == ERANGE, c.range);
    // _ttoi must give the same value, including the clamped ones.
    EXPECT_EQ(_ttoi(c.text), static_cast<int>(c.value));
  }
  char16_t* end = nullptr;
  // Base 16 accepts the 0x prefix: 0x1F is 31, and parsing stops at 'g'.
  EXPECT_EQ(_tcstol(u"0x1Fg", &end, 16), 31);
  EXPECT_EQ(*end, u'g');
  EXPECT_EQ(_ttoi(nullptr), 0);

  errno = 0;
  // A minus sign negates in unsigned arithmetic, so -5 becomes 2^32 - 5, which is 0xFFFFFFFB.
  // errno is not cleared between these three calls, so the check after them shows that none of
  // them set it.
  EXPECT_EQ(wcstoul(u"-1", nullptr, 10), 0xFFFFFFFFul);
  EXPECT_EQ(wcstoul(u"-5", nullptr, 10), 0xFFFFFFFBul);
  EXPECT_EQ(wcstoul(u"4294967295", nullptr, 10), 0xFFFFFFFFul);
  EXPECT_EQ(errno, 0);
  // One past the 32-bit maximum clamps to it with ERANGE, and so does a negative value that is too
  // large.
  EXPECT_EQ(wcstoul(u"4294967296", nullptr, 10), 0xFFFFFFFFul);
  EXPECT_EQ(errno, ERANGE);
  errno = 0;
  EXPECT_EQ(wcstoul(u"-99999999999999999999999", nullptr, 10), 0xFFFFFFFFul);
  EXPECT_EQ(errno, ERANGE);

  // Leading space is skipped, 2.5e3 reads as 2500, and end stops at 'x'.
  EXPECT_DOUBLE_EQ(wcstod(u" 2.5e3x", &end), 2500.0);
  EXPECT_EQ(*end, u'x');
  EXPECT_DOUBLE_EQ(_tstof(u"-0.25"), -0.25);
  EXPECT_DOUBLE_EQ(_wtof(u"度"), 0.0);
}

TEST(CrtWideTest, GenericCharacterClassesAreTheWideOnes) {
  // The _ist and _tot forms work on TCHAR; the casts narrow their int results for comparison.
  EXPECT_TRUE(_istdigit(_T('7')));
  EXPECT_FALSE(_istdigit(_T('x')));
  EXPECT_TRUE(_istspace(_T('\t')));
  EXPECT_EQ(static_cast<TCHAR>(_totupper(_T('q'))), _T('Q'));
  EXPECT_EQ(static_cast<TCHAR>(_totlower(_T('Q'))), _T('q'));
}

}  // namespace
