/*
 * Exercises the emulated screen surface: its size, and screen DCs that draw at an origin and only
 * inside a visible region. It also covers reading and copying surface pixels directly, PNG export,
 * capture through a compatible bitmap and the system colour hook. The fixture shrinks the screen
 * to 320 by 200 and paints it black before each test, then restores 1920 by 1080 afterwards. Tests
 * can therefore expect black wherever they did not draw. GetSurfacePixel reads in screen
 * coordinates, while drawing through a DC uses logical coordinates offset by the DC's origin.
 */
#include <gdi/surface.h>
#include <gdi_testing/picture.h>
#include <gtest/gtest.h>
#include <machine/scoped_prefix.h>
#include <wingdi.h>

#include <filesystem>
#include <vector>

#include "canvas_fixture.h"

using namespace gdi_test;

namespace {

class Screen : public ::testing::Test {
 protected:
  // The resize comes first so that the black fill, through a DC with no visible region, covers the
  // whole new screen.
  void SetUp() override {
    ASSERT_TRUE(gdi::SetScreenSize(320, 200));
    HDC screen = gdi::CreateScreenDC({0, 0}, nullptr);
    PatBlt(screen, 0, 0, 320, 200, BLACKNESS);
    DeleteDC(screen);
  }
  void TearDown() override { gdi::SetScreenSize(1920, 1080); }
};

TEST_F(Screen, SizeCanChangeWithinLimits) {
  EXPECT_EQ(gdi::GetScreenSize().cx, 320);
  // Zero and oversized dimensions are refused and leave the size at 320 by 200.
  EXPECT_FALSE(gdi::SetScreenSize(0, 10));
  EXPECT_FALSE(gdi::SetScreenSize(100000, 10));
  EXPECT_EQ(gdi::GetScreenSize().cy, 200);
  // A DISPLAY DC reports the current width, 32 bits per pixel and 96 pixels per inch.
  HDC screen = CreateDCW(u"DISPLAY", nullptr, nullptr, nullptr);
  EXPECT_EQ(GetDeviceCaps(screen, HORZRES), 320);
  EXPECT_EQ(GetDeviceCaps(screen, BITSPIXEL), 32);
  EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), 96);
  DeleteDC(screen);
}

TEST_F(Screen, AWindowDcDrawsAtItsOriginAndOnlyInsideItsVisibleRegion) {
  // A window at (50, 40), 30 x 20, partly covered by another at (70, 50)-(100, 100).
  HRGN visible = CreateRectRgn(50, 40, 80, 60);
  HRGN cover = CreateRectRgn(70, 50, 100, 100);
  // The visible region becomes the window less its covered corner. (50,40)-(80,60) minus
  // (70,50)-(100,100) leaves (50,40)-(80,50) and (50,50)-(70,60).
  CombineRgn(visible, visible, cover, RGN_DIFF);
  HDC dc = gdi::CreateScreenDC({50, 40}, visible);
  DeleteObject(visible);  // the DC keeps its own copy
  DeleteObject(cover);
  ASSERT_NE(dc, nullptr);
  HBRUSH red = CreateSolidBrush(kRed);
  // The fill reaches well past the window on every side, so only the origin and the visible region
  // decide which pixels turn red.
  RECT all{-10, -10, 100, 100};
  FillRect(dc, &all, red);
  EXPECT_EQ(gdi::GetSurfacePixel({50, 40}), kRed);
  EXPECT_EQ(gdi::GetSurfacePixel({79, 49}), kRed);
  EXPECT_EQ(gdi::GetSurfacePixel({75, 55}), kBlack) << "covered";
  EXPECT_EQ(gdi::GetSurfacePixel({49, 40}), kBlack) << "outside the window";
  // Logical (0,0) lands on screen (50,40). Logical (25,15) maps to screen (75,55), which is under
  // the cover, so GetPixel refuses it.
  EXPECT_EQ(GetPixel(dc, 0, 0), kRed) << "logical (0, 0) is the window's corner";
  EXPECT_EQ(GetPixel(dc, 25, 15), CLR_INVALID) << "not visible";
  POINT origin{};
  GetDCOrgEx(dc, &origin);
  EXPECT_EQ(origin.x, 50);
  RECT box{};
  // The clip box is in logical coordinates: the region's screen span 50..80 becomes 0..30.
  EXPECT_EQ(GetClipBox(dc, &box), COMPLEXREGION);
  EXPECT_EQ(box.left, 0);
  EXPECT_EQ(box.right, 30);
  DeleteObject(red);
  DeleteDC(dc);
}

TEST_F(Screen, MovingADcKeepsItsStateAndBadRegionsAreRefused) {
  HDC dc = gdi::CreateScreenDC({0, 0}, nullptr);
  SetTextColor(dc, kBlue);
  HRGN small = CreateRectRgn(10, 10, 20, 20);
  // The DC moves to origin (10,10) with region (10,10)-(20,20), both in screen coordinates.
  // Logical (0,0) then lands on screen (10,10) and is drawn. Logical (15,15) lands on (25,25),
  // outside the region, and stays black. The text colour set before the move is unchanged.
  ASSERT_TRUE(gdi::SetScreenDCVisibleRegion(dc, {10, 10}, small));
  SetPixel(dc, 0, 0, kGreen);
  SetPixel(dc, 15, 15, kGreen);
  EXPECT_EQ(gdi::GetSurfacePixel({10, 10}), kGreen);
  EXPECT_EQ(gdi::GetSurfacePixel({25, 25}), kBlack);
  EXPECT_EQ(GetTextColor(dc), kBlue);
  // An invalid region handle is refused both when a DC is created and when one is moved. A memory
  // DC is refused because it is not a screen DC.
  EXPECT_EQ(gdi::CreateScreenDC({0, 0}, reinterpret_cast<HRGN>(0x77)), nullptr);
  EXPECT_FALSE(gdi::SetScreenDCVisibleRegion(dc, {0, 0}, reinterpret_cast<HRGN>(0x77)));
  HDC memory = CreateCompatibleDC(nullptr);
  EXPECT_FALSE(gdi::SetScreenDCVisibleRegion(memory, {0, 0}, nullptr));
  DeleteDC(memory);
  DeleteObject(small);
  DeleteDC(dc);
}

TEST_F(Screen, MovingOrResizingAfterADrawChangesWhereTheNextOneLands) {
  HDC dc = gdi::CreateScreenDC({0, 0}, nullptr);
  HBRUSH red = CreateSolidBrush(kRed);
  RECT all{0, 0, 400, 300};
  // The whole screen is gray first, so any pixel the red fill skips is gray, not red.
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
  HRGN small = CreateRectRgn(10, 10, 20, 20);
  ASSERT_TRUE(gdi::SetScreenDCVisibleRegion(dc, {10, 10}, small));
  DeleteObject(small);
  FillRect(dc, &all, red);
  EXPECT_EQ(gdi::GetSurfacePixel({19, 19}), kRed);
  // (20,20) lies just past the region's exclusive right and bottom edges.
  EXPECT_NE(gdi::GetSurfacePixel({20, 20}), kRed) << "outside the new visible region";
  // A DC of the whole screen is cut to the screen as it is at each draw.
  ASSERT_TRUE(gdi::SetScreenDCVisibleRegion(dc, {0, 0}, nullptr));
  ASSERT_TRUE(gdi::SetScreenSize(100, 100));
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
  ASSERT_TRUE(gdi::SetScreenSize(320, 200));
  FillRect(dc, &all, red);
  EXPECT_EQ(gdi::GetSurfacePixel({319, 199}), kRed);
  DeleteObject(red);
  DeleteDC(dc);
}

TEST_F(Screen, CopySurfaceRectScrollsOverlappingPixels) {
  HDC dc = gdi::CreateScreenDC({0, 0}, nullptr);
  // Pixels 0 to 3 of row 0 get red values 0, 10, 20 and 30.
  for (int x = 0; x < 4; ++x) SetPixel(dc, x, 0, RGB(x * 10, 0, 0));
  // The copy shifts (0,0)-(4,1) right by one, so source and destination overlap. Finding 0 at x =
  // 1, 10 at x = 2 and 30 at x = 4 shows each pixel was read before being overwritten.
  gdi::CopySurfaceRect({0, 0, 4, 1}, {1, 0}, nullptr);
  EXPECT_EQ(gdi::GetSurfacePixel({1, 0}), RGB(0, 0, 0));
  EXPECT_EQ(gdi::GetSurfacePixel({2, 0}), RGB(10, 0, 0));
  EXPECT_EQ(gdi::GetSurfacePixel({4, 0}), RGB(30, 0, 0));
  DeleteDC(dc);
}

TEST_F(Screen, AWindowScreenshotIsAPngOfItsPixels) {
  // With origin (100,50), the 20 by 10 blue fill covers screen (100,50)-(120,60), and the red
  // pixel lands on screen (119,59).
  HDC dc = gdi::CreateScreenDC({100, 50}, nullptr);
  HBRUSH blue = CreateSolidBrush(kBlue);
  RECT r{0, 0, 20, 10};
  FillRect(dc, &r, blue);
  SetPixel(dc, 19, 9, kRed);
  machine::ScopedPrefix folder;
  const std::filesystem::path file = folder.Root() / "screen.png";
  // The rectangle is in screen coordinates, so the picture is exactly the window's 20 by 10
  // pixels.
  ASSERT_TRUE(gdi::WriteSurfacePng({100, 50, 120, 60}, file));
  const std::optional<gdi_testing::Picture> picture = gdi_testing::ReadPicture(file);
  ASSERT_TRUE(picture.has_value());
  ASSERT_EQ(picture->width, 20);
  ASSERT_EQ(picture->height, 10);
  EXPECT_EQ(picture->At(0, 0), kBlue);
  EXPECT_EQ(picture->At(19, 9), kRed) << "red corner";
  // All 200 pixels are blue except the one red corner.
  EXPECT_EQ(picture->Count(kBlue), 20 * 10 - 1);
  std::filesystem::remove(file);
  // A rectangle wholly off the 320 by 200 screen fails and leaves no file behind.
  EXPECT_FALSE(gdi::WriteSurfacePng({400, 400, 500, 500}, file)) << "nothing of it on the screen";
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_FALSE(gdi::WriteSurfacePng({0, 0, 10, 10}, "/nonexistent-folder/x.png"));
  DeleteObject(blue);
  DeleteDC(dc);
}

TEST_F(Screen, CapturingTheScreenIntoABitmapAndBack) {
  // As a capture window does: copy the live screen into a compatible bitmap.
  HDC screen = CreateDCW(u"DISPLAY", nullptr, nullptr, nullptr);
  SetPixel(screen, 101, 101, kGreen);
  HDC memory = CreateCompatibleDC(screen);
  // The bitmap copies from screen (101,101), so its pixel (0,0) must be the green one set there.
  HBITMAP picture = CreateCompatibleBitmap(screen, 199, 149);
  HGDIOBJ old = SelectObject(memory, picture);
  ASSERT_TRUE(BitBlt(memory, 0, 0, 199, 149, screen, 101, 101, SRCCOPY));
  EXPECT_EQ(GetPixel(memory, 0, 0), kGreen);
  // The original bitmap is selected back before the captured one is deleted, as GDI requires of
  // objects still selected into a DC.
  SelectObject(memory, old);
  DeleteObject(picture);
  DeleteDC(memory);
  DeleteDC(screen);
}

TEST_F(Screen, SysColorSourceDecidesTheDisabledLook) {
  // The source answers index 16 with RGB(1,2,3) and every other index with RGB(4,5,6). Finding
  // RGB(1,2,3) anywhere on the canvas shows disabled text takes at least one of its colours from
  // index 16.
  gdi::SetSysColorSource(
      [](int index) -> COLORREF { return index == 16 ? RGB(1, 2, 3) : RGB(4, 5, 6); });
  MemoryCanvas canvas(60, 30);
  canvas.Fill(kBlack);
  DrawStateW(canvas.Dc(), nullptr, nullptr, reinterpret_cast<LPARAM>(u"W"), 1, 0, 0, 0, 0,
             DST_TEXT | DSS_DISABLED);
  // The source is cleared right after drawing so later tests do not see it; the pixel search reads
  // only the canvas.
  gdi::SetSysColorSource(nullptr);
  bool found = false;
  for (int y = 0; y < 30 && !found; ++y)
    for (int x = 0; x < 60 && !found; ++x) found = GetPixel(canvas.Dc(), x, y) == RGB(1, 2, 3);
  EXPECT_TRUE(found);
}

}  // namespace
