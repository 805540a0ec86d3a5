// The encoder and the preview: symbols decoded back with ZXing over texts, levels, versions and
// masks; the readouts and the edge cases of a render; the text conversions.
#include <gtest/gtest.h>
#include <suite_testing/case_name.h>
#include <machine/settings.h>

#include <algorithm>
#include <string>

#include "kanji_segments.h"
#include "parvane/qr/qr_preview.h"
#include "parvane/qr/qr_render.h"
#include "parvane/qr/text_conversions.h"
#include "symbol_reader.h"

namespace {

constexpr UINT kJapaneseCodePage = 932;
constexpr UINT kChineseCodePage = 936;

// Sets the machine's ANSI code page for one test.
class CodePage {
 public:
  // Saves the current ANSI code page and restores it in the destructor, so a change made in one
  // test, even one ended early by a failed ASSERT, does not carry over to later tests.
  explicit CodePage(UINT codePage) : m_previous(machine::AnsiCodePage()) {
    machine::SetAnsiCodePage(codePage);
  }
  ~CodePage() { machine::SetAnsiCodePage(m_previous); }

 private:
  UINT m_previous;
};

// The UTF-8 form of a text, used as the expected decoded result in every case, the Shift-JIS one
// included.
std::string Utf8(const char16_t* text) {
  return ToUtf8Bytes(CString(text));
}

struct TextCase {
  const char* name;
  const char16_t* text;
  int encoding;   // as m_nTextEncoding
  UINT codePage;  // the machine's ANSI code page
};

// Encoding 1 is the UTF-8 choice (see the UTF-8 test below), and encoding 0 converts through the
// code page the case sets.
const TextCase kTexts[] = {
    {"ascii", u"Hello, parvane! 0123456789 https://example.com/qr", 1, kChineseCodePage},
    {"chinese_utf8", u"有了矢量方格的二维码，就可以根据这个设计很多种样式了", 1, kChineseCodePage},
    {"japanese_shift_jis", u"日本語のテキストを漢字モードで符号化します。", 0, kJapaneseCodePage},
};

class EncodeAndDecode : public testing::TestWithParam<TextCase> {};

// Every level, versions automatic, 1, 7 and 40 (auto-extend on) and every mask: the preview
// decodes to the text and the symbol says the version, level and mask reported.
TEST_P(EncodeAndDecode, PreviewDecodesToTheTextWithTheReportedParameters) {
  const TextCase& c = GetParam();
  const CodePage codePage(c.codePage);
  const std::string expected = Utf8(c.text);
  for (int level = 0; level < 4; ++level) {
    // The options are level, version, auto-extend, mask index and encoding. Version 0 with
    // auto-extend gives the smallest version that holds the text at this level.
    const auto automatic = EncodeQrText({level, 0, true, 0, c.encoding}, c.text);
    ASSERT_TRUE(automatic);
    // A requested version below this one is raised to it by auto-extend; a larger one is kept.
    const int smallest = automatic->chosenVersion;
    for (int version : {0, 1, 7, 40}) {
      for (int maskIndex = 0; maskIndex <= 8; ++maskIndex) {
        SCOPED_TRACE(testing::Message()
                     << "level " << level << " version " << version << " mask index " << maskIndex);
        const auto encoder = EncodeQrText({level, version, true, maskIndex, c.encoding}, c.text);
        ASSERT_TRUE(encoder);
        // For example, with smallest 2: version 0 or 1 gives 2, and version 40 gives 40.
        EXPECT_EQ(encoder->chosenVersion, std::max(version, smallest));
        // The side grows by 4 modules per version: version 1 gives 21 and version 40 gives 177.
        EXPECT_EQ(encoder->moduleCount, encoder->chosenVersion * 4 + 17);
        // Mask index 0 asks for the automatic mask, so only chosen masks are compared; mask index
        // 3 means mask 2.
        if (maskIndex > 0) {
          EXPECT_EQ(encoder->chosenMask, maskIndex - 1);
        }
        EXPECT_EQ(ReadVersion(*encoder), encoder->chosenVersion);
        const auto format = ReadFormat(*encoder);
        ASSERT_TRUE(format);
        EXPECT_EQ(format->level, level);
        EXPECT_EQ(format->mask, encoder->chosenMask);
        CQrPreview preview;
        ASSERT_TRUE(preview.Draw(*encoder));
        // Decodes the drawn bitmap rather than the encoder's matrix, so the drawing is checked
        // too.
        EXPECT_EQ(DecodePreview(preview), expected);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, EncodeAndDecode, testing::ValuesIn(kTexts),
                         suite_testing::CaseName());

// The module matrix, column after column, of qrcodegen's symbol of the same segments at the
// same level, version range and mask.
std::vector<std::uint8_t> QrcodegenModules(const std::string& bytes, bool kanji, int level,
                                           int minVersion, int maxVersion, int mask) {
  // Level indices 0 to 3 map to L, M, Q and H in that order.
  constexpr qrcodegen::QrCode::Ecc kLevels[] = {
      qrcodegen::QrCode::Ecc::LOW, qrcodegen::QrCode::Ecc::MEDIUM, qrcodegen::QrCode::Ecc::QUARTILE,
      qrcodegen::QrCode::Ecc::HIGH};
  // The final false stops qrcodegen from raising the level, matching an encoder whose level is
  // never raised.
  const auto symbol = qrcodegen::QrCode::encodeSegments(
      qr_layout::MakeSegments(bytes, kanji), kLevels[level], minVersion, maxVersion, mask, false);
  // Laid out column by column with stride kMaxModules and zero past the symbol's side, the same
  // layout as encoder.modules, so the whole arrays can be compared.
  std::vector<std::uint8_t> modules(QrEncoder::kMaxModules * QrEncoder::kMaxModules, 0);
  for (int x = 0; x < symbol.getSize(); ++x)
    for (int y = 0; y < symbol.getSize(); ++y)
      modules[static_cast<std::size_t>(x * QrEncoder::kMaxModules + y)] = symbol.getModule(x, y);
  return modules;
}

// The symbols are those qrcodegen makes with the mask the encoder reports, byte for byte, for
// texts of every mode, every level, automatic and requested versions and masks; the encoder is
// reused from the largest symbol down, so nothing of an earlier symbol may remain.
TEST(Encoder, ModulesAreQrcodegensWithTheSameMask) {
  struct Case {
    const char* name;
    std::string bytes;
    bool kanji;
  };
  const Case cases[] = {
      {"bytes filling version 40", std::string(1200, 'q') + "~!@#", false},
      {"mixed modes", "HTTPS://EXAMPLE.COM/" + std::string(300, '7') + " and more text", false},
      {"kanji", "\x8A\xBF\x8E\x9A\x82\xCD\x81\x40 ABC 123 \xE0\x40\xEA\xA4", true},
      {"numeric", "0123456789012345678901234567890123456789", false},
      {"alphanumeric", "HELLO WORLD $%*+-./:", false},
      {"one byte", "a", false},
  };
  // One encoder serves every case, largest text first, so any module left from a bigger symbol
  // would show up in the whole-array comparison.
  QrEncoder encoder;
  // std::size(encoder.modules) below is the full array length, not the symbol's side squared.
  const std::uint8_t* begin = encoder.modules;
  for (const Case& c : cases) {
    // Kanji mode is allowed only where the reference segments are built with Kanji mode too.
    encoder.noKanji = !c.kanji;
    for (int level = 0; level < 4; ++level)
      for (int version : {0, 10, 27})
        for (int mask = -1; mask < 8; ++mask) {
          SCOPED_TRACE(testing::Message() << c.name << " level " << level << " version " << version
                                          << " mask " << mask);
          // Auto-extend is on (the 1), so a requested version acts as a minimum.
          if (!encoder.Encode(level, version, 1, mask, c.bytes.c_str())) {
            EXPECT_GT(c.bytes.size(), 1000u) << "only the longest text may not fit";
            continue;
          }
          // Version 0 means automatic, which qrcodegen takes as the range 1 to 40; with
          // auto-extend a requested version is only a lower bound, so the maximum stays 40.
          const int minVersion = version == 0 ? 1 : version;
          ASSERT_EQ(std::vector<std::uint8_t>(begin, begin + std::size(encoder.modules)),
                    QrcodegenModules(c.bytes, c.kanji, level, minVersion, 40, encoder.chosenMask));
          if (mask >= 0) {
            EXPECT_EQ(encoder.chosenMask, mask);
          }
        }
  }
}

// The automatic version is the smallest that holds the data at the level asked.
TEST(Encoder, AutomaticVersionIsTheSmallestThatHolds) {
  // Lower-case letters are not alphanumeric, so these 200 bytes go in byte mode and cannot fit
  // version 1.
  const std::string text(200, 'x');  // bytes
  for (int level = 0; level < 4; ++level) {
    QrEncoder automatic;
    ASSERT_TRUE(automatic.Encode(level, 0, 1, -1, text.c_str()));
    ASSERT_GT(automatic.chosenVersion, 1);
    QrEncoder below;
    // Auto-extend is off for these two, so they show that the version just below fails and the
    // chosen version itself succeeds.
    EXPECT_FALSE(below.Encode(level, automatic.chosenVersion - 1, 0, -1, text.c_str())) << level;
    QrEncoder exact;
    EXPECT_TRUE(exact.Encode(level, automatic.chosenVersion, 0, -1, text.c_str())) << level;
    const auto format = ReadFormat(automatic);
    ASSERT_TRUE(format);
    EXPECT_EQ(format->level, level) << "the level is never raised";
  }
}

TEST(Encoder, AutoExtendRaisesTooSmallAVersionOrFails) {
  // These 34 bytes need version 3 at level 1, as the first assertion checks.
  const char* text = "Some thirty-five bytes of text ...";
  QrEncoder smallest;
  ASSERT_TRUE(smallest.Encode(1, 0, 1, -1, text));
  ASSERT_EQ(smallest.chosenVersion, 3);
  QrEncoder extended;
  ASSERT_TRUE(extended.Encode(1, 1, 1, -1, text));
  EXPECT_EQ(extended.chosenVersion, 3);
  QrEncoder fixed;
  EXPECT_FALSE(fixed.Encode(1, 1, 0, -1, text));
  // The encoder is fresh, so a zero module count shows the failed call wrote none of its results.
  EXPECT_EQ(fixed.moduleCount, 0) << "a failure leaves the results alone";
}

TEST(Encoder, RefusesEmptyTextAndOptionsOutOfRange) {
  struct Case {
    int level, version, mask;
    const char* bytes;
  };
  // Empty and null text, then levels outside 0 to 3, versions outside 0 to 40, and masks outside
  // -1 to 7.
  const Case cases[] = {{1, 0, -1, ""},   {1, 0, -1, nullptr}, {-1, 0, -1, "a"}, {4, 0, -1, "a"},
                        {1, -1, -1, "a"}, {1, 41, -1, "a"},    {1, 0, -2, "a"},  {1, 0, 8, "a"}};
  for (const Case& c : cases) {
    QrEncoder encoder;
    EXPECT_FALSE(encoder.Encode(c.level, c.version, 1, c.mask, c.bytes))
        << c.level << " " << c.version << " " << c.mask;
  }
  QrEncoder tooLong;
  // 0xA5 is not a lead byte of the kanji pair ranges, so all 3000 bytes go in byte mode.
  const std::string text(3000, '\xA5');  // more bytes than version 40 at level H holds
  EXPECT_FALSE(tooLong.Encode(3, 0, 1, -1, text.c_str()));
}

// Ten kanji fit version 1 at level L in Kanji mode (13 bits each) but not as bytes (16 bits).
TEST(Encoder, ShiftJisDoubleByteTextUsesKanjiModeUnlessTurnedOff) {
  // Under this code page each of the ten kanji becomes two bytes, which the assertion on 20 bytes
  // checks.
  const CodePage codePage(kJapaneseCodePage);
  const std::string bytes = ToAnsiBytes(u"漢字漢字漢字漢字漢字");
  ASSERT_EQ(bytes.size(), 20u);
  QrEncoder kanji;
  ASSERT_TRUE(kanji.Encode(0, 0, 1, -1, bytes.c_str()));
  // Kanji mode: 4 mode bits + 8 count bits + 10 * 13 = 142 bits, within the 152 data bits (19
  // codewords) of version 1 at L.
  EXPECT_EQ(kanji.chosenVersion, 1);
  QrEncoder plain;
  plain.noKanji = true;
  ASSERT_TRUE(plain.Encode(0, 0, 1, -1, bytes.c_str()));
  // Byte mode: 4 + 8 + 20 * 8 = 172 bits, which exceeds 152, so the encoder moves to version 2.
  EXPECT_EQ(plain.chosenVersion, 2);

  // Encoding 0 converts the text through the ANSI code page set above, so EncodeQrText reaches
  // Kanji mode the same way.
  const auto viaCodePage = EncodeQrText({0, 0, true, 0, 0}, u"漢字漢字漢字漢字漢字");
  ASSERT_TRUE(viaCodePage);
  EXPECT_EQ(viaCodePage->chosenVersion, 1);
  CQrPreview preview;
  ASSERT_TRUE(preview.Draw(*viaCodePage));
  EXPECT_EQ(DecodePreviewBytes(preview), bytes) << "Kanji mode gives back the Shift-JIS bytes";
}

// UTF-8 bytes often look like Shift-JIS pairs (E6 97 is one); with UTF-8 chosen they stay bytes.
TEST(Encoder, Utf8TextNeverUsesKanjiMode) {
  const std::string bytes = Utf8(u"日本語");
  // The first two UTF-8 bytes pass IsKanjiPair, so only the encoding choice keeps them out of
  // Kanji mode.
  ASSERT_TRUE(qr_layout::IsKanjiPair(static_cast<unsigned char>(bytes[0]),
                                     static_cast<unsigned char>(bytes[1])));
  const auto encoder = EncodeQrText({1, 0, true, 0, 1}, u"日本語");
  ASSERT_TRUE(encoder);
  CQrPreview preview;
  ASSERT_TRUE(preview.Draw(*encoder));
  EXPECT_EQ(DecodePreviewBytes(preview), bytes);
}

TEST(KanjiSegments, RunsOfPairsBecomeKanjiSegments) {
  using Mode = qrcodegen::QrSegment::Mode;
  struct Case {
    std::string bytes;
    bool useKanji;
    std::vector<int> modeBits;  // each segment's mode indicator
    std::vector<int> counts;    // each segment's character count
  };
  // Counts are characters per segment: a Kanji segment counts pairs, so 4 bytes give 2. Only the
  // first pair of the fourth case is in range, so it gives one kanji and then 2 bytes. Without
  // Kanji mode, or when no pair is in range, the same bytes form one byte segment. Empty text
  // gives no segments.
  const Case cases[] = {
      {"\x8A\xBF\x8E\x9A", true, {Mode::KANJI.getModeBits()}, {2}},
      {"AB\x8A\xBF"
       "123",
       true,
       {Mode::ALPHANUMERIC.getModeBits(), Mode::KANJI.getModeBits(), Mode::NUMERIC.getModeBits()},
       {2, 1, 3}},
      {"\x8A\xBF\x8E\x9A", false, {Mode::BYTE.getModeBits()}, {4}},
      {"\xEB\xBF\xEB\xC0", true, {Mode::KANJI.getModeBits(), Mode::BYTE.getModeBits()}, {1, 2}},
      {"\xB1\x81",
       true,
       {Mode::BYTE.getModeBits()},
       {2}},  // a half-width kana, then a cut lead byte
      {"", true, {}, {}},
  };
  for (const Case& c : cases) {
    const auto segments = qr_layout::MakeSegments(c.bytes, c.useKanji);
    std::vector<int> modeBits, counts;
    for (const auto& segment : segments) {
      modeBits.push_back(segment.getMode().getModeBits());
      counts.push_back(segment.getNumChars());
    }
    EXPECT_EQ(modeBits, c.modeBits) << testing::PrintToString(c.bytes);
    EXPECT_EQ(counts, c.counts) << testing::PrintToString(c.bytes);
  }
}

TEST(KanjiSegments, PairRangesOfKanjiMode) {
  struct Case {
    unsigned char lead, trail;
    bool kanji;
  };
  // Each case sits on or just past an edge of the pair ranges: leads 0x81 to 0x9F and 0xE0 to
  // 0xEB, trails 0x40 to 0xFC without 0x7F, and the 0xEB lead's trail ending at 0xBF.
  const Case cases[] = {{0x81, 0x40, true},  {0x9F, 0xFC, true},  {0xE0, 0x40, true},
                        {0xEB, 0xBF, true},  {0xEB, 0xC0, false}, {0x81, 0x7F, false},
                        {0x81, 0x3F, false}, {0x81, 0xFD, false}, {0x80, 0x40, false},
                        {0xA0, 0x40, false}, {0xEC, 0x40, false}};
  for (const Case& c : cases)
    EXPECT_EQ(qr_layout::IsKanjiPair(c.lead, c.trail), c.kanji)
        << int(c.lead) << " " << int(c.trail);
}

TEST(Readouts, VersionMaskAndOutputSize) {
  const auto automatic = EncodeQrText({1, 0, true, 0, 1}, u"short");
  ASSERT_TRUE(automatic);
  // With version 0 asked, the chosen version is shown in parentheses.
  EXPECT_EQ(VersionReadout(*automatic, 0), CString(u"(1)"));
  // The expected text is the single digit of the chosen mask, which is enough for masks 0 to 7.
  EXPECT_EQ(
      MaskReadout(*automatic, 0),
      CString(u"(") + CString(std::u16string(1, char16_t(u'0' + automatic->chosenMask))) + u")");

  const auto asked = EncodeQrText({1, 1, true, 3, 1}, u"short");
  ASSERT_TRUE(asked);
  EXPECT_EQ(VersionReadout(*asked, 1), CString()) << "a version granted shows nothing";
  EXPECT_EQ(MaskReadout(*asked, 3), CString()) << "a mask chosen shows nothing";
  // Mask index 3 gives mask 2, one below.
  EXPECT_EQ(asked->chosenMask, 2);

  const auto raised = EncodeQrText({1, 1, true, 0, 1}, u"Some thirty-five bytes of text ...");
  ASSERT_TRUE(raised);
  // A raised version is shown, while a granted one shows nothing.
  EXPECT_EQ(VersionReadout(*raised, 1), CString(u"(3)"));
  EXPECT_FALSE(EncodeQrText({1, 1, false, 0, 1}, u"Some thirty-five bytes of text ..."));
  EXPECT_FALSE(EncodeQrText({1, 0, true, 0, 1}, u""));

  struct Case {
    bool haveSymbol;
    int moduleSize, side;
    const char16_t* readout;
  };
  // The readout is module size times side, for example 4 * 29 = 116 and 20 * 185 = 3700. Module
  // sizes 0 and 21, or no symbol, give an empty readout.
  const Case cases[] = {
      {true, 4, 29, u"116 * 116"}, {true, 1, 29, u"29 * 29"}, {true, 20, 185, u"3700 * 3700"},
      {true, 0, 29, u""},          {true, 21, 29, u""},       {false, 4, 29, u""}};
  for (const Case& c : cases)
    EXPECT_EQ(ResolutionReadout(c.haveSymbol, c.moduleSize, c.side), CString(c.readout))
        << c.moduleSize;
}

TEST(Readouts, ModuleSizeValueReadsLeadingDigits) {
  struct Case {
    const char16_t* text;
    int value;
  };
  // Leading spaces are skipped, reading stops at the first non-digit, a minus sign is kept, no
  // digits give 0, and a value too large gives 2147483647.
  const Case cases[] = {{u"4", 4},   {u"20", 20}, {u" 7", 7},  {u"12abc", 12},
                        {u"abc", 0}, {u"", 0},    {u"-3", -3}, {u"99999999999999", 2147483647}};
  for (const Case& c : cases)
    EXPECT_EQ(ModuleSizeValue(c.text), c.value) << testing::PrintToString(std::u16string(c.text));
}

TEST(Preview, VersionOneIsTwentyNinePixelsWithAQuietZone) {
  const auto encoder = EncodeQrText({1, 1, true, 0, 1}, u"short");
  ASSERT_TRUE(encoder);
  CQrPreview preview;
  ASSERT_TRUE(preview.Draw(*encoder));
  // 21 modules plus a 4-pixel quiet zone on each side give 21 + 8 = 29.
  EXPECT_EQ(preview.Side(), 29);
  for (int i = 0; i < 29; ++i)
    for (int border : {0, 3, 25, 28}) {
      EXPECT_FALSE(preview.IsDark(i, border));
      EXPECT_FALSE(preview.IsDark(border, i));
    }
  // Each module (x, y) maps to pixel (x + 4, y + 4), and encoder->modules is read column by
  // column.
  for (int x = 0; x < 21; ++x)
    for (int y = 0; y < 21; ++y)
      ASSERT_EQ(preview.IsDark(x + 4, y + 4), encoder->modules[x * QrEncoder::kMaxModules + y] != 0)
          << x << "," << y;
}

// SetDark blackens exactly the modules given, beside the quiet zone, in rows of any length
// (33 pixels leave part of the rows' last 16-bit word unused); modules off the bitmap are
// left out.
TEST(Preview, ResetMakesAWhiteBitmapAndSetDarkBlackensModules) {
  CQrPreview preview;
  // No device context exists before the first Reset.
  EXPECT_EQ(preview.DC(), nullptr);
  ASSERT_TRUE(preview.Reset(33));
  // Shifted by the quiet zone, (24, 0) lands on pixel column 28, inside the 33 pixels; (29, 3)
  // lands on 33 and (-5, 2) on -1, both off the bitmap. So the check below expects them nowhere.
  const std::vector<POINT> modules = {{0, 0}, {24, 0}, {7, 9}, {8, 9}, {0, 24}, {29, 3}, {-5, 2}};
  preview.SetDark(modules);
  for (int px = 0; px < 33; ++px)
    for (int py = 0; py < 33; ++py) {
      const bool dark = std::find_if(modules.begin(), modules.end(), [&](const POINT& m) {
                          return m.x + 4 == px && m.y + 4 == py;
                        }) != modules.end();
      ASSERT_EQ(preview.IsDark(px, py), dark) << px << "," << py;
    }
  ASSERT_TRUE(preview.Reset(29));
  EXPECT_EQ(preview.Side(), 29);
  // Module (0, 0) was dark before, so a light pixel (4, 4) shows that Reset clears the bitmap.
  EXPECT_FALSE(preview.IsDark(4, 4));
  EXPECT_FALSE(preview.Reset(0));
  // A failed Reset(0) also leaves no device context behind.
  EXPECT_EQ(preview.DC(), nullptr);
}

TEST(TextConversions, CountUtf8MultibyteBytes) {
  struct Case {
    const char* bytes;
    int count;
  };
  const Case cases[] = {
      {"\xE4\xB8\xAD\x41", 3},
      {"\xC3\x41", 0},
      {"\xE4", 0},
      {"abc", 0},
      {"\x80\x80\xC3\xA9", 2},
      {"\xC3\xA9\xE4\xB8", 2},
      {"\xF0\x9F\x98\x80", 4},
      {"\xE4\x41\xC3\xA9", 2},
      {"", 0},
      {nullptr, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CountUtf8MultibyteBytes(c.bytes), c.count)
        << testing::PrintToString(c.bytes ? c.bytes : "(null)");
}

TEST(TextConversions, Utf8AndAnsiRoundTrips) {
  EXPECT_EQ(ToUtf8Bytes(u"中A"),
            "\xE4\xB8\xAD"
            "A");
  EXPECT_EQ(ToUtf8Bytes(u""), "");
  EXPECT_EQ(Utf8ToWide("\xE4\xB8\xAD"
                       "A"),
            CString(u"中A"));
  EXPECT_EQ(Utf8ToWide(nullptr), CString());
  {
    const CodePage codePage(kChineseCodePage);
    EXPECT_EQ(ToAnsiBytes(u"中A"),
              "\xD6\xD0"
              "A");
  }
  {
    const CodePage codePage(kJapaneseCodePage);
    EXPECT_EQ(ToAnsiBytes(u"漢A"),
              "\x8A\xBF"
              "A");
  }
  {
    const CodePage codePage(1252);
    // Code page 1252 has no mapping for this character, so the default character replaces it.
    EXPECT_EQ(ToAnsiBytes(u"中A"), "?A") << "no mapping gives the default character";
  }
}

}  // namespace
