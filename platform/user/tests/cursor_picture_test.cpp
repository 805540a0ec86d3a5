// Cursor pictures: a module's cursor resource and the desktop's arrow drawn with
// DrawIconEx, their hot spots, and screenshots that show the current cursor.
#include <desktop/cursor.h>
#include <desktop/screenshot.h>
#include <gdi_testing/picture.h>
#include <machine/scoped_prefix.h>

#include <filesystem>

#include "desktop_fixture.h"
#include "fixtures/dialog_ids.h"

namespace desktop_test {
namespace {

// The inverse of this colour is 255-10, 255-200, 255-30 = RGB(245, 55, 225), so an inverted pixel
// can be told apart from one left untouched.
constexpr COLORREF kGround = RGB(10, 200, 30);

class CursorPictureTest : public DesktopTest {
 protected:
  // Paints the screen's top-left 200×200 pixels with the ground before each test, so every pixel
  // check compares against a known colour.
  void SetUp() override {
    DesktopTest::SetUp();
    screen_ = GetDC(nullptr);
    HBRUSH ground = CreateSolidBrush(kGround);
    const RECT all{0, 0, 200, 200};
    FillRect(screen_, &all, ground);
    DeleteObject(ground);
  }
  // The screen DC is released before the base TearDown resets the desktop.
  void TearDown() override {
    ReleaseDC(nullptr, screen_);
    DesktopTest::TearDown();
  }
  // Loads the probe cursor from the test executable's own resources, again at every call.
  static HCURSOR Probe() {
    return LoadCursorW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDC_PROBE_CURSOR));
  }
  std::filesystem::path Shot(const char* name) const { return folder_.Root() / name; }

  machine::ScopedPrefix folder_;
  HDC screen_ = nullptr;
};

// With zero width and height, DrawIconEx draws the cursor at its resource size. Its top-left
// corner goes at (20, 30), not its hot spot. Pixel (22, 30) shows the ground inverted, and the
// listed points must keep the ground.
TEST_F(CursorPictureTest, AResourceCursorDrawsItsColoursInvertsAndLeavesTheRest) {
  ASSERT_NE(Probe(), nullptr);
  ASSERT_TRUE(DrawIconEx(screen_, 20, 30, Probe(), 0, 0, 0, nullptr, DI_NORMAL));
  EXPECT_EQ(GetPixel(screen_, 20, 30), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(screen_, 21, 30), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(screen_, 22, 30), RGB(245, 55, 225)) << "inverted";
  for (POINT p : {POINT{23, 30}, POINT{27, 30}, POINT{20, 31}, POINT{27, 37}, POINT{28, 30}})
    EXPECT_EQ(GetPixel(screen_, p.x, p.y), kGround) << p.x << "," << p.y;

  ICONINFO info{};
  // The probe is a cursor (fIcon false) whose hot spot is (1, 2).
  ASSERT_TRUE(GetIconInfo(Probe(), &info));
  EXPECT_FALSE(info.fIcon);
  EXPECT_EQ(info.xHotspot, 1u);
  EXPECT_EQ(info.yHotspot, 2u);
}

TEST_F(CursorPictureTest, TheArrowHasAPictureOtherDesktopCursorsNone) {
  // DrawIcon also puts the image's top-left corner at the given point. So the arrow's black tip
  // lands on (50, 50).
  const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
  ASSERT_TRUE(DrawIcon(screen_, 50, 50, arrow));
  EXPECT_EQ(GetPixel(screen_, 50, 50), RGB(0, 0, 0)) << "its tip";
  EXPECT_EQ(GetPixel(screen_, 51, 52), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(screen_, 53, 50), kGround);
  // The wait cursor draws nothing, and DrawIcon fails both for it and for a null handle.
  EXPECT_FALSE(DrawIcon(screen_, 80, 80, LoadCursorW(nullptr, IDC_WAIT)));
  EXPECT_EQ(GetPixel(screen_, 80, 80), kGround);
  EXPECT_FALSE(DrawIcon(screen_, 80, 80, nullptr));
}

TEST_F(CursorPictureTest, AScreenshotShowsTheCursorAtItsHotSpotWhenAsked) {
  // With the hot spot at (1, 2), a cursor at (41, 62) has its image's top-left corner at (40, 60).
  // So picture pixels (40, 60), (41, 60) and (43, 60) show the probe's own (0, 0), (1, 0) and (3,
  // 0).
  SetCursorPos(41, 62);
  SetCursor(Probe());
  const auto shown = Shot("cursor-shown.png");
  const auto hidden = Shot("cursor-hidden.png");
  ASSERT_TRUE(desktop::SaveScreenshot(nullptr, shown, desktop::ScreenshotCursor::Shown));
  ASSERT_TRUE(desktop::SaveScreenshot(nullptr, hidden));
  const auto withCursor = gdi_testing::ReadPicture(shown);
  const auto without = gdi_testing::ReadPicture(hidden);
  ASSERT_TRUE(withCursor && without);
  ASSERT_EQ(withCursor->width, without->width);
  // The size checks keep the At reads inside both pictures.
  ASSERT_GT(withCursor->width, 43);
  ASSERT_GT(withCursor->height, 60);
  // The hot spot (1, 2) lies on the cursor's position.
  EXPECT_EQ(withCursor->At(40, 60), RGB(0, 0, 0));
  EXPECT_EQ(withCursor->At(41, 60), RGB(255, 255, 255));
  EXPECT_EQ(withCursor->At(43, 60), kGround);
  EXPECT_EQ(without->At(40, 60), kGround);
  EXPECT_EQ(GetPixel(screen_, 40, 60), kGround) << "the screen itself is left as it was";

  // Hides the cursor for this one screenshot; ShowCursor(TRUE) afterwards restores the display
  // count.
  ShowCursor(FALSE);
  ASSERT_TRUE(desktop::SaveScreenshot(nullptr, shown, desktop::ScreenshotCursor::Shown));
  const auto hiddenCursor = gdi_testing::ReadPicture(shown);
  ASSERT_TRUE(hiddenCursor && hiddenCursor->height > 60);
  EXPECT_EQ(hiddenCursor->At(40, 60), kGround) << "a hidden cursor is not shown";
  ShowCursor(TRUE);
}

}  // namespace
}  // namespace desktop_test
