/*
 * Checks how the device-independent bitmap calls move pixels between caller memory and bitmaps:
 * row order, row padding, colour tables, header filling and the arguments they refuse. Header
 * builds a plain BI_RGB header inside InfoWithColors, whose trailing 256-entry table gives
 * GetDIBits room to write colours past the header. A positive height means bottom-up rows and a
 * negative one top-down. Results are read back through MemoryCanvas pixels or the caller's buffer,
 * so every expected byte follows from the DIB layout: rows padded to a multiple of 4 bytes, and
 * 32-bit pixels stored as blue, green, red, unused.
 */
#include <gtest/gtest.h>
#include <suite_testing/case_name.h>
#include <wingdi.h>

#include <cstring>
#include <vector>

#include "canvas_fixture.h"

using namespace gdi_test;

namespace {

// A BITMAPINFO with room for a 256-entry colour table.
struct InfoWithColors {
  BITMAPINFOHEADER header;
  RGBQUAD colors[256];
  BITMAPINFO* Get() { return reinterpret_cast<BITMAPINFO*>(this); }
};

InfoWithColors Header(int width, int height, int bpp) {
  InfoWithColors info{};
  info.header = {
      sizeof(BITMAPINFOHEADER), width, height, 1, static_cast<WORD>(bpp), BI_RGB, 0, 0, 0, 0, 0};
  return info;
}

TEST(GetDIBits, OneBitRowsAreBottomUpPaddedWithBlackThenWhiteColourTable) {
  // 10 x 3, black only at (0, 0) (top-left) and (9, 2) (bottom-right).
  MemoryCanvas mono(10, 3, 1);
  mono.Fill(kWhite);
  SetPixel(mono.Dc(), 0, 0, kBlack);
  SetPixel(mono.Dc(), 9, 2, kBlack);
  InfoWithColors info = Header(10, 3, 1);
  // Ten 1-bit pixels need 2 bytes, padded to 4 a row, so 3 rows take 12; the 0xAA fill shows
  // whether the padding is overwritten with zero.
  std::vector<uint8_t> bits(4 * 3, 0xAA);
  ASSERT_EQ(GetDIBits(mono.Dc(), mono.Bitmap(), 0, 3, bits.data(), info.Get(), DIB_RGB_COLORS), 3);
  EXPECT_EQ(info.header.biSizeImage, 12u);
  const RGBQUAD black{0, 0, 0, 0}, white{255, 255, 255, 0};
  EXPECT_EQ(std::memcmp(&info.colors[0], &black, 4), 0);
  EXPECT_EQ(std::memcmp(&info.colors[1], &white, 4), 0);
  const std::vector<uint8_t> expected{
      0xFF, 0x80, 0x00, 0x00,  // bottom row: x 9 black (bit 6 of the second byte), padding zero
      0xFF, 0xC0, 0x00, 0x00,  // middle row: all white
      0x7F, 0xC0, 0x00, 0x00,  // top row: x 0 black
  };
  EXPECT_EQ(bits, expected);
}

TEST(GetDIBits, TopDownRequestGivesTheTopRowFirst) {
  MemoryCanvas canvas(2, 2);
  SetPixel(canvas.Dc(), 0, 0, kRed);
  SetPixel(canvas.Dc(), 1, 1, kBlue);
  // A negative height asks for top-down rows, so px[0] is (0, 0) and px[3] is (1, 1); red reads
  // 0x00FF0000 as a little-endian blue, green, red dword.
  InfoWithColors info = Header(2, -2, 32);
  uint32_t px[4] = {};
  ASSERT_EQ(GetDIBits(canvas.Dc(), canvas.Bitmap(), 0, 2, px, info.Get(), DIB_RGB_COLORS), 2);
  EXPECT_EQ(px[0], 0x00FF0000u);
  EXPECT_EQ(px[3], 0x000000FFu);
}

TEST(GetDIBits, WithoutBitsAndDepthZeroDescribesTheBitmap) {
  MemoryCanvas canvas(7, 5);
  InfoWithColors info = Header(0, 0, 0);
  // Zero depth with no bit buffer makes the call fill the header from the bitmap instead of
  // copying pixels; 7 x 4 bytes x 5 rows gives a size of 140.
  ASSERT_NE(GetDIBits(canvas.Dc(), canvas.Bitmap(), 0, 0, nullptr, info.Get(), DIB_RGB_COLORS), 0);
  EXPECT_EQ(info.header.biWidth, 7);
  EXPECT_EQ(info.header.biHeight, 5);
  EXPECT_EQ(info.header.biBitCount, 32);
  EXPECT_EQ(info.header.biSizeImage, 7u * 4 * 5);
}

TEST(GetDIBits, RejectsBadArguments) {
  MemoryCanvas canvas(2, 2);
  InfoWithColors info = Header(2, 2, 32);
  uint32_t px[4];
  EXPECT_EQ(GetDIBits(canvas.Dc(), nullptr, 0, 2, px, info.Get(), DIB_RGB_COLORS), 0);
  EXPECT_EQ(GetDIBits(canvas.Dc(), canvas.Bitmap(), 0, 2, px, info.Get(), DIB_PAL_COLORS), 0);
  // Seven bits a pixel is no DIB depth, so the call must fail, as the null bitmap and
  // palette-index requests above do.
  InfoWithColors odd = Header(2, 2, 7);
  EXPECT_EQ(GetDIBits(canvas.Dc(), canvas.Bitmap(), 0, 2, px, odd.Get(), DIB_RGB_COLORS), 0);
}

struct RowOrderCase {
  const char* name;
  int heightSign;
};

class SetDIBitsRowOrder : public ::testing::TestWithParam<RowOrderCase> {};

TEST_P(SetDIBitsRowOrder, StoredRowsLandOnTheRightPictureRows) {
  // 24 bits a pixel, 3 pixels a row: 9 bytes padded to 12.
  InfoWithColors info = Header(3, 2 * GetParam().heightSign, 24);
  std::vector<uint8_t> bits(24, 0);
  bits[0] = 0xFF;       // first stored row, pixel 0: blue
  // The second stored row starts at byte 12; pixel 2 starts 6 bytes into it and its red byte comes
  // third, giving 12 + 8.
  bits[12 + 8] = 0xFF;  // second stored row, pixel 2: red
  MemoryCanvas canvas(3, 2);
  ASSERT_EQ(SetDIBits(canvas.Dc(), canvas.Bitmap(), 0, 2, bits.data(), info.Get(), DIB_RGB_COLORS),
            2);
  // In a bottom-up DIB the first stored row is the picture's bottom row, y 1 of 2; a top-down DIB
  // keeps the stored order.
  bool bottomUp = GetParam().heightSign > 0;
  EXPECT_EQ(GetPixel(canvas.Dc(), 0, bottomUp ? 1 : 0), kBlue);
  EXPECT_EQ(GetPixel(canvas.Dc(), 2, bottomUp ? 0 : 1), kRed);
}

INSTANTIATE_TEST_SUITE_P(Table, SetDIBitsRowOrder,
                         ::testing::Values(RowOrderCase{"BottomUp", 1},
                                           RowOrderCase{"TopDown", -1}),
                         suite_testing::CaseName());

TEST(SetDIBits, UsesTheColourTableOfAnIndexedDib) {
  InfoWithColors info = Header(2, 1, 8);
  info.header.biClrUsed = 2;
  // RGBQUAD lists blue, green, red, so entry 0 is green and entry 1 red; the bytes 1, 0 therefore
  // give red and then green.
  info.colors[0] = {0, 255, 0, 0};
  info.colors[1] = {0, 0, 255, 0};
  uint8_t bits[4] = {1, 0, 0, 0};
  MemoryCanvas canvas(2, 1);
  ASSERT_EQ(SetDIBits(canvas.Dc(), canvas.Bitmap(), 0, 1, bits, info.Get(), DIB_RGB_COLORS), 1);
  EXPECT_EQ(GetPixel(canvas.Dc(), 0, 0), kRed);
  EXPECT_EQ(GetPixel(canvas.Dc(), 1, 0), kGreen);
}

TEST(CreateDIBSection, DrawingShowsInTheCallersBitsAndGetObjectDescribesThem) {
  InfoWithColors info = Header(3, 2, 32);
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(nullptr, info.Get(), DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(dib, nullptr);
  ASSERT_NE(bits, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, dib);
  SetPixel(dc, 1, 0, kRed);  // top row, stored last in a bottom-up DIB
  // Row y 0 is stored second, starting 3 pixels in, so x 1 is pixel 4; 32-bit rows of 3 pixels
  // need 12 bytes and no padding.
  EXPECT_EQ(static_cast<uint32_t*>(bits)[3 + 1] & 0xFFFFFF, 0xFF0000u);
  DIBSECTION ds{};
  ASSERT_EQ(GetObjectW(dib, sizeof ds, &ds), static_cast<int>(sizeof ds));
  EXPECT_EQ(ds.dsBm.bmBits, bits);
  EXPECT_EQ(ds.dsBmih.biHeight, 2);
  EXPECT_EQ(ds.dsBm.bmWidthBytes, 12);
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(dib);
}

TEST(CreateDIBSection, RejectsWhatItCannotHold) {
  InfoWithColors zero = Header(0, 2, 32);
  // 70000 squared times 4 bytes is about 19.6 billion, more than a 32-bit size can hold.
  InfoWithColors huge = Header(70000, 70000, 32);
  InfoWithColors rle = Header(2, 2, 8);
  rle.header.biCompression = BI_RLE8;
  // A non-null starting value shows that a failing call writes null back through the bits pointer.
  void* bits = reinterpret_cast<void*>(1);
  EXPECT_EQ(CreateDIBSection(nullptr, zero.Get(), DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
  EXPECT_EQ(bits, nullptr);
  EXPECT_EQ(CreateDIBSection(nullptr, huge.Get(), DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
  EXPECT_EQ(CreateDIBSection(nullptr, rle.Get(), DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
  EXPECT_EQ(CreateDIBSection(nullptr, nullptr, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
}

TEST(StretchDIBits, BottomUpSourceRectangleCountsFromTheBottom) {
  // 2 x 2 bottom-up: stored row 0 (the bottom) red red, row 1 (the top) blue blue.
  InfoWithColors info = Header(2, 2, 32);
  uint32_t px[4] = {0xFF0000, 0xFF0000, 0x0000FF, 0x0000FF};
  MemoryCanvas canvas(4, 2);
  // Source (0, 0) 2 x 1 is the bottom row; stretched to 4 x 2.
  ASSERT_EQ(
      StretchDIBits(canvas.Dc(), 0, 0, 4, 2, 0, 0, 2, 1, px, info.Get(), DIB_RGB_COLORS, SRCCOPY),
      2);
  // Source row 0 of a bottom-up DIB is the bottom stored row, the red one, so both destination
  // rows come out red.
  EXPECT_EQ(canvas.Map(kRed, 4, 2), (std::vector<std::string>{"####", "####"}));
}

TEST(CreateCompatibleBitmap, FollowsTheDepthOfTheBitmapInTheDc) {
  HDC fresh = CreateCompatibleDC(nullptr);
  HBITMAP mono = CreateCompatibleBitmap(fresh, 4, 4);
  BITMAP bm{};
  GetObjectW(mono, sizeof bm, &bm);
  EXPECT_EQ(bm.bmBitsPixel, 1) << "a fresh memory DC holds a 1-bit bitmap";
  MemoryCanvas color(2, 2);
  HBITMAP deep = CreateCompatibleBitmap(color.Dc(), 4, 4);
  GetObjectW(deep, sizeof bm, &bm);
  EXPECT_EQ(bm.bmBitsPixel, 32);
  EXPECT_EQ(bm.bmWidth, 4);
  DeleteObject(mono);
  DeleteObject(deep);
  DeleteDC(fresh);
}

// New bitmaps start black, small ones and ones as large as a screen, and again after a
// bitmap of the same size was drawn on and deleted.
TEST(CreateDIBSection, StartsBlack) {
  for (int round = 0; round < 2; ++round) {
    for (const int side : {3, 1200}) {
      InfoWithColors info = Header(side, side, 32);
      void* bits = nullptr;
      HBITMAP section = CreateDIBSection(nullptr, info.Get(), DIB_RGB_COLORS, &bits, nullptr, 0);
      ASSERT_NE(section, nullptr);
      const auto* bytes = static_cast<const uint8_t*>(bits);
      const size_t size = static_cast<size_t>(side) * static_cast<size_t>(side) * 4;
      size_t lit = 0;
      // Each pass counts every nonzero byte across all side x side x 4 bytes, which is 5,760,000
      // bytes for a side of 1200.
      for (size_t i = 0; i < size; ++i) lit += bytes[i] != 0;
      EXPECT_EQ(lit, 0u) << side;
      // Dirtying the memory before deletion makes the second round fail if a new section of the
      // same size reuses it without clearing it.
      std::memset(bits, 0xAB, size);
      DeleteObject(section);
    }
  }
}

}  // namespace
