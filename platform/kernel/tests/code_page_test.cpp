#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "machine/settings.h"
#include "winbase.h"
#include "winnls.h"

namespace {

std::string ToBytes(UINT codePage, const std::u16string& text, const char* defaultChar = nullptr,
                    BOOL* usedDefault = nullptr) {
  const int n = WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()),
                                    nullptr, 0, defaultChar, usedDefault);
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), out.data(), n,
                      defaultChar, usedDefault);
  return out;
}

std::u16string ToWide(UINT codePage, const std::string& bytes, DWORD flags = 0) {
  const int n = MultiByteToWideChar(codePage, flags, bytes.data(), static_cast<int>(bytes.size()),
                                    nullptr, 0);
  std::u16string out(static_cast<std::size_t>(n), u'\0');
  MultiByteToWideChar(codePage, flags, bytes.data(), static_cast<int>(bytes.size()), out.data(), n);
  return out;
}

struct RoundTrip {
  UINT codePage;
  std::u16string text;
  std::string bytes;
};

TEST(CodePageTest, ConvertsBothWays) {
  const RoundTrip cases[] = {
      {CP_ACP, u"中文测试", "\xD6\xD0\xCE\xC4\xB2\xE2\xCA\xD4"},
      {CP_ACP, u"支持CorelDRAW版本X4以上",
       "\xD6\xA7\xB3\xD6"
       "CorelDRAW"
       "\xB0\xE6\xB1\xBE"
       "X4"
       "\xD2\xD4\xC9\xCF"},
      {936, u"　X6_64位", "\xA1\xA1X6_64\xCE\xBB"},
      {CP_ACP, u"€", "\x80"},
      {CP_UTF8, u"中", "\xE4\xB8\xAD"},
      {CP_UTF8, u"a\U0001F600b",
       "a\xF0\x9F\x98\x80"
       "b"},
      {1252, u"café", "caf\xE9"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToBytes(c.codePage, c.text), c.bytes) << c.codePage;
    EXPECT_EQ(ToWide(c.codePage, c.bytes), c.text) << c.codePage;
  }
}

// Characters whose later bytes fall in the ASCII range, characters of three and four bytes,
// and texts whose converter joins a letter with the mark after it, between ASCII text.
TEST(CodePageTest, ConvertsCharactersAroundAsciiText) {
  const RoundTrip cases[] = {
      {936, u"a丂@b", "a\x81\x40@b"},
      {932, u"ソ\\表", "\x83\x5C\\\x95\x5C"},
      {950, u"x功5",
       "x\xA5\x5C"
       "5"},
      {54936, u"x\u0080y\U0001F600z", "x\x81\x30\x81\x30y\x94\x39\xFC\x36z"},
      {54936, u"0é1",
       "0\xA8\xA6"
       "1"},
      {CP_UTF8, u"a中b\U0001F600c",
       "a\xE4\xB8\xAD"
       "b\xF0\x9F\x98\x80"
       "c"},
      {1258, u"xá", "x\xE1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToBytes(c.codePage, c.text), c.bytes) << c.codePage;
    EXPECT_EQ(ToWide(c.codePage, c.bytes), c.text) << c.codePage;
  }
  EXPECT_EQ(ToWide(1258, "a\xEC"), u"á") << "the mark joins the letter before it";
  EXPECT_EQ(ToWide(1258, "a"), u"a") << "a letter kept back for a mark is still written";
}

TEST(CodePageTest, BrokenSequencesBeforeAsciiText) {
  const struct {
    UINT codePage;
    std::string bytes;
    std::u16string text;
  } cases[] = {
      {936, "a\x81\nb", u"a?\nb"},   // a lead byte whose trail is not one
      {936, "a\x81", u"a?"},         // a lead byte at the end
      {54936, "\x81\x30z", u"?0z"},  // a four-byte character cut short
      {CP_UTF8,
       "\xE4\xB8"
       "a",
       u"\uFFFD\uFFFDa"},
      {CP_UTF8, "\xC0\xAF/", u"\uFFFD\uFFFD/"},  // an overlong slash
  };
  for (const auto& c : cases) EXPECT_EQ(ToWide(c.codePage, c.bytes), c.text) << c.codePage;
  EXPECT_EQ(ToBytes(936, std::u16string(u"a") + char16_t(0xD800) + u"b"), "a?b");
  EXPECT_EQ(ToBytes(936, std::u16string(u"a") + char16_t(0xDC00)), "a?");
}

// Each conversion starts afresh: nothing of an earlier one, broken or kept back, shows in
// the next.
TEST(CodePageTest, ConversionsDoNotCarryOver) {
  EXPECT_EQ(ToWide(936, "\x81"), u"?");
  EXPECT_EQ(ToWide(936, "\x40"), u"@");
  EXPECT_EQ(ToWide(1258, "b"), u"b");
  EXPECT_EQ(ToWide(1258, "\xEC"), u"\u0301");
}

// A long text converts as its characters do one by one, whatever runs of ASCII and other
// characters it holds.
TEST(CodePageTest, LongTextsConvertAsTheirCharacters) {
  const std::u16string pieces[] = {u"丂", u"中", u"a",  u"\t", u"12",         u"é",   u"\u0080",
                                   u"€",  u"表", u"功", u"ソ", u"\U0001F600", u"\r\n"};
  for (const UINT codePage : {936u, 54936u, 932u, 950u, CP_UTF8, 1252u}) {
    std::u16string text;
    std::string expected;
    for (int i = 0; i < 5000; ++i) {
      const std::u16string& piece = pieces[(i * 7 + i / 13) % std::size(pieces)];
      text += piece;
      expected += ToBytes(codePage, piece);
    }
    const std::string bytes = ToBytes(codePage, text);
    EXPECT_EQ(bytes, expected) << codePage;
    std::u16string decoded;
    for (int i = 0; i < 5000; ++i) {
      decoded += ToWide(codePage, ToBytes(codePage, pieces[(i * 7 + i / 13) % std::size(pieces)]));
    }
    EXPECT_EQ(ToWide(codePage, bytes), decoded) << codePage;
  }
}

// Asked only for the size, a long text gives the size of its conversion, however its broken
// sequences and its characters of several bytes fall, and a broken sequence far into it is
// still found.
TEST(CodePageTest, SizesOfLongTextsAreTheSizesOfTheirConversions) {
  const struct {
    UINT codePage;
    std::string piece;
  } cases[] = {
      {936, "a\x81\n"},             // a lead byte whose trail is not one, then a line end
      {936, "\xD6\xD0\x81\x40\t"},  // characters with a trail byte in the ASCII range
      {54936, "\x81\x30\x81\x30 "},
      {CP_UTF8, "\xE4\xB8\xAD\xE4\xB8 "},  // a character, then one cut short
      {936, "\xD6\xD0"},                   // nothing below '0': the text goes whole
      {1258, "a\xEC\r"},
  };
  for (const auto& c : cases) {
    std::string text;
    while (text.size() < 20000) text += c.piece;
    const int bytes = static_cast<int>(text.size());
    const int size = MultiByteToWideChar(c.codePage, 0, text.data(), bytes, nullptr, 0);
    std::u16string wide(static_cast<size_t>(bytes) + 16, u'#');
    EXPECT_EQ(MultiByteToWideChar(c.codePage, 0, text.data(), bytes, wide.data(),
                                  static_cast<int>(wide.size())),
              size)
        << c.codePage << " " << c.piece;
    wide.resize(static_cast<size_t>(size));
    std::string narrow(4 * wide.size() + 16, '#');
    EXPECT_EQ(WideCharToMultiByte(c.codePage, 0, wide.data(), size, nullptr, 0, nullptr, nullptr),
              WideCharToMultiByte(c.codePage, 0, wide.data(), size, narrow.data(),
                                  static_cast<int>(narrow.size()), nullptr, nullptr))
        << c.codePage << " " << c.piece;
  }
  std::string clean(30000, 'a');
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, clean.data(), 30000, nullptr, 0),
            30000);
  clean[25000] = '\xFF';
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, clean.data(), 30000, nullptr, 0), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION));
}

TEST(CodePageTest, UnmappableCharactersBecomeTheDefault) {
  BOOL used = FALSE;
  EXPECT_EQ(ToBytes(CP_ACP, u"a\u0E01b", nullptr, &used), "a?b");  // Thai is not in GBK
  EXPECT_TRUE(used);
  used = FALSE;
  EXPECT_EQ(ToBytes(CP_ACP, u"x\U0001F600y", "*", &used), "x*y");  // one character, not two
  EXPECT_TRUE(used);
  EXPECT_EQ(ToBytes(CP_ACP, u"中", nullptr, &used), "\xD6\xD0");
  EXPECT_FALSE(used);
}

TEST(CodePageTest, Utf8ReplacesBrokenText) {
  EXPECT_EQ(ToBytes(CP_UTF8, std::u16string(u"a") + char16_t(0xD800) + u"b"),
            "a\xEF\xBF\xBD"
            "b");
  EXPECT_EQ(ToWide(CP_UTF8,
                   "a\xFF"
                   "b"),
            u"a\uFFFDb");
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, "a\xFF", 2, nullptr, 0), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION));
  BOOL used = FALSE;
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, u"a", 1, nullptr, 0, nullptr, &used), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST(CodePageTest, SizesAndTerminators) {
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0,
                                "\xD6\xD0"
                                "a",
                                -1, nullptr, 0),
            3);  // 中, a, terminator
  WCHAR wide[3];
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0,
                                "\xD6\xD0"
                                "a",
                                -1, wide, 3),
            3);
  EXPECT_EQ(std::u16string(wide), u"中a");
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0,
                                "\xD6\xD0"
                                "a",
                                -1, wide, 2),
            0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  char bytes[8];
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"中a", -1, bytes, sizeof bytes, nullptr, nullptr), 4);
  EXPECT_STREQ(bytes,
               "\xD6\xD0"
               "a");
  // Zero lengths are refused both ways, in UTF-8 as in the ANSI code page.
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", 0, wide, 3), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "abc", 0, wide, 3), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, u"abc", 0, bytes, sizeof bytes, nullptr, nullptr), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(MultiByteToWideChar(12345, 0, "abc", 3, wide, 3), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

// A buffer of the converted size or more takes the text and leaves the rest of it alone; one
// unit short takes nothing and says so, whether the text ends in ASCII, in a character of
// several units, in a replacement or in a letter its converter holds back for a mark.
TEST(CodePageTest, BuffersJustLargeEnoughOrJustTooSmall) {
  const struct {
    UINT codePage;
    std::u16string text;
    std::string bytes;
  } cases[] = {
      {936, u"中文ab",
       "\xD6\xD0\xCE\xC4"
       "ab"},
      {936, u"ab中", "ab\xD6\xD0"},
      {CP_UTF8, u"a\U0001F600", "a\xF0\x9F\x98\x80"},
      {54936, u"x\u0080", "x\x81\x30\x81\x30"},
      {936, u"a?", "a\x81"},  // a broken lead byte decodes to the replacement
      {1258, u"xa", "xa"},    // the converter keeps the last letter until the end
  };
  for (const auto& c : cases) {
    const int units = static_cast<int>(c.text.size());
    const int bytes = static_cast<int>(c.bytes.size());
    std::u16string wide(c.text.size() + 2, u'#');
    EXPECT_EQ(MultiByteToWideChar(c.codePage, 0, c.bytes.data(), bytes, wide.data(), units), units)
        << c.codePage;
    EXPECT_EQ(wide, c.text + u"##") << c.codePage;
    wide.assign(wide.size(), u'#');
    EXPECT_EQ(MultiByteToWideChar(c.codePage, 0, c.bytes.data(), bytes, wide.data(), units + 2),
              units)
        << c.codePage;
    EXPECT_EQ(wide, c.text + u"##") << c.codePage;
    SetLastError(0);
    EXPECT_EQ(MultiByteToWideChar(c.codePage, 0, c.bytes.data(), bytes, wide.data(), units - 1), 0)
        << c.codePage;
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER)) << c.codePage;
    if (c.bytes == "a\x81") continue;  // the replacement does not encode back to the lead byte
    std::string narrow(c.bytes.size() + 2, '#');
    EXPECT_EQ(WideCharToMultiByte(c.codePage, 0, c.text.data(), units, narrow.data(), bytes,
                                  nullptr, nullptr),
              bytes)
        << c.codePage;
    EXPECT_EQ(narrow, c.bytes + "##") << c.codePage;
    SetLastError(0);
    EXPECT_EQ(WideCharToMultiByte(c.codePage, 0, c.text.data(), units, narrow.data(), bytes - 1,
                                  nullptr, nullptr),
              0)
        << c.codePage;
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER)) << c.codePage;
  }
  // A broken sequence is still refused when asked to, in a buffer that holds the text.
  WCHAR wide[4];
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, "a\xFF", 2, wide, 4), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION));
  BOOL used = FALSE;
  char narrow[4];
  EXPECT_EQ(WideCharToMultiByte(936, 0, u"a\u0E01", 2, narrow, 4, nullptr, &used), 2);
  EXPECT_TRUE(used);
  EXPECT_EQ(WideCharToMultiByte(936, 0, u"ab", 2, narrow, 4, nullptr, &used), 2);
  EXPECT_FALSE(used);
}

TEST(CodePageTest, TheAnsiCodePageIsConfigurable) {
  EXPECT_EQ(GetACP(), 936u);
  machine::SetAnsiCodePage(1252);
  EXPECT_EQ(GetACP(), 1252u);
  EXPECT_EQ(ToBytes(CP_ACP, u"é"), "\xE9");
  machine::SetAnsiCodePage(936);
  EXPECT_EQ(ToBytes(CP_ACP, u"é"), "\xA8\xA6");
}

}  // namespace
