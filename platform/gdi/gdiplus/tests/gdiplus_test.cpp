/*
 * Tests of the GDI+ layer through its public classes: startup checks, decoding PNG and BMP bytes
 * from streams and Windows paths, and DrawImage onto MemoryCanvas DCs. The drawing tests cover
 * alpha blending, source rectangles, nine-grid pieces, offsets, clipping, interpolation and error
 * statuses, plus GetHBITMAP. Each GdiplusTest owns a GdiplusSession for its whole length and fails
 * at once if startup fails. Expected colours are written as 0xAARRGGBB for picture input and
 * compared with COLORREF values read back through GetPixel.
 */
#include <gdiplus.h>
#include <gtest/gtest.h>
#include <suite_testing/case_name.h>

#include <machine/scoped_prefix.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "../../tests/canvas_fixture.h"
#include "../../tests/bitmap_files.h"
#include "picture_fixture.h"

using namespace Gdiplus;
using namespace gdiplus_test;
using gdi_test::MemoryCanvas;

namespace {

// Opaque picture colours in 0xAARRGGBB order, the order MakePng takes.
constexpr uint32_t kOpaqueRed = 0xFFFF0000;
constexpr uint32_t kOpaqueGreen = 0xFF00FF00;
constexpr uint32_t kOpaqueBlue = 0xFF0000FF;

class GdiplusTest : public ::testing::Test {
 protected:
  // An ASSERT in SetUp stops the test body from running when GDI+ could not be started.
  void SetUp() override { ASSERT_EQ(session_.Status(), Ok); }
  GdiplusSession session_;
};

// A plain TEST without a session, so loading must fail. Neither failing startup call raises the
// start count, so no shutdown is owed.
TEST(GdiplusStartup, IsNeededBeforeAnyPictureAndChecksItsInput) {
  GpImage* image = nullptr;
  // The stream is created with one reference, which this test drops with Release after the call.
  auto* stream = new MemoryStream(MakePng(1, 1, {kOpaqueRed}));
  EXPECT_EQ(DllExports::GdipLoadImageFromStream(stream, &image), GdiplusNotInitialized);
  stream->Release();
  ULONG_PTR token = 0;
  EXPECT_EQ(GdiplusStartup(&token, nullptr, nullptr), InvalidParameter);
  GdiplusStartupInput future;
  future.GdiplusVersion = 9;
  EXPECT_EQ(GdiplusStartup(&token, &future, nullptr), UnsupportedGdiplusVersion);
}

TEST_F(GdiplusTest, PngKeepsItsSizeAndAlpha) {
  std::unique_ptr<Image> image(LoadImage(MakePng(2, 1, {kOpaqueRed, 0x80FFFFFF})));
  ASSERT_EQ(image->GetLastStatus(), Ok);
  EXPECT_EQ(image->GetWidth(), 2u);
  EXPECT_EQ(image->GetHeight(), 1u);
  // A Bitmap is used because GetPixel is a Bitmap call. The pixel comes back as alpha 0x80 with
  // full red, so Color values are read unpremultiplied.
  auto* stream = new MemoryStream(MakePng(2, 1, {kOpaqueRed, 0x80FFFFFF}));
  Bitmap bitmap(stream);
  stream->Release();
  Color c;
  ASSERT_EQ(bitmap.GetPixel(1, 0, &c), Ok);
  EXPECT_EQ(c.GetA(), 0x80);
  EXPECT_EQ(c.GetR(), 0xFF);
}

TEST_F(GdiplusTest, FilesAreFoundByTheirWindowsPath) {
  // The files are created in lower case under the prefix's C: drive, then opened through a
  // mixed-case backslash path, so the lookup ignores case.
  machine::ScopedPrefix prefix;
  std::filesystem::create_directories(prefix.DriveC() / "pandrel" / "bmp");
  std::vector<uint8_t> bmp = MakeBmp24(3, 2, std::vector<uint32_t>(6, 0x00FF00));
  std::ofstream(prefix.DriveC() / "pandrel" / "bmp" / "cap1.bmp", std::ios::binary)
      .write(reinterpret_cast<const char*>(bmp.data()), static_cast<std::streamsize>(bmp.size()));
  Image image(u"C:\\Pandrel\\BMP\\cap1.BMP");
  ASSERT_EQ(image.GetLastStatus(), Ok);
  EXPECT_EQ(image.GetWidth(), 3u);
  // A file that is not there reports FileNotFound specifically.
  Image missing(u"c:\\pandrel\\none.png");
  EXPECT_EQ(missing.GetLastStatus(), FileNotFound);
}

// The same bitmap files LoadImage reads, with the same pixels: GDI+ and GDI agree.
TEST_F(GdiplusTest, BitmapFilesGiveThePixelsGdiGives) {
  // A case with width 0 is one that must fail to decode; every other case must succeed with
  // exactly its width, height and pixels.
  for (const auto& c : gdi_test::BitmapFileCases()) {
    SCOPED_TRACE(c.name);
    auto* stream = new MemoryStream(c.bytes);
    Bitmap bitmap(stream);
    stream->Release();
    // The two booleans must agree: success exactly when the case has a width.
    ASSERT_EQ(bitmap.GetLastStatus() == Ok, c.width != 0);
    if (c.width == 0) continue;
    ASSERT_EQ(bitmap.GetWidth(), static_cast<UINT>(c.width));
    ASSERT_EQ(bitmap.GetHeight(), static_cast<UINT>(c.height));
    std::vector<uint32_t> rgb;
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        Color colour;
        ASSERT_EQ(bitmap.GetPixel(x, y, &colour), Ok);
        EXPECT_EQ(colour.GetA(), 0xFF);  // a bitmap file's fourth byte is never alpha
        // The alpha byte is masked off so the value matches the 0x00RRGGBB pixels of the case.
        rgb.push_back(colour.GetValue() & 0xFFFFFF);
      }
    }
    EXPECT_EQ(rgb, c.rgb);
  }
}

TEST_F(GdiplusTest, BmpRowsComeOutTopDown) {
  // MakeBmp24 stores these rows bottom-up in the file, so reading red at (0, 0) and 0x123456 at
  // (1, 1) proves the rows were turned back top-down.
  auto* stream = new MemoryStream(MakeBmp24(2, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0x123456}));
  Bitmap bitmap(stream);
  stream->Release();
  ASSERT_EQ(bitmap.GetLastStatus(), Ok);
  Color c;
  bitmap.GetPixel(0, 0, &c);
  EXPECT_EQ(c.GetValue(), kOpaqueRed);
  bitmap.GetPixel(1, 1, &c);
  EXPECT_EQ(c.GetValue(), 0xFF123456u);
}

struct BadPicture {
  const char* name;
  std::vector<uint8_t> bytes;
};

class UndecodablePictures : public GdiplusTest, public ::testing::WithParamInterface<BadPicture> {};

TEST_P(UndecodablePictures, AreObjectsWithAFailedStatusThatDrawNothing) {
  // Every bad input still yields an Image object: its status is not Ok, its width is 0, DrawImage
  // refuses it and the white canvas stays untouched.
  std::unique_ptr<Image> image(LoadImage(GetParam().bytes));
  EXPECT_NE(image->GetLastStatus(), Ok);
  EXPECT_EQ(image->GetWidth(), 0u);
  MemoryCanvas canvas(4, 4);
  canvas.Fill(gdi_test::kWhite);
  Graphics g(canvas.Dc());
  EXPECT_NE(g.DrawImage(image.get(), Rect(0, 0, 4, 4), 0, 0, 4, 4, UnitPixel), Ok);
  // As these expectations use it, Map gives one string per row, with '#' where the pixel equals
  // the colour and '.' elsewhere.
  EXPECT_EQ(canvas.Map(gdi_test::kWhite, 4, 4), (std::vector<std::string>(4, "####")));
}

// Keeps only the first `keep` bytes. For the 8 x 8 BMP below, rows are 24 bytes and the pixels
// start at 54, so 70 bytes leave 16 of its 192 pixel bytes.
std::vector<uint8_t> Truncated(std::vector<uint8_t> bytes, size_t keep) {
  bytes.resize(keep);
  return bytes;
}

// Bytes 18 to 21 hold biWidth (MakeBmp24 writes the width there, little-endian), so the width
// becomes 0x7FFFFFFF while the file still holds one 4-byte pixel row.
std::vector<uint8_t> WithHugeWidth() {
  std::vector<uint8_t> bmp = MakeBmp24(1, 1, {0});
  bmp[18] = 0xFF;
  bmp[19] = 0xFF;
  bmp[20] = 0xFF;
  bmp[21] = 0x7F;
  return bmp;
}

INSTANTIATE_TEST_SUITE_P(
    Table, UndecodablePictures,
    ::testing::Values(
        BadPicture{"Empty", {}}, BadPicture{"Text", {'h', 'e', 'l', 'l', 'o'}},
        BadPicture{"TruncatedPng",
                   Truncated(MakePng(8, 8, std::vector<uint32_t>(64, kOpaqueRed)), 40)},
        BadPicture{"TruncatedBmp", Truncated(MakeBmp24(8, 8, std::vector<uint32_t>(64, 0)), 70)},
        BadPicture{"HugeBmp", WithHugeWidth()}),
    suite_testing::CaseName());

TEST_F(GdiplusTest, DrawImageBlendsAlphaOverTheDc) {
  // The image goes at x = 1, so canvas pixel 0 stays white. The 0x80 black blends as 255 * (255 -
  // 128) / 255 = 127 per channel over white.
  std::unique_ptr<Image> image(LoadImage(MakePng(3, 1, {kOpaqueRed, 0x00000000, 0x80000000})));
  MemoryCanvas canvas(5, 1);
  canvas.Fill(gdi_test::kWhite);
  Graphics g(canvas.Dc());
  ASSERT_EQ(g.DrawImage(image.get(), 1, 0), Ok);
  EXPECT_EQ(GetPixel(canvas.Dc(), 0, 0), gdi_test::kWhite);
  EXPECT_EQ(GetPixel(canvas.Dc(), 1, 0), gdi_test::kRed);
  EXPECT_EQ(GetPixel(canvas.Dc(), 2, 0), gdi_test::kWhite) << "transparent";
  EXPECT_EQ(GetPixel(canvas.Dc(), 3, 0), RGB(127, 127, 127)) << "half black over white";
}

class StripFrames : public GdiplusTest, public ::testing::WithParamInterface<int> {};

TEST_P(StripFrames, ASourceRectanglePicksOneFrameOutOfAStrip) {
  // Four frames of 3 x 2 side by side: red, green, blue, white.
  const uint32_t colors[4] = {kOpaqueRed, kOpaqueGreen, kOpaqueBlue, 0xFFFFFFFF};
  // A 12 x 2 strip in which frame k covers columns 3k to 3k + 2.
  std::vector<uint32_t> strip;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 12; ++x) strip.push_back(colors[x / 3]);
  std::unique_ptr<Image> image(LoadImage(MakePng(12, 2, strip)));
  MemoryCanvas canvas(5, 4);
  canvas.Fill(gdi_test::kBlack);
  Graphics g(canvas.Dc());
  const int frame = GetParam();
  // Source and destination are both 3 x 2, so the frame must copy exactly and with nothing from
  // its neighbours, even under the default bilinear mode.
  ASSERT_EQ(g.DrawImage(image.get(), Rect(1, 1, 3, 2), frame * 3, 0, 3, 2, UnitPixel), Ok);
  // Turns the frame's 0xAARRGGBB colour into a COLORREF for Map.
  COLORREF expected =
      RGB((colors[frame] >> 16) & 0xFF, (colors[frame] >> 8) & 0xFF, colors[frame] & 0xFF);
  EXPECT_EQ(canvas.Map(expected, 5, 4),
            (std::vector<std::string>{".....", ".###.", ".###.", "....."}));
}

INSTANTIATE_TEST_SUITE_P(Frames, StripFrames, ::testing::Values(0, 1, 2, 3),
                         ::testing::PrintToStringParamName());

// The nine-grid of a skinned window: corners keep their size, edges stretch along, the
// centre both ways. Each of the nine pieces of a 9 x 9 picture has its own colour.
TEST_F(GdiplusTest, NineGridFromNineDrawImageCallsHasExactPieces) {
  // The picture splits into columns of 2, 4 and 3 and rows of 3, 2 and 4.
  const int x = 2, y = 3, cx = 4, cy = 2;  // centre rectangle of the picture
  const int pw = 9, ph = 9;
  const int r = pw - x - cx, b = ph - y - cy;  // right width 3, bottom height 4
  // Numbers the nine pieces row by row, 0 to 8, from a picture pixel's position.
  auto piece = [&](int px, int py) {
    int col = px < x ? 0 : px < x + cx ? 1 : 2;
    int row = py < y ? 0 : py < y + cy ? 1 : 2;
    return row * 3 + col;
  };
  // Only the red channel differs, so each canvas pixel can be checked as RGB(red, 0, 0).
  const uint32_t palette[9] = {0xFF100000, 0xFF200000, 0xFF300000, 0xFF400000, 0xFF500000,
                               0xFF600000, 0xFF700000, 0xFF800000, 0xFF900000};
  std::vector<uint32_t> pixels;
  for (int py = 0; py < ph; ++py)
    for (int px = 0; px < pw; ++px) pixels.push_back(palette[piece(px, py)]);
  std::unique_ptr<Image> image(LoadImage(MakePng(pw, ph, pixels)));

  const int w = 23, h = 17;
  // The stretched centre is 23 - 2 - 3 = 18 wide and 17 - 3 - 4 = 10 high.
  const int sw = w - x - r, sh = h - y - b;
  MemoryCanvas canvas(w, h);
  canvas.Fill(gdi_test::kWhite);
  Graphics g(canvas.Dc());
  // Each entry is {start, length}. The right column starts at 9 - 3 = 6 in the picture and at 23 -
  // 3 = 20 on the canvas.
  const int srcCols[3][2] = {{0, x}, {x, cx}, {pw - r, r}};
  const int dstCols[3][2] = {{0, x}, {x, sw}, {w - r, r}};
  const int srcRows[3][2] = {{0, y}, {y, cy}, {ph - b, b}};
  const int dstRows[3][2] = {{0, y}, {y, sh}, {h - b, b}};
  for (int row = 0; row < 3; ++row)
    for (int c = 0; c < 3; ++c)
      ASSERT_EQ(
          g.DrawImage(image.get(),
                      Rect(dstCols[c][0], dstRows[row][0], dstCols[c][1], dstRows[row][1]),
                      srcCols[c][0], srcRows[row][0], srcCols[c][1], srcRows[row][1], UnitPixel),
          Ok);

  // Every canvas pixel must carry exactly its piece's colour, so any bilinear bleed across a piece
  // border fails here.
  for (int dy = 0; dy < h; ++dy) {
    for (int dx = 0; dx < w; ++dx) {
      int col = dx < x ? 0 : dx < w - r ? 1 : 2;
      int row = dy < y ? 0 : dy < h - b ? 1 : 2;
      uint32_t want = palette[row * 3 + col];
      ASSERT_EQ(GetPixel(canvas.Dc(), dx, dy), RGB((want >> 16) & 0xFF, 0, 0)) << dx << "," << dy;
    }
  }
}

TEST_F(GdiplusTest, IntegerRectangleMayStartOutsideTheDc) {
  // A page at (2, 240) of a 500 x 400 window shows the window picture's part under it.
  std::vector<uint32_t> pixels(10 * 10, kOpaqueBlue);
  for (int x = 0; x < 10; ++x) pixels[6 * 10 + x] = kOpaqueRed;  // row 6 red
  std::unique_ptr<Image> image(LoadImage(MakePng(10, 10, pixels)));
  MemoryCanvas canvas(4, 3);
  canvas.Fill(gdi_test::kWhite);
  Graphics g(canvas.Dc());
  // At 1:1 scale the picture's top-left corner lands at (-2, -6). Canvas row 0 therefore shows red
  // picture row 6, and rows 1 and 2 show blue rows 7 and 8.
  ASSERT_EQ(g.DrawImage(image.get(), Rect(-2, -6, 10, 10)), Ok);
  EXPECT_EQ(canvas.Map(gdi_test::kRed, 4, 3), (std::vector<std::string>{"####", "....", "...."}));
  EXPECT_EQ(GetPixel(canvas.Dc(), 3, 2), gdi_test::kBlue);
}

TEST_F(GdiplusTest, DrawingStaysInsideTheDcClip) {
  std::unique_ptr<Image> image(LoadImage(MakePng(1, 1, {kOpaqueRed})));
  MemoryCanvas canvas(4, 1);
  canvas.Fill(gdi_test::kWhite);
  // The right edge is exclusive, so only columns 1 and 2 stay drawable, giving ".##.".
  IntersectClipRect(canvas.Dc(), 1, 0, 3, 1);
  Graphics g(canvas.Dc());
  ASSERT_EQ(g.DrawImage(image.get(), 0, 0, 4, 1), Ok);
  EXPECT_EQ(canvas.Map(gdi_test::kRed, 4, 1), (std::vector<std::string>{".##."}));
}

TEST_F(GdiplusTest, NearestNeighbourDoublesPixelsAndBilinearBlendsBetweenThem) {
  std::unique_ptr<Image> image(LoadImage(MakePng(2, 1, {0xFF000000, 0xFFFFFFFF})));
  MemoryCanvas nearest(4, 1);
  MemoryCanvas smooth(8, 1);
  Graphics gn(nearest.Dc());
  // From 2 to 4 pixels each source pixel covers two destination pixels.
  ASSERT_EQ(gn.SetInterpolationMode(InterpolationModeNearestNeighbor), Ok);
  gn.DrawImage(image.get(), 0, 0, 4, 1);
  EXPECT_EQ(nearest.Map(gdi_test::kBlack, 4, 1), (std::vector<std::string>{"##.."}));
  Graphics gs(smooth.Dc());
  EXPECT_EQ(gs.GetInterpolationMode(), InterpolationModeBilinear);
  // At scale 4 a destination centre maps to (x + 0.5) / 4 - 0.5. Pixel 0 maps to -0.375 and clamps
  // to black, and pixel 7 maps to 1.375 and clamps to white. Pixels 3 and 4 map to 0.375 and 0.625
  // and blend.
  gs.DrawImage(image.get(), 0, 0, 8, 1);
  EXPECT_EQ(GetPixel(smooth.Dc(), 0, 0), gdi_test::kBlack) << "edges clamp to the edge pixel";
  EXPECT_EQ(GetPixel(smooth.Dc(), 7, 0), gdi_test::kWhite);
  int previous = -1;
  for (int x = 0; x < 8; ++x) {
    int level = GetRValue(GetPixel(smooth.Dc(), x, 0));
    EXPECT_GE(level, previous);
    previous = level;
  }
  EXPECT_GT(GetRValue(GetPixel(smooth.Dc(), 4, 0)), 0);
  EXPECT_LT(GetRValue(GetPixel(smooth.Dc(), 3, 0)), 255);
}

TEST_F(GdiplusTest, BadArgumentsAreReportedNotDrawn) {
  std::unique_ptr<Image> image(LoadImage(MakePng(1, 1, {kOpaqueRed})));
  MemoryCanvas canvas(2, 2);
  Graphics g(canvas.Dc());
  // Reported in order: a null image, a zero-width destination, and a unit other than pixels.
  EXPECT_EQ(g.DrawImage(nullptr, 0, 0), InvalidParameter);
  EXPECT_EQ(g.DrawImage(image.get(), Rect(0, 0, 0, 1), 0, 0, 1, 1, UnitPixel), InvalidParameter);
  EXPECT_EQ(g.DrawImage(image.get(), Rect(0, 0, 1, 1), 0, 0, 1, 1, UnitInch), NotImplemented);
  // Graphics keeps the last failing status until it is read.
  EXPECT_EQ(g.GetLastStatus(), NotImplemented);
  EXPECT_EQ(g.GetLastStatus(), Ok) << "reading the status resets it";
  // A handle value that is no DC leaves the Graphics object with InvalidParameter as its status.
  Graphics nowhere(reinterpret_cast<HDC>(0x5));
  EXPECT_EQ(nowhere.GetLastStatus(), InvalidParameter);
}

TEST_F(GdiplusTest, GetHbitmapComposesOverTheBackground) {
  // The second pixel is never set; it reads as the background, so a new Bitmap starts transparent.
  Bitmap bitmap(2, 1);
  ASSERT_EQ(bitmap.GetLastStatus(), Ok);
  // Color takes alpha first, so this is opaque blue.
  bitmap.SetPixel(0, 0, Color(255, 0, 0, 255));
  HBITMAP hbm = nullptr;
  ASSERT_EQ(bitmap.GetHBITMAP(Color(255, 255, 255), &hbm), Ok);
  HDC dc = CreateCompatibleDC(nullptr);
  // The bitmap is selected into a memory DC only to read its pixels, and the old object goes back
  // in before the DC and bitmap are deleted.
  HGDIOBJ old = SelectObject(dc, hbm);
  EXPECT_EQ(GetPixel(dc, 0, 0), gdi_test::kBlue);
  EXPECT_EQ(GetPixel(dc, 1, 0), gdi_test::kWhite) << "transparent shows the background";
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(hbm);
}

}  // namespace
