// The library through its entry points, loaded as a program loads it: symbols of every
// version, level and mask at module sizes 1 to 8 and at offsets in larger pictures, raw
// data bytes, several symbols, the options, and the results of failures.
#include <gtest/gtest.h>
#include <machine/scoped_prefix.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "decoder_library.h"
#include "qrdecoder/qr_decoder.h"
#include "symbol_pictures.h"

namespace {

// The Windows path by which the library reaches PictureFile() on the prefix's drive C.
constexpr char kPicture[] = "c:\\pandrel\\bmp\\cap.bmp";

// Bytes that a decoder transcoding to UTF-8 would change: GBK, UTF-8 and Latin-1 mixed.
std::string Payload(size_t length) {
  const std::string pattern = "\xD6\xD0\xCE\xC4 QR \xE4\xB8\xAD \xA9\x01~";
  // The pattern repeats until it reaches length and is then cut, so short payloads are a prefix of
  // it and longer ones end partway through a repeat.
  std::string data;
  while (data.size() < length) data += pattern;
  return data.substr(0, length);
}

class Decoding : public testing::Test {
 protected:
  std::filesystem::path PictureFile() const {
    return prefix_.DriveC() / "pandrel" / "bmp" / "cap.bmp";
  }
  // Writes one symbol and decodes it; the symbol must come back whole.
  void ExpectRoundTrip(const Placement& placement, int width, int height, int bits = 24) {
    SCOPED_TRACE(testing::Message()
                 << "version " << placement.symbol.version << " level " << placement.symbol.level
                 << " mask " << placement.symbol.mask << " module " << placement.moduleSize
                 << " at " << placement.left << "," << placement.top << ", " << bits << " bits");
    // Each call rewrites the same file, so a round trip reads only its own symbol; both sequence
    // fields must read -1, as the symbol is a single byte segment outside any sequence.
    WriteSymbolPicture(PictureFile(), width, height, {placement}, bits);
    ASSERT_EQ(library_.Decode(kPicture), 1);
    const DecodedResult result = library_.Result(0);
    EXPECT_EQ(result.version, placement.symbol.version);
    EXPECT_EQ(result.level, placement.symbol.level);
    EXPECT_EQ(result.mask, placement.symbol.mask);
    EXPECT_EQ(result.data, placement.symbol.data);
    EXPECT_EQ(result.sequencePosition, -1);
    EXPECT_EQ(result.sequenceSize, -1);
  }
  static int SymbolPixels(const Placement& p) {
    // The side in modules plus a 4-module quiet zone on each side, in pixels: version 1 at module
    // size 3 gives (21 + 8) x 3 = 87.
    return (4 * p.symbol.version + 17 + 8) * p.moduleSize;
  }

  machine::ScopedPrefix prefix_;
  DecoderLibrary library_;
};

TEST_F(Decoding, EveryVersionAtModuleSizesOneToEightAndOffsets) {
  for (int version = 1; version <= 40; ++version) {
    Placement p;
    // Level, mask, payload, module size and offset all turn with the version: version 1 gets level
    // 1, mask 3, 9 bytes and 2-pixel modules at (10, 7), in a 79 x 70 picture.
    p.symbol = {version, version % 4, (version * 3) % 8,
                Payload(7 + 2 * static_cast<size_t>(version))};
    p.moduleSize = 1 + version % 8;
    p.left = 3 + (version * 7) % 23;
    p.top = 2 + (version * 5) % 17;
    const int side = SymbolPixels(p);
    ExpectRoundTrip(p, p.left + side + 11, p.top + side + 5);
  }
}

TEST_F(Decoding, EveryLevelAndMaskOfSmallAndLargeVersions) {
  // 96 round trips: every level and mask on versions 2, 7 and 22, the last two also holding
  // version information.
  for (int version : {2, 7, 22}) {
    for (int level = 0; level < 4; ++level) {
      for (int mask = 0; mask < 8; ++mask) {
        Placement p;
        p.symbol = {version, level, mask, Payload(9)};
        p.moduleSize = 2;
        p.left = 5;
        p.top = 9;
        const int side = SymbolPixels(p);
        ExpectRoundTrip(p, side + 20, side + 20);
      }
    }
  }
}

TEST_F(Decoding, EveryModuleSizeAndPictureDepth) {
  for (int size = 1; size <= 8; ++size) {
    // Depths 1 and 8 go through a palette and 32 through direct colour, each at every module size
    // from 1 to 8.
    for (int bits : {1, 8, 32}) {
      Placement p;
      p.symbol = {10, 2, 5, Payload(40)};
      p.moduleSize = size;
      p.left = 17;
      p.top = 4;
      const int side = SymbolPixels(p);
      ExpectRoundTrip(p, side + 40, side + 8, bits);
    }
  }
}

TEST_F(Decoding, TwoSymbolsComeInReadingOrderWhateverTheCountAsked) {
  Placement left{{3, 1, 2, "left"}, 3, 0, 40};
  Placement right{{5, 2, 6, "right"}, 3, 200, 10};
  Placement below{{1, 0, 0, "below"}, 3, 20, 200};
  WriteSymbolPicture(PictureFile(), 400, 330, {below, left, right});
  // Only one symbol is asked for, yet all three come back, ordered by their tops 10, 40 and 200
  // rather than by left edge or by the order written.
  library_.SetOptions(1);
  ASSERT_EQ(library_.Decode(kPicture), 3);
  EXPECT_EQ(library_.Result(0).data, "right");
  EXPECT_EQ(library_.Result(1).data, "left");
  EXPECT_EQ(library_.Result(2).data, "below");
  EXPECT_EQ(library_.Result(1).version, 3);
  EXPECT_EQ(library_.Result(2).mask, 0);
}

TEST_F(Decoding, AnIndexWithoutASymbolGivesNothing) {
  WriteSymbolPicture(PictureFile(), 100, 100, {{{1, 0, 0, "x"}, 2, 10, 10}});
  ASSERT_EQ(library_.Decode(kPicture), 1);
  // Indices before the first result and past the last all read as the empty result.
  for (int index : {-1, 1, 99}) {
    const DecodedResult r = library_.Result(index);
    EXPECT_EQ(r.version, 0);
    EXPECT_EQ(r.mask, -1);
    EXPECT_EQ(r.data, "");
    EXPECT_EQ(r.sequenceSize, -1);
  }
}

TEST_F(Decoding, TheBrightnessBorderAndTheMinimumModuleSize) {
  Placement p{{4, 1, 3, "grey"}, 2, 10, 10};
  WriteSymbolPicture(PictureFile(), 120, 120, {p}, 8);
  // Re-colour the dark modules light grey (index 200 of the grey ramp).
  std::fstream file(PictureFile(), std::ios::in | std::ios::out | std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(file)), {});
  // The 8-bit pixels start after the headers and the 256-entry palette, at 1078; each byte is a
  // palette index, and index 200 of the ramp is grey 200, between the borders 150 and 230 tried
  // below.
  const size_t pixels = 14 + 40 + 4 * 256;
  for (size_t i = pixels; i < bytes.size(); ++i) {
    if (bytes[i] == 0) bytes[i] = static_cast<char>(200);
  }
  file.seekp(0);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();

  // SetOptions takes symbol count, effect level, brightness border and minimum module size, in
  // that order.
  library_.SetOptions(1, 3, 150);
  EXPECT_EQ(library_.Decode(kPicture), 0) << "grey above the border reads as light";
  library_.SetOptions(1, 3, 230);
  ASSERT_EQ(library_.Decode(kPicture), 1);
  EXPECT_EQ(library_.Result(0).data, "grey");
  EXPECT_EQ(library_.Result(0).mask, 3);

  library_.SetOptions(1, 3, 230, 3);
  EXPECT_EQ(library_.Decode(kPicture), 0) << "modules of 2 pixels are below 3";
  library_.SetOptions(1, 3, 230, 2);
  EXPECT_EQ(library_.Decode(kPicture), 1);
}

TEST_F(Decoding, AQuickLookMissesWhatACarefulOneFinds) {
  // A symbol of one-pixel modules in a picture many times its size.
  Placement p{{1, 0, 0, "small"}, 1, 600, 300};
  // The symbol's 29 pixels sit with 600 pixels on each side and 300 above and below.
  WriteSymbolPicture(PictureFile(), 1229, 629, {p});
  library_.SetOptions(1, 0);
  EXPECT_EQ(library_.Decode(kPicture), 0);
  library_.SetOptions(1, 3);
  ASSERT_EQ(library_.Decode(kPicture), 1);
  EXPECT_EQ(library_.Result(0).data, "small");
}

TEST_F(Decoding, FailuresHaveTheirResults) {
  // No symbol in a good picture.
  WriteSymbolPicture(PictureFile(), 64, 64, {});
  EXPECT_EQ(library_.Decode(kPicture), QRDECODE_NO_SYMBOL);
  EXPECT_EQ(library_.Decode("c:\\pandrel\\bmp\\none.bmp"), QRDECODE_FILE_NOT_FOUND);
  EXPECT_EQ(library_.Result(0).data, "") << "a failed pass leaves no symbols";
  // A damaged file: a symbol's picture cut short.
  WriteSymbolPicture(PictureFile(), 100, 100, {{{1, 0, 0, "x"}, 2, 10, 10}});
  // Dropping the last 7 bytes cuts into the last pixel row, which must read as a damaged file.
  std::filesystem::resize_file(PictureFile(), std::filesystem::file_size(PictureFile()) - 7);
  EXPECT_EQ(library_.Decode(kPicture), QRDECODE_BAD_FORMAT);
}

}  // namespace
