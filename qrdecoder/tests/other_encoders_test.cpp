// Symbols made by libqrencode, an encoder that shares nothing with the library, read through
// the library's entry points: every version at every level, every module size from 1 to 4
// at every picture depth, the densest symbols at 2 pixels a module, and grey symbols.
#include <gtest/gtest.h>
#include <machine/scoped_prefix.h>

#include <string>

#include "decoder_library.h"
#include "symbol_pictures.h"

namespace {

constexpr char kPicture[] = "c:\\pandrel\\bmp\\cap.bmp";
constexpr int kDepths[] = {1, 4, 8, 24, 32};

// Bytes that fit every level of `version`, some outside ASCII.
std::string Payload(int version, int level) {
  std::string data = "v" + std::to_string(version) + "L" + std::to_string(level) + "\xC4\xE3";
  while (data.size() < static_cast<size_t>(6 * version)) data += static_cast<char>(data.size());
  return data.substr(0, static_cast<size_t>(6 * version));
}

struct Case {
  int version;
  int level;
  int moduleSize;
  int bits;
  std::uint8_t dark = 0;
};

class OtherEncoders : public testing::Test {
 protected:
  // Draws the symbol of `c` into a picture a little larger than itself and reads it back.
  void ExpectFound(const Case& c) {
    SCOPED_TRACE(testing::Message()
                 << "version " << c.version << " level " << c.level << " module " << c.moduleSize
                 << " bits " << c.bits << " dark " << int{c.dark});
    const std::string data = Payload(c.version, c.level);
    const QrencodeSymbol symbol = EncodeWithQrencode(data, c.version, c.level);
    ASSERT_EQ(symbol.version, c.version);
    ASSERT_EQ(symbol.level, c.level);
    const DrawnModules drawn{symbol.modules, c.moduleSize, 3 + c.version % 7, 2 + c.level};
    const int side = (static_cast<int>(symbol.modules.size()) + 8) * c.moduleSize;
    WriteModulePicture(prefix_.DriveC() / "pandrel" / "bmp" / "cap.bmp", side + 13, side + 9,
                       {drawn}, c.bits, c.dark);
    ASSERT_EQ(library_.Decode(kPicture), 1);
    const DecodedResult result = library_.Result(0);
    EXPECT_EQ(result.version, c.version);
    EXPECT_EQ(result.level, c.level);
    EXPECT_EQ(result.mask, symbol.mask);
    EXPECT_EQ(result.data, data);
  }

  machine::ScopedPrefix prefix_;
  DecoderLibrary library_;
};

TEST_F(OtherEncoders, EveryVersionAtEveryLevel) {
  // Module sizes and depths turn with the version and level, so that every version meets
  // every module size and the depths in turn.
  for (int version = 1; version <= 40; ++version) {
    for (int level = 0; level < 4; ++level)
      ExpectFound({version, level, 1 + (version + level) % 4, kDepths[(version + 3 * level) % 5]});
  }
}

TEST_F(OtherEncoders, EveryModuleSizeAtEveryDepthForTheSmallestAndLargestSymbols) {
  for (int version : {1, 40}) {
    for (int moduleSize = 1; moduleSize <= 4; ++moduleSize) {
      for (int bits : kDepths) ExpectFound({version, (moduleSize + bits) % 4, moduleSize, bits});
    }
  }
}

TEST_F(OtherEncoders, TheDensestSymbolsAtTwoPixelsAModule) {
  for (int version = 36; version <= 40; ++version) {
    for (int level = 0; level < 4; ++level) ExpectFound({version, level, 2, kDepths[level + 1]});
  }
}

TEST_F(OtherEncoders, GreySymbolsDownToDarkA0) {
  for (const std::uint8_t dark : {std::uint8_t{0x40}, std::uint8_t{0x80}, std::uint8_t{0xA0}}) {
    for (int moduleSize = 1; moduleSize <= 8; ++moduleSize) {
      for (int bits : {8, 24, 32})
        ExpectFound({1 + 3 * moduleSize, moduleSize % 4, moduleSize, bits, dark});
    }
  }
}

}  // namespace
