// Reading private profiles as Windows documents it: quotes, blanks, lists of names and the
// edges of the caller's buffer.
#include <gtest/gtest.h>

#include <string>

#include "machine/scoped_prefix.h"
#include "test_support.h"
#include "winbase.h"

namespace {

constexpr const char16_t* kFile = u"c:\\rules.ini";

class ProfileRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kernel_test::WriteHostFile(prefix_.DriveC() / "rules.ini",
                               "[ spaced ]\r\n"
                               "\tTabbed\t=\tvalue\t\r\n"
                               "single='one'\r\n"
                               "double=\"\"\r\n"
                               "mixed=\"two'\r\n"
                               "open=\"three\r\n"
                               "[empty]\r\n"
                               "[keys]\r\n"
                               "aa=1\r\n"
                               "bb=2\r\n"
                               "cc=3\r\n");
  }

  // The whole buffer after the call, so that what lies past the answer is seen too.
  static std::u16string Buffer(const char16_t* section, const char16_t* key, DWORD size,
                               DWORD* returned) {
    std::u16string buffer(32, u'#');
    *returned = GetPrivateProfileStringW(section, key, u"", buffer.data(), size, kFile);
    return buffer.substr(0, size + 1);
  }

  machine::ScopedPrefix prefix_;
};

TEST_F(ProfileRulesTest, QuotesAndBlanksAroundAValueGo) {
  const struct {
    const char16_t* key;
    const char16_t* expected;
  } cases[] = {
      {u"tabbed", u"value"},  // tabs around the key and the value
      {u"single", u"one"},    // single quotes as well as double ones
      {u"double", u""},       // a pair of quotes around nothing
      {u"mixed", u"\"two'"},  // quotes that do not match stay
      {u"open", u"\"three"},  // so does one without its partner
  };
  for (const auto& c : cases) {
    WCHAR buffer[32];
    const DWORD n = GetPrivateProfileStringW(u"spaced", c.key, u"none", buffer, 32, kFile);
    EXPECT_EQ(std::u16string(buffer, n), c.expected) << kernel_test::Utf8(c.key);
  }
}

TEST_F(ProfileRulesTest, ListsOfNamesEndInTwoZerosAndCountWithinTheBuffer) {
  const struct {
    const char16_t* section;
    DWORD size;
    DWORD returned;
    std::u16string buffer;  // size + 1 units: the last one is never written
  } cases[] = {
      {u"keys", 10, 9, std::u16string(u"aa\0bb\0cc\0\0#", 11)},  // fits exactly
      {u"keys", 9, 7, std::u16string(u"aa\0bb\0c\0\0#", 10)},    // the last name is cut
      {u"keys", 2, 0, std::u16string(u"\0\0#", 3)},
      {u"keys", 1, 0, std::u16string(u"\0#", 2)},           // no room for two zeros: one
      {u"empty", 8, 0, std::u16string(u"\0\0#######", 9)},  // no keys: an empty list
  };
  for (const auto& c : cases) {
    DWORD returned = 99;
    EXPECT_EQ(Buffer(c.section, nullptr, c.size, &returned), c.buffer)
        << kernel_test::Utf8(c.section) << " in " << c.size;
    EXPECT_EQ(returned, c.returned) << kernel_test::Utf8(c.section) << " in " << c.size;
  }
  DWORD returned = 99;
  EXPECT_EQ(Buffer(nullptr, nullptr, 16, &returned), std::u16string(u"spaced\0empty\0k\0\0#", 17));
  EXPECT_EQ(returned, 14u);
}

TEST_F(ProfileRulesTest, AValueIsCutToTheBufferAndEnded) {
  const struct {
    DWORD size;
    DWORD returned;
    std::u16string buffer;
  } cases[] = {
      {6, 5, std::u16string(u"value\0#", 7)},
      {5, 4, std::u16string(u"valu\0#", 6)},
      {1, 0, std::u16string(u"\0#", 2)},
      {0, 0, u"#"},  // no room: nothing written
  };
  for (const auto& c : cases) {
    DWORD returned = 99;
    EXPECT_EQ(Buffer(u"spaced", u"tabbed", c.size, &returned), c.buffer) << c.size;
    EXPECT_EQ(returned, c.returned) << c.size;
  }
}

TEST_F(ProfileRulesTest, ADeletedSectionTakesItsKeysWithIt) {
  ASSERT_TRUE(WritePrivateProfileStringW(u"keys", nullptr, nullptr, kFile));
  DWORD returned = 99;
  EXPECT_EQ(Buffer(u"empty", nullptr, 8, &returned), std::u16string(u"\0\0#######", 9));
  EXPECT_EQ(returned, 0u);
  WCHAR value[8];
  EXPECT_EQ(GetPrivateProfileStringW(u"empty", u"aa", u"none", value, 8, kFile), 4u);
  EXPECT_EQ(std::u16string(value), u"none");
}

TEST_F(ProfileRulesTest, HexDigitsReadInEitherCase) {
  for (const char16_t* text : {u"0x1f", u"0X1F", u"0x1F"}) {
    ASSERT_TRUE(WritePrivateProfileStringW(u"n", u"k", text, kFile));
    EXPECT_EQ(GetPrivateProfileIntW(u"n", u"k", 0, kFile), 31u) << kernel_test::Utf8(text);
  }
}

}  // namespace
