// Pixels of every depth in memory: where each one lies, how it is packed and how it reads back.
#include <gtest/gtest.h>
#include <suite_testing/case_name.h>

#include <vector>

#include "../src/dib_format.h"
#include "../src/pixel_codec.h"

namespace {

using gdi::ReadPixel;
using gdi::WritePixel;

struct PixelCase {
  const char* name;
  int bitsPerPixel;
  int x;
  uint32_t written;
  std::vector<uint8_t> row;  // the row after writing into zeros
  uint32_t read;             // what reads back
};

const PixelCase kPixels[] = {
    {"Bits32AreBlueGreenRedZero", 32, 1, 0x123456, {0, 0, 0, 0, 0x56, 0x34, 0x12, 0}, 0x123456},
    {"Bits24AreBlueGreenRed", 24, 1, 0x123456, {0, 0, 0, 0x56, 0x34, 0x12}, 0x123456},
    // 5-5-5 in a little-endian word: 0xFF8040 keeps 31, 16, 8, which read back widened.
    {"Bits16AreFiveFiveFive", 16, 1, 0xFF8040, {0, 0, 0x08, 0x7E}, 0xFF8442},
    {"Bits16OfWhiteStayWhite", 16, 0, 0xFFFFFF, {0xFF, 0x7F}, 0xFFFFFF},
    {"Bits8AreAnIndex", 8, 2, 0x0000FF, {0, 0, 3}, 0x0000FF},  // 3-3-2: blue is 3
    // Two pixels a byte, the left one in the high half: red is VGA colour 9.
    {"Bits4LeftPixelIsTheHighHalf", 4, 2, 0xFF0000, {0, 0x90}, 0xFF0000},
    {"Bits4RightPixelIsTheLowHalf", 4, 3, 0x0000FF, {0, 0x0C}, 0x0000FF},
    {"Bits4NearestColour", 4, 0, 0xF01010, {0x90}, 0xFF0000},
    {"Bits1LeftPixelIsTheHighBit", 1, 9, 0xFFFFFF, {0, 0x40}, 0xFFFFFF},
};

class PixelCodec : public ::testing::TestWithParam<PixelCase> {};

TEST_P(PixelCodec, WritesWhereThePixelLiesAndReadsItBack) {
  const PixelCase& c = GetParam();
  const std::vector<RGBQUAD> colors = gdi::StandardColors(c.bitsPerPixel);
  std::vector<uint8_t> row(c.row.size(), 0);
  WritePixel(row.data(), c.x, c.bitsPerPixel, colors, c.written);
  EXPECT_EQ(row, c.row);
  EXPECT_EQ(ReadPixel(row.data(), c.x, c.bitsPerPixel, colors), c.read);
}

INSTANTIATE_TEST_SUITE_P(Table, PixelCodec, ::testing::ValuesIn(kPixels),
                         suite_testing::CaseName());

TEST(PixelCodec, APixelLeavesItsNeighboursInTheSameByteAlone) {
  const std::vector<RGBQUAD> vga = gdi::StandardColors(4);
  std::vector<uint8_t> row{0xFF};
  WritePixel(row.data(), 0, 4, vga, 0x000000);
  EXPECT_EQ(row[0], 0x0F);
  WritePixel(row.data(), 1, 4, vga, 0xFF0000);
  EXPECT_EQ(row[0], 0x09);
  const std::vector<RGBQUAD> mono = gdi::StandardColors(1);
  row = {0xFF};
  WritePixel(row.data(), 3, 1, mono, 0x000000);
  EXPECT_EQ(row[0], 0xEF);
  WritePixel(row.data(), 3, 1, mono, 0xFFFFFF);
  EXPECT_EQ(row[0], 0xFF);
}

TEST(PixelCodec, TheNearestColourIsTheFirstOfEquals) {
  const std::vector<RGBQUAD> colors{{0, 0, 0, 0}, {255, 255, 255, 0}, {0, 0, 0, 0}};
  EXPECT_EQ(gdi::NearestColor(colors, 0x101010), 0);
  EXPECT_EQ(gdi::NearestColor(colors, 0xF0F0F0), 1);
  EXPECT_EQ(gdi::NearestColor({}, 0x123456), 0);
}

}  // namespace
