/*
 * Checks the private-profile calls against an emulated C: drive. Each test starts from the same
 * settings file written into the fixture's prefix, then reads, writes or deletes through
 * GetPrivateProfileString, GetPrivateProfileInt and WritePrivateProfileString. It then compares
 * the results, the last error or the raw bytes of the host file. Byte-for-byte comparisons pin
 * down where new keys and sections land, the line endings, the encoding and what stays untouched.
 * One test runs the probe program as a second process to attempt a write under a size limit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "machine/scoped_prefix.h"
#include "process_support.h"
#include "test_support.h"
#include "winbase.h"

namespace {

using kernel_test::WriteHostFile;

class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The file goes under the prefix's drive C, so the emulated path c:\pandrel\tessvar.ini names
    // it. The blank line after x7 lets the write test show that a new key goes before it, not
    // after it.
    WriteHostFile(prefix_.DriveC() / "pandrel" / "tessvar.ini",
                  "; settings\r\n"
                  "[MAIN]\r\n"
                  "x4=1\r\n"
                  "  X5 =  01  \r\n"
                  "x6=\"quoted value\"\r\n"
                  "x7=\r\n"
                  "\r\n"
                  "[other]\r\n"
                  "x4=9\r\n");
  }

  // Builds the string from the n units the call reports, not up to a terminator, so the returned
  // count is what gets checked. size may be lowered to test cutting but must not exceed the 256
  // units of the local buffer.
  std::u16string Get(const char16_t* section, const char16_t* key, const char16_t* fallback,
                     const char16_t* file = u"c:\\pandrel\\tessvar.ini", DWORD size = 256,
                     DWORD* returned = nullptr) {
    WCHAR buffer[256];
    const DWORD n = GetPrivateProfileStringW(section, key, fallback, buffer, size, file);
    if (returned) *returned = n;
    return std::u16string(buffer, n);
  }

  machine::ScopedPrefix prefix_;
};

// The bytes of a UTF-16LE file with its byte-order mark.
std::string Utf16File(std::u16string_view text) {
  // Writes the little-endian byte-order mark, then each UTF-16 unit low byte first; units are
  // taken as they stand, so a surrogate pair passes as two units.
  std::string bytes = "\xFF\xFE";
  for (char16_t c : text) bytes += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
  return bytes;
}

struct ReadCase {
  const char16_t* section;
  const char16_t* key;
  const char16_t* fallback;
  const char16_t* expected;
};

TEST_F(ProfileTest, ReadsValuesWithWindowsRules) {
  const ReadCase cases[] = {
      {u"MAIN", u"x4", u"0", u"1"},
      {u"main", u"X4", u"0", u"1"},     // sections and keys ignore case
      {u" MAIN ", u"x5", u"0", u"01"},  // and surrounding blanks
      {u"MAIN", u"x6", u"0", u"quoted value"},
      {u"MAIN", u"x7", u"0", u""},         // present but empty: no default
      {u"MAIN", u"x8", u"0", u"0"},        // missing key
      {u"MAIN", u"x8", u"def  ", u"def"},  // the default loses its trailing blanks
      {u"MAIN", u"x8", nullptr, u""},
      {u"missing", u"x4", u"d", u"d"},
      {u"other", u"x4", u"0", u"9"},
  };
  // The section and key go into the failure message so a failing case can be told apart from the
  // others.
  for (const auto& c : cases) {
    EXPECT_EQ(Get(c.section, c.key, c.fallback), c.expected)
        << kernel_test::Utf8(c.section) << "/" << kernel_test::Utf8(c.key);
  }
}

TEST_F(ProfileTest, AMissingFileGivesTheDefault) {
  // The default is still copied when the file does not exist, and the last error reports file not
  // found.
  EXPECT_EQ(Get(u"main", u"m_showmain", u"1", u"c:\\pandrel\\qr.ini"), u"1");
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  // The integer read falls back to its default in the same way.
  EXPECT_EQ(GetPrivateProfileIntW(u"main", u"m_showmain", 1, u"c:\\pandrel\\qr.ini"), 1u);
}

TEST_F(ProfileTest, TruncatesToTheBuffer) {
  DWORD n = 0;
  // Size 6 leaves room for five characters and the terminator, so "quoted value" with its quotes
  // already stripped is cut to "quote" and the count is 5.
  EXPECT_EQ(Get(u"MAIN", u"x6", u"", u"c:\\pandrel\\tessvar.ini", 6, &n), u"quote");
  EXPECT_EQ(n, 5u);
  WCHAR names[8];
  // Lists of names that do not fit end in two zeros and count size - 2.
  EXPECT_EQ(GetPrivateProfileStringW(u"MAIN", nullptr, u"", names, 8, u"c:\\pandrel\\tessvar.ini"),
            6u);
  // x4 and X5 with their zeros take 6 units; x6 cannot also fit before two final zeros, so units 6
  // and 7 are the two zeros and 6 (8 - 2) is returned. Key names come back in the case written in
  // the file.
  EXPECT_EQ(std::u16string(names, 8), std::u16string(u"x4\0X5\0\0\0", 8));
  WCHAR all[64];
  const DWORD length =
      GetPrivateProfileStringW(nullptr, nullptr, u"", all, 64, u"c:\\pandrel\\tessvar.ini");
  // Section names come back as written, each ended by a zero: 4 + 1 + 5 + 1 gives 11, so the count
  // leaves out the list's final zero.
  EXPECT_EQ(std::u16string(all, length), std::u16string(u"MAIN\0other\0", 11));
}

struct IntCase {
  const char* value;
  UINT expected;
};

// Values are read as a leading number. Blanks and a plus sign are skipped and reading stops at the
// first non-digit, so 1.0 and 1abc give 1. Letters alone give 0, -5 wraps to a large UINT, 0x
// reads hex and surrounding quotes are stripped first.
TEST_F(ProfileTest, ReadsIntegers) {
  const IntCase cases[] = {
      {"1", 1},     {"01", 1},    {"+1", 1},    {"  1", 1},
      {"1.0", 1},   {"1abc", 1},  {"abc", 0},   {"-5", static_cast<UINT>(-5)},
      {"0x1F", 31}, {"300", 300}, {"\"7\"", 7},
  };
  for (const auto& c : cases) {
    // Each case overwrites the same key, so each read sees only that case's value.
    ASSERT_TRUE(WritePrivateProfileStringA("n", "k", c.value, "c:\\pandrel\\ints.ini"));
    EXPECT_EQ(GetPrivateProfileIntA("n", "k", 42, "c:\\pandrel\\ints.ini"), c.expected) << c.value;
  }
  ASSERT_TRUE(WritePrivateProfileStringA("n", "k", "", "c:\\pandrel\\ints.ini"));
  // An empty value gives the default 42, unlike "abc", which gives 0.
  EXPECT_EQ(GetPrivateProfileIntW(u"n", u"k", 42, u"c:\\pandrel\\ints.ini"), 42u);
  EXPECT_EQ(GetPrivateProfileIntW(u"n", u"none", 42, u"c:\\pandrel\\ints.ini"), 42u);
}

// The section name is matched without regard to case, so no second [main] section appears. The
// missing key is added as X8=0 after the section's last key line and before the blank line. x4 is
// replaced where it stands and a new section goes at the end. Every other line, the comment and
// the blanks around X5 included, stays byte for byte.
TEST_F(ProfileTest, WritingReplacesAndAddsInPlace) {
  ASSERT_TRUE(WritePrivateProfileStringW(u"main", u"X8", u"0", u"c:\\pandrel\\tessvar.ini"));
  ASSERT_TRUE(WritePrivateProfileStringW(u"MAIN", u"x4", u"0", u"c:\\pandrel\\tessvar.ini"));
  ASSERT_TRUE(WritePrivateProfileStringW(u"new", u"k", u"v", u"c:\\pandrel\\tessvar.ini"));
  EXPECT_EQ(suite_testing::FileBytes(prefix_.DriveC() / "pandrel" / "tessvar.ini"),
            "; settings\r\n"
            "[MAIN]\r\n"
            "x4=0\r\n"
            "  X5 =  01  \r\n"
            "x6=\"quoted value\"\r\n"
            "x7=\r\n"
            "X8=0\r\n"
            "\r\n"
            "[other]\r\n"
            "x4=9\r\n"
            "[new]\r\n"
            "k=v\r\n");
}

TEST_F(ProfileTest, WritingCreatesTheFileButNotItsFolder) {
  ASSERT_TRUE(
      WritePrivateProfileStringW(u"orvalin", u"m_xlspath", u"c:\\导出", u"c:\\pandrel\\bg.ini"));
  // A new file gets CRLF line endings, and the non-ASCII value is stored as narrow bytes rather
  // than UTF-16, yet the wide read below gives the original text back.
  EXPECT_EQ(suite_testing::FileBytes(prefix_.DriveC() / "pandrel" / "bg.ini"),
            "[orvalin]\r\nm_xlspath=c:\\\xB5\xBC\xB3\xF6\r\n");
  EXPECT_EQ(Get(u"orvalin", u"m_xlspath", u"", u"c:\\pandrel\\bg.ini"), u"c:\\导出");
  // The folder c:\missing does not exist: the write fails with path not found and does not create
  // the folder.
  EXPECT_FALSE(WritePrivateProfileStringW(u"orvalin", u"k", u"v", u"c:\\missing\\bg.ini"));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
  EXPECT_FALSE(std::filesystem::exists(prefix_.DriveC() / "missing"));
}

// On a full disk the call fails and the file keeps every setting it had.
TEST_F(ProfileTest, AWriteThatCannotFinishLeavesTheFileAsItWas) {
  std::string settings = "[orvalin]\r\n";
  for (int i = 0; i < 100; ++i) settings += "m_key" + std::to_string(i) + "=c:\\exports\r\n";
  const auto file = prefix_.DriveC() / "pandrel" / "bg.ini";
  WriteHostFile(file, settings);
  // The limit is half the file's current size, so a rewrite of the whole file plus a new key
  // cannot fit within it.
  const std::string limit = std::to_string(settings.size() / 2);
  EXPECT_EQ(kernel_test::RunProbe(
                {"profilefull", limit, "c:\\pandrel\\bg.ini", "orvalin", "m_xlspath", "c:\\new"}),
            0);
  // Any partial rewrite or truncated file fails this byte-for-byte comparison.
  EXPECT_EQ(suite_testing::FileBytes(file), settings);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
    names.push_back(entry.path().filename().string());
  // Sorting makes the comparison independent of directory order; any extra file left beside bg.ini
  // shows up here.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"bg.ini", "tessvar.ini"}));  // no temporary left
}

TEST_F(ProfileTest, WritingKeepsTheFileAttributes) {
  ASSERT_TRUE(SetFileAttributesW(u"c:\\pandrel\\tessvar.ini", FILE_ATTRIBUTE_HIDDEN));
  ASSERT_TRUE(WritePrivateProfileStringW(u"MAIN", u"x4", u"0", u"c:\\pandrel\\tessvar.ini"));
  // Hidden, set before the write, must afterwards still be the file's only attribute.
  EXPECT_EQ(GetFileAttributesW(u"c:\\pandrel\\tessvar.ini"), FILE_ATTRIBUTE_HIDDEN);
}

TEST_F(ProfileTest, DeletesKeysAndSections) {
  // A null value deletes a single key.
  ASSERT_TRUE(WritePrivateProfileStringW(u"MAIN", u"x5", nullptr, u"c:\\pandrel\\tessvar.ini"));
  EXPECT_EQ(Get(u"MAIN", u"x5", u"gone"), u"gone");
  // A null key deletes the whole section, matched without regard to case; the other section's key
  // of the same name stays.
  ASSERT_TRUE(WritePrivateProfileStringW(u"main", nullptr, nullptr, u"c:\\pandrel\\tessvar.ini"));
  EXPECT_EQ(Get(u"MAIN", u"x4", u"gone"), u"gone");
  EXPECT_EQ(Get(u"other", u"x4", u"gone"), u"9");
}

TEST_F(ProfileTest, AnsiCallsUseTheAnsiCodePage) {
  ASSERT_TRUE(WritePrivateProfileStringA("MAIN", "title", "\xD6\xD0\xCE\xC4",
                                         "c:\\pandrel\\a.ini"));  // 中文
  // The narrow write stores the bytes as given, and the wide read converts them through the ANSI
  // code page.
  EXPECT_EQ(Get(u"MAIN", u"title", u"", u"c:\\pandrel\\a.ini"), u"中文");
  char buffer[4];
  // Cut between characters: room for one double-byte character and the terminator.
  EXPECT_EQ(GetPrivateProfileStringA("MAIN", "title", "", buffer, 4, "c:\\pandrel\\a.ini"), 2u);
  // The returned count of 2 is in bytes: the buffer holds the first character's two bytes and then
  // ends.
  EXPECT_STREQ(buffer, "\xD6\xD0");
}

// A file that starts with a UTF-16 byte-order mark is read as UTF-16, and a rewrite keeps the mark
// and the encoding, unit for unit.
TEST_F(ProfileTest, AUtf16FileStaysUtf16) {
  WriteHostFile(prefix_.DriveC() / "u.ini", Utf16File(u"[s]\r\nk=中\r\n"));
  EXPECT_EQ(Get(u"s", u"k", u"", u"c:\\u.ini"), u"中");
  ASSERT_TRUE(WritePrivateProfileStringW(u"s", u"k", u"文", u"c:\\u.ini"));
  EXPECT_EQ(suite_testing::FileBytes(prefix_.DriveC() / "u.ini"), Utf16File(u"[s]\r\nk=文\r\n"));
}

TEST_F(ProfileTest, ANameWithoutAFolderIsInTheWindowsFolder) {
  // The folder is created first because writing never creates a missing folder.
  std::filesystem::create_directories(prefix_.DriveC() / "Windows");
  ASSERT_TRUE(WritePrivateProfileStringW(u"s", u"k", u"v", u"app.ini"));
  EXPECT_TRUE(std::filesystem::exists(prefix_.DriveC() / "Windows" / "app.ini"));
}

}  // namespace
