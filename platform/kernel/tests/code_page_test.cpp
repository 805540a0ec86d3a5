#include <gtest/gtest.h>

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
      {CP_UTF8, u"", ""},
      {1252, u"café", "caf\xE9"},
  };
  for (const auto& c : cases) {
    if (c.text.empty()) continue;  // zero lengths are refused, below
    EXPECT_EQ(ToBytes(c.codePage, c.text), c.bytes) << c.codePage;
    EXPECT_EQ(ToWide(c.codePage, c.bytes), c.text) << c.codePage;
  }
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
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", 0, wide, 3), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(MultiByteToWideChar(12345, 0, "abc", 3, wide, 3), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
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
