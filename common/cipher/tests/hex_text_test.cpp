// Deciphering hex texts. The stored texts below were made with OpenSSL's des-ecb by
// tests/make-hex-text (GBK plain text, zero-completed blocks), never by our own code.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cwctype>
#include <string>

#include "cipher/hex_text.h"
#include "cipher/testing/encrypt_hex_text.h"
#include "machine/settings.h"

namespace {

constexpr UINT kGbk = 936;

// Every test reads and writes GBK, whatever MACHINE_ACP says.
class HexText : public testing::Test {
 protected:
  void SetUp() override { machine::SetAnsiCodePage(kGbk); }
  void TearDown() override { machine::SetAnsiCodePage(previous_); }

 private:
  UINT previous_ = machine::AnsiCodePage();
};

const std::u16string kAuthorLink =
    u"|1a|ad|9f|7a|5|17|6f|8a|a5|94|a1|d4|c7|cb|9|5c|84|30|1d|3f|6c|1|cb|57|17|e2|3f|af|3|a2"
    u"|1|1b|f2";
const std::u16string kChinesePage =
    u"|9|1c|2f|59|4|62|cc|d2|73|3|27|23|7d|aa|9e|ed|84|7a|a|c5|ff|ff|3d|6c|ca";

struct StoredText {
  const char16_t* key;
  std::u16string hexText;
  const char16_t* plain;
};

const StoredText kStoredTexts[] = {
    {u"pandrel1", kAuthorLink, u"https://example.com/author"},
    {u"作者博客", kChinesePage, u"作者的主页：潘德尔"},
    {u"qrdecode",
     u"|16|a8|bc|c8|78|9a|f3|8d|63|b5|32|f3|83|48|34|98|f4|52|26|1a|f7|d8|ff|16|92|8f|d5|24|c1"
     u"|c7|b3|28|96",
     u"c:\\pandrel\\QR解码库v2.dll"},
    // One full block: no zero byte follows the text inside the block.
    {u"pandrel1", u"|8|a8|b8|51|fd|a9|d8|b8|e3", u"abcdefgh"},
    // L below the text's length cuts it, in UTF-16 units.
    {u"pandrel1", u"|5|df|f5|51|88|2c|d9|be|a|1d|3d|ed|67|3a|3e|ab|e0", u"hello"},
    {u"作者博客", u"|2" + kChinesePage.substr(2), u"作者"},
    // L above the text's length gives the whole text.
    {u"pandrel1", u"|ff" + kAuthorLink.substr(3), u"https://example.com/author"},
    // A length past 32 bits reads as the largest one, not as its low bits (5 here).
    {u"pandrel1", u"|100000005" + kAuthorLink.substr(3), u"https://example.com/author"},
    // Only the key's first eight ANSI bytes count: four Chinese characters here.
    {u"潘德尔作者博客",
     u"|9|9e|a5|f8|c8|a8|d6|bb|8f|dd|95|1b|17|c0|f6|8e|bf|35|a9|60|90|96|a|c0|b4",
     u"口令只取前八个字节"},
    {u"潘德尔作", u"|9|9e|a5|f8|c8|a8|d6|bb|8f|dd|95|1b|17|c0|f6|8e|bf|35|a9|60|90|96|a|c0|b4",
     u"口令只取前八个字节"},
    {u"pandrel1EXTRA", kAuthorLink, u"https://example.com/author"},
};

TEST_F(HexText, DeciphersStoredTexts) {
  for (std::size_t i = 0; i < std::size(kStoredTexts); ++i) {
    const StoredText& stored = kStoredTexts[i];
    EXPECT_EQ(DecryptHexText(stored.key, stored.hexText), stored.plain) << "case " << i;
  }
}

TEST_F(HexText, EnciphersAsTheIndependentOracleDoes) {
  EXPECT_EQ(EncryptHexText(u"pandrel1", u"https://example.com/author"), kAuthorLink);
  EXPECT_EQ(EncryptHexText(u"作者博客", u"作者的主页：潘德尔"), kChinesePage);
}

// Texts of one character, a text of three blocks and a path, each made by
// tests/make-hex-text k3y-8chr TEXT: the helper writes them and the decipher reads them.
TEST_F(HexText, ShortAndLongTextsMatchTheOracleBothWays) {
  const struct {
    const char16_t* plain;
    std::u16string hexText;
  } cases[] = {
      {u"a", u"|1|50|a8|c7|15|2d|77|31|48"},
      {u"作", u"|1|6c|9e|3|f2|a4|e9|82|40"},
      {u"Mixed 中文 text, 26 chars!",
       u"|18|79|85|41|e1|5d|95|b8|c3|e1|10|4e|9b|84|6b|26|e3|e2|fb|f3|dc|95|65|33|a3|60|a6|2e|6"
       u"|d|e6|88|42"},
      {u"c:\\a\\b.rar", u"|a|60|b3|97|2b|5f|2b|6d|7d|71|73|87|d7|0|3e|29|b9"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EncryptHexText(u"k3y-8chr", c.plain), c.hexText);
    EXPECT_EQ(DecryptHexText(u"k3y-8chr", c.hexText), c.plain);
  }
}

// The same stored text with each field rewritten; every form must read the same.
std::u16string RewriteFields(const std::u16string& hexText,
                             std::u16string (*rewrite)(std::u16string)) {
  std::u16string result;
  std::vector<std::u16string> parts = SplitString(hexText, u'|');
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) result += u'|';
    result += i == 0 ? parts[i] : rewrite(parts[i]);
  }
  return result;
}

TEST_F(HexText, FieldFormsReadAlike) {
  using Rewrite = std::u16string (*)(std::u16string);
  const Rewrite rewrites[] = {
      [](std::u16string f) {
        std::transform(f.begin(), f.end(), f.begin(),
                       [](char16_t c) { return c >= u'a' && c <= u'f' ? c - 32 : c; });
        return f;
      },
      [](std::u16string f) { return std::u16string(4 - f.size(), u'0') + f; },
      [](std::u16string f) { return u"0x" + f; },
      [](std::u16string f) { return u"0X0" + f; },
  };
  for (Rewrite rewrite : rewrites) {
    std::u16string rewritten = RewriteFields(kAuthorLink, rewrite);
    ASSERT_NE(rewritten, kAuthorLink);
    EXPECT_EQ(DecryptHexText(u"pandrel1", rewritten), u"https://example.com/author")
        << std::string(rewritten.begin(), rewritten.end());
  }
}

TEST_F(HexText, ShortAndMalformedTextsGiveTheDocumentedFallbacks) {
  struct Case {
    const char16_t* hexText;
    const char16_t* sameAs;  // null: the empty text
  };
  const Case cases[] = {
      {u"", nullptr},
      {u"no separators at all", nullptr},
      {u"|0", nullptr},                          // only the length field, 0
      {u"|5", nullptr},                          // a length but no cipher bytes
      {u"|", nullptr},                           // an empty length field reads as 0
      {u"|zz|ad|9f|7a|5|17|6f|8a|a5", nullptr},  // a length that is no number reads as 0
      {u"ignored|1a|ad", u"|1a|ad"},             // the part before the first separator is ignored
      {u"|7|zz|q", u"|7|0|0"},                   // cipher fields that are no number read as 0
      {u"|7||", u"|7|0|0"},                      // empty cipher fields too
      {u"|7|1ff", u"|7|ff"},                     // only a value's low eight bits are a byte
      {u"|7|-1", u"|7|0"},                       // no sign: a minus is no digit
      {u"|7|100000001", u"|7|ff"},               // past 32 bits a field reads as the largest
  };
  for (const Case& c : cases) {
    std::u16string expected = c.sameAs ? DecryptHexText(u"pandrel1", c.sameAs) : u"";
    EXPECT_EQ(DecryptHexText(u"pandrel1", c.hexText), expected)
        << std::u16string_view(c.hexText).size();
  }
}

TEST_F(HexText, ReadsAtMostSixteenBlocks) {
  // 130 characters in 17 blocks: fifteen of "xxxxxxxx", then "01234567", then "89".
  std::u16string hexText = u"|82";
  for (int i = 0; i < 15; ++i) hexText += u"|98|9b|88|8c|3b|ac|8f|8e";
  hexText += u"|ff|ba|41|e|e5|1e|78|88|68|3e|5f|f0|15|a0|bb|69";
  ASSERT_EQ(SplitString(hexText, u'|').size(), 2u + 17 * 8);
  EXPECT_EQ(DecryptHexText(u"pandrel1", hexText), std::u16string(120, u'x') + u"01234567");
}

TEST_F(HexText, AWrongKeyGivesUnreadableTextCutToTheLength) {
  std::u16string garbage = DecryptHexText(u"wrongkey", kAuthorLink);
  EXPECT_LE(garbage.size(), 26u);
  EXPECT_FALSE(garbage.empty());
  EXPECT_NE(garbage, u"https://example.com/author");
  EXPECT_EQ(DecryptHexText(u"wrongkey", u"|8" + kAuthorLink.substr(3)), garbage.substr(0, 8));
}

TEST_F(HexText, KeysShorterThanEightBytesAreCompletedWithZeros) {
  const std::u16string hexText = EncryptHexText(std::u16string(u"ab\0\0\0\0\0\0", 8), u"short key");
  EXPECT_EQ(DecryptHexText(u"ab", hexText), u"short key");
  EXPECT_EQ(DecryptHexText(u"", EncryptHexText(u"", u"no key")), u"no key");
}

TEST(SplitString, CountsEveryPartIncludingEmptyOnes) {
  struct Case {
    const char16_t* text;
    std::vector<std::u16string> parts;
  };
  const Case cases[] = {
      {u"", {u""}},
      {u"abc", {u"abc"}},
      {u"|", {u"", u""}},
      {u"|1a|ad", {u"", u"1a", u"ad"}},
      {u"a||b|", {u"a", u"", u"b", u""}},
      {u"中|文", {u"中", u"文"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitString(c.text, u'|'), c.parts);
}

TEST_F(HexText, AnsiCopyIsZeroFilledTwiceTheLengthPlusOne) {
  struct Case {
    const char16_t* text;
    std::string bytes;
  };
  const Case cases[] = {
      {u"", std::string(1, '\0')},
      {u"abc", std::string("abc\0\0\0\0", 7)},
      {u"中文", std::string("\xd6\xd0\xce\xc4\0", 5)},
      {u"a中", std::string("a\xd6\xd0\0\0", 5)},
  };
  for (const Case& c : cases) {
    std::vector<char> copy = AnsiCopy(c.text);
    EXPECT_EQ(std::string(copy.begin(), copy.end()), c.bytes);
  }
}

}  // namespace
