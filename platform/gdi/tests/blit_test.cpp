/*
 * Tests blits between memory canvases. The cases cover BitBlt copying, clipping, overlap and bad
 * handles, and each named raster operation checked on one pixel against its bitwise formula. They
 * also cover conversions between 1-bit and colour bitmaps, StretchBlt scaling, shrink modes and
 * mirroring, and PatBlt, TransparentBlt and AlphaBlend. Each test draws with the call under test
 * and reads back through GetPixel or MemoryCanvas::Map, whose rows show '#' where a pixel has the
 * requested colour. Tests that select a brush or bitmap put the previous one back before deleting
 * what they created.
 */
#include <gtest/gtest.h>
#include <suite_testing/case_name.h>
#include <wingdi.h>

#include "canvas_fixture.h"

using namespace gdi_test;

namespace {

using Rows = std::vector<std::string>;

// Paints '#' cells of `rows` black on white into a canvas.
void Paint(MemoryCanvas& canvas, const Rows& rows) {
  // The white fill comes first, so every cell other than '#' stays white.
  canvas.Fill(kWhite);
  for (size_t y = 0; y < rows.size(); ++y)
    for (size_t x = 0; x < rows[y].size(); ++x)
      if (rows[y][x] == '#')
        SetPixel(canvas.Dc(), static_cast<int>(x), static_cast<int>(y), kBlack);
}

TEST(BitBlt, CopiesAnAreaToAnOffsetAndStopsAtTheEdge) {
  MemoryCanvas src(4, 4);
  MemoryCanvas dst(4, 4);
  src.Fill(kRed);
  dst.Fill(kWhite);
  // A 4x4 copy placed at (2,1) overhangs the 4x4 destination; only columns 2-3 of rows 1-3 are
  // written.
  ASSERT_TRUE(BitBlt(dst.Dc(), 2, 1, 4, 4, src.Dc(), 0, 0, SRCCOPY));
  EXPECT_EQ(dst.Map(kRed, 4, 4), (Rows{"....", "..##", "..##", "..##"}));
}

TEST(BitBlt, SourceOutsideItsBitmapLeavesTheDestination) {
  MemoryCanvas src(2, 2);
  MemoryCanvas dst(4, 1);
  src.Fill(kRed);
  dst.Fill(kWhite);
  // A source x of -1 maps destination columns 0 and 3 to source columns -1 and 2, both outside the
  // 2x2 source. Those columns stay white, and only columns 1 and 2 turn red.
  ASSERT_TRUE(BitBlt(dst.Dc(), 0, 0, 4, 1, src.Dc(), -1, 0, SRCCOPY));
  EXPECT_EQ(dst.Map(kRed, 4, 1), (Rows{".##."}));
}

struct RopCase {
  const char* name;
  DWORD rop;
  // Computes the expected colour; the caller masks it to 24 bits because ~ also sets the top byte.
  COLORREF (*expected)(COLORREF p, COLORREF s, COLORREF d);
};

class RasterOps : public ::testing::TestWithParam<RopCase> {};

TEST_P(RasterOps, CombinePatternSourceAndDestinationBitByBit) {
  // The three colours differ from one another in every channel, so each formula gives its own
  // result.
  const COLORREF p = RGB(0xF0, 0x33, 0x0F);
  const COLORREF s = RGB(0xCC, 0xAA, 0x55);
  const COLORREF d = RGB(0x96, 0x3C, 0xE1);
  MemoryCanvas src(1, 1);
  MemoryCanvas dst(1, 1);
  src.Fill(s);
  dst.Fill(d);
  HBRUSH brush = CreateSolidBrush(p);
  // The brush selected into the destination is the pattern P for the operations that use one.
  HGDIOBJ old = SelectObject(dst.Dc(), brush);
  ASSERT_TRUE(BitBlt(dst.Dc(), 0, 0, 1, 1, src.Dc(), 0, 0, GetParam().rop));
  EXPECT_EQ(GetPixel(dst.Dc(), 0, 0), GetParam().expected(p, s, d) & 0xFFFFFF);
  SelectObject(dst.Dc(), old);
  DeleteObject(brush);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RasterOps,
    ::testing::Values(
        RopCase{"SRCCOPY", SRCCOPY, [](COLORREF, COLORREF s, COLORREF) { return s; }},
        RopCase{"SRCPAINT", SRCPAINT, [](COLORREF, COLORREF s, COLORREF d) { return s | d; }},
        RopCase{"SRCAND", SRCAND, [](COLORREF, COLORREF s, COLORREF d) { return s & d; }},
        RopCase{"SRCINVERT", SRCINVERT, [](COLORREF, COLORREF s, COLORREF d) { return s ^ d; }},
        RopCase{"SRCERASE", SRCERASE, [](COLORREF, COLORREF s, COLORREF d) { return s & ~d; }},
        RopCase{"NOTSRCCOPY", NOTSRCCOPY, [](COLORREF, COLORREF s, COLORREF) { return ~s; }},
        RopCase{"NOTSRCERASE", NOTSRCERASE,
                [](COLORREF, COLORREF s, COLORREF d) { return ~(s | d); }},
        RopCase{"MERGECOPY", MERGECOPY, [](COLORREF p, COLORREF s, COLORREF) { return p & s; }},
        RopCase{"MERGEPAINT", MERGEPAINT, [](COLORREF, COLORREF s, COLORREF d) { return ~s | d; }},
        RopCase{"PATCOPY", PATCOPY, [](COLORREF p, COLORREF, COLORREF) { return p; }},
        RopCase{"PATPAINT", PATPAINT,
                [](COLORREF p, COLORREF s, COLORREF d) { return p | ~s | d; }},
        RopCase{"PATINVERT", PATINVERT, [](COLORREF p, COLORREF, COLORREF d) { return p ^ d; }},
        RopCase{"DSTINVERT", DSTINVERT, [](COLORREF, COLORREF, COLORREF d) { return ~d; }},
        RopCase{"BLACKNESS", BLACKNESS, [](COLORREF, COLORREF, COLORREF) { return COLORREF{0}; }},
        RopCase{"WHITENESS", WHITENESS,
                [](COLORREF, COLORREF, COLORREF) { return COLORREF{0xFFFFFF}; }}),
    suite_testing::CaseName());

TEST(MonochromeBlit, BlackAndWhiteBecomeTheDestinationTextAndBackgroundColours) {
  MemoryCanvas mono(2, 1, 1);
  MemoryCanvas color(2, 1);
  mono.Fill(kWhite);
  SetPixel(mono.Dc(), 0, 0, kBlack);
  SetTextColor(color.Dc(), kRed);
  SetBkColor(color.Dc(), kBlue);
  // Copying 1-bit into colour turns black into the destination's text colour and white into its
  // background colour: pixel 0 becomes red and pixel 1 blue.
  ASSERT_TRUE(BitBlt(color.Dc(), 0, 0, 2, 1, mono.Dc(), 0, 0, SRCCOPY));
  EXPECT_EQ(GetPixel(color.Dc(), 0, 0), kRed);
  EXPECT_EQ(GetPixel(color.Dc(), 1, 0), kBlue);
}

TEST(MonochromeBlit, IntoMonochromeTheSourceBackgroundColourBecomesWhiteAndTheRestBlack) {
  MemoryCanvas color(3, 1);
  MemoryCanvas mono(3, 1, 1);
  SetPixel(color.Dc(), 0, 0, kGreen);
  SetPixel(color.Dc(), 1, 0, kWhite);
  SetPixel(color.Dc(), 2, 0, RGB(250, 250, 250));
  SetBkColor(color.Dc(), kGreen);
  // Copying colour into 1-bit makes only pixels equal to the source's background colour white.
  // Green matches; white and the near-white RGB(250,250,250) do not, so they turn black.
  ASSERT_TRUE(BitBlt(mono.Dc(), 0, 0, 3, 1, color.Dc(), 0, 0, SRCCOPY));
  EXPECT_EQ(mono.Map(kWhite, 3, 1), (Rows{"#.."}));
}

TEST(MonochromeBlit, SetPixelOnAOneBitBitmapKeepsTheNearestOfBlackAndWhite) {
  MemoryCanvas mono(2, 1, 1);
  // SetPixel returns the colour actually stored: grey 200 becomes white and grey 60 becomes black.
  EXPECT_EQ(SetPixel(mono.Dc(), 0, 0, RGB(200, 200, 200)), kWhite);
  EXPECT_EQ(SetPixel(mono.Dc(), 1, 0, RGB(60, 60, 60)), kBlack);
}

class WholeFactorStretch : public ::testing::TestWithParam<int> {};

TEST_P(WholeFactorStretch, EveryOneBitPixelBecomesASquareOfTheFactor) {
  // Each source pixel must become a k-by-k block. With k = 2, row "#..#" becomes "##....##" on two
  // rows.
  const int k = GetParam();
  const Rows symbol{"#..#", ".##.", "#.#."};
  MemoryCanvas src(4, 3, 1);
  Paint(src, symbol);
  MemoryCanvas dst(4 * k, 3 * k, 1);
  ASSERT_TRUE(StretchBlt(dst.Dc(), 0, 0, 4 * k, 3 * k, src.Dc(), 0, 0, 4, 3, SRCCOPY));
  Rows expected;
  for (const std::string& row : symbol) {
    std::string wide;
    for (char c : row) wide += std::string(k, c);
    for (int i = 0; i < k; ++i) expected.push_back(wide);
  }
  EXPECT_EQ(dst.Map(kBlack, 4 * k, 3 * k), expected);
}

INSTANTIATE_TEST_SUITE_P(Factors, WholeFactorStretch, ::testing::Values(1, 2, 3, 4, 7),
                         ::testing::PrintToStringParamName());

struct ShrinkCase {
  const char* name;
  int mode;
  Rows expected;
};

class ShrinkModes : public ::testing::TestWithParam<ShrinkCase> {};

TEST_P(ShrinkModes, CombineThePixelsThatFallTogether) {
  MemoryCanvas src(4, 1, 1);
  Paint(src, {"#..."});  // the first pair mixes black and white, the second is white
  MemoryCanvas dst(2, 1, 1);
  SetStretchBltMode(dst.Dc(), GetParam().mode);
  // Four pixels shrink to two, so pixels 0-1 and 2-3 fall together.
  ASSERT_TRUE(StretchBlt(dst.Dc(), 0, 0, 2, 1, src.Dc(), 0, 0, 4, 1, SRCCOPY));
  EXPECT_EQ(dst.Map(kBlack, 2, 1), GetParam().expected);
}

// BLACKONWHITE keeps black where the pair mixes, and WHITEONBLACK keeps white. With COLORONCOLOR,
// the test expects the black pixel of the first pair to survive.
INSTANTIATE_TEST_SUITE_P(Table, ShrinkModes,
                         ::testing::Values(ShrinkCase{"BlackOnWhite", BLACKONWHITE, {"#."}},
                                           ShrinkCase{"WhiteOnBlack", WHITEONBLACK, {".."}},
                                           ShrinkCase{"ColorOnColor", COLORONCOLOR, {"#."}}),
                         suite_testing::CaseName());

TEST(StretchBlt, ANegativeWidthMirrors) {
  MemoryCanvas src(3, 1);
  MemoryCanvas dst(3, 1);
  SetPixel(src.Dc(), 0, 0, kRed);
  SetPixel(src.Dc(), 1, 0, kGreen);
  SetPixel(src.Dc(), 2, 0, kBlue);
  // Destination x 2 with width -3 covers columns 0-2 running right to left, so source column 0
  // lands at x 2.
  ASSERT_TRUE(StretchBlt(dst.Dc(), 2, 0, -3, 1, src.Dc(), 0, 0, 3, 1, SRCCOPY));
  EXPECT_EQ(GetPixel(dst.Dc(), 0, 0), kBlue);
  EXPECT_EQ(GetPixel(dst.Dc(), 1, 0), kGreen);
  EXPECT_EQ(GetPixel(dst.Dc(), 2, 0), kRed);
}

TEST(BitBlt, OverlappingCopyWithinOneBitmapReadsThePixelsFromBefore) {
  MemoryCanvas canvas(4, 1);
  const COLORREF colors[4] = {kRed, kGreen, kBlue, kWhite};
  for (int x = 0; x < 4; ++x) SetPixel(canvas.Dc(), x, 0, colors[x]);
  // The areas overlap, and the result must match a copy from a snapshot: x 1-3 get red, green and
  // blue, rather than red spreading along the row.
  ASSERT_TRUE(BitBlt(canvas.Dc(), 1, 0, 3, 1, canvas.Dc(), 0, 0, SRCCOPY));
  EXPECT_EQ(GetPixel(canvas.Dc(), 0, 0), kRed);
  EXPECT_EQ(GetPixel(canvas.Dc(), 1, 0), kRed);
  EXPECT_EQ(GetPixel(canvas.Dc(), 2, 0), kGreen);
  EXPECT_EQ(GetPixel(canvas.Dc(), 3, 0), kBlue);
}

TEST(BitBlt, DrawsOnlyInsideTheClipRegion) {
  MemoryCanvas src(6, 4);
  MemoryCanvas dst(6, 4);
  src.Fill(kRed);
  dst.Fill(kWhite);
  HRGN outer = CreateRectRgn(0, 0, 6, 4);
  HRGN hole = CreateRectRgn(2, 1, 4, 3);
  CombineRgn(outer, outer, hole, RGN_DIFF);
  // Cutting the hole out leaves a region of several rectangles; the 2x2 hole at (2,1) must stay
  // white.
  EXPECT_EQ(SelectClipRgn(dst.Dc(), outer), COMPLEXREGION);
  ASSERT_TRUE(BitBlt(dst.Dc(), 0, 0, 6, 4, src.Dc(), 0, 0, SRCCOPY));
  EXPECT_EQ(dst.Map(kRed, 6, 4), (Rows{"######", "##..##", "##..##", "######"}));
  DeleteObject(outer);
  DeleteObject(hole);
}

TEST(BitBlt, UnknownHandlesFail) {
  MemoryCanvas dst(1, 1);
  // 0x1234 is a handle that was never issued, so the call fails whichever side it is on.
  EXPECT_FALSE(BitBlt(dst.Dc(), 0, 0, 1, 1, reinterpret_cast<HDC>(0x1234), 0, 0, SRCCOPY));
  EXPECT_FALSE(BitBlt(reinterpret_cast<HDC>(0x1234), 0, 0, 1, 1, dst.Dc(), 0, 0, SRCCOPY));
}

TEST(PatBlt, InvertsWithThePatternAndFillsWithWhiteness) {
  MemoryCanvas canvas(3, 1);
  canvas.Fill(kRed);
  HGDIOBJ old = SelectObject(canvas.Dc(), GetStockObject(WHITE_BRUSH));
  // PATINVERT with a white brush XORs red to cyan, and WHITENESS needs no brush. SRCCOPY fails
  // because PatBlt has no source to read.
  ASSERT_TRUE(PatBlt(canvas.Dc(), 0, 0, 1, 1, PATINVERT));
  ASSERT_TRUE(PatBlt(canvas.Dc(), 1, 0, 1, 1, WHITENESS));
  EXPECT_EQ(GetPixel(canvas.Dc(), 0, 0), RGB(0, 255, 255));
  EXPECT_EQ(GetPixel(canvas.Dc(), 1, 0), kWhite);
  EXPECT_EQ(GetPixel(canvas.Dc(), 2, 0), kRed);
  EXPECT_FALSE(PatBlt(canvas.Dc(), 0, 0, 1, 1, SRCCOPY));
  SelectObject(canvas.Dc(), old);
}

TEST(TransparentBlt, SkipsTheKeyColour) {
  MemoryCanvas src(2, 1);
  MemoryCanvas dst(2, 1);
  SetPixel(src.Dc(), 0, 0, kGreen);
  SetPixel(src.Dc(), 1, 0, kRed);
  dst.Fill(kWhite);
  // Source pixels equal to the key colour are skipped, so x 0 keeps the destination's white.
  ASSERT_TRUE(TransparentBlt(dst.Dc(), 0, 0, 2, 1, src.Dc(), 0, 0, 2, 1, kGreen));
  EXPECT_EQ(GetPixel(dst.Dc(), 0, 0), kWhite);
  EXPECT_EQ(GetPixel(dst.Dc(), 1, 0), kRed);
}

TEST(AlphaBlend, MixesPremultipliedSourceOverTheDestination) {
  BITMAPINFO info{};
  // A 32-bit DIB section whose pixel words the test writes directly; the negative height makes it
  // top-down.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), 3, -1, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(dib, nullptr);
  auto* px = static_cast<uint32_t*>(bits);
  px[0] = 0xFFFF0000;  // opaque red
  px[1] = 0x00000000;  // fully transparent
  px[2] = 0x80000080;  // half-covered blue, premultiplied
  HDC src = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(src, dib);
  MemoryCanvas dst(3, 1);
  dst.Fill(kWhite);
  // With constant alpha 255 and AC_SRC_ALPHA, each pixel's own premultiplied alpha decides, giving
  // src + dst * (255 - a) / 255. For px[2], a = 128: red and green give 255 * 127 / 255 = 127, and
  // blue gives 128 + 127 = 255.
  BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  ASSERT_TRUE(AlphaBlend(dst.Dc(), 0, 0, 3, 1, src, 0, 0, 3, 1, blend));
  EXPECT_EQ(GetPixel(dst.Dc(), 0, 0), kRed);
  EXPECT_EQ(GetPixel(dst.Dc(), 1, 0), kWhite);
  EXPECT_EQ(GetPixel(dst.Dc(), 2, 0), RGB(127, 127, 255));
  // Source x 1 with width 3 runs one column past the 3-pixel bitmap, and AlphaBlend must fail
  // here, whereas BitBlt clips.
  EXPECT_FALSE(AlphaBlend(dst.Dc(), 0, 0, 3, 1, src, 1, 0, 3, 1, blend))
      << "source beyond its bitmap";
  SelectObject(src, old);
  DeleteDC(src);
  DeleteObject(dib);
}

}  // namespace
