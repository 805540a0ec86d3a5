// The skinned button: strip frames and frame-mode thirds by state, what lies under it, its
// caption, the hover that waits for its notification, and clicks reaching the parent.
#include <vector>

#include "fixture_colours.h"
#include "fixture_ids.h"
#include "skin/skin_button.h"
#include "skin/skin_pictures.h"
#include "skin/skin_wnd.h"
#include "skin/tab_page.h"
#include "skin_fixture.h"

namespace skin_test {
namespace {

constexpr int kButtonId = 6120;

// A parent that records the commands its children send.
class CommandHost : public HostWindow {
 public:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    if (HIWORD(wParam) == BN_CLICKED) commands.push_back(wParam);
    return HostWindow::OnCommand(wParam, lParam);
  }
  std::vector<WPARAM> commands;
};

class SkinButton : public SkinTest {
 protected:
  // A button at (20, 30) of the host.
  void Make(int width, int height, bool frameMode, UINT picture, LPCWSTR caption = u"") {
    ASSERT_TRUE(button_.Create(caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_NOTIFY,
                               CRect(20, 30, 20 + width, 30 + height), &host_, kButtonId));
    button_.SetButtonImage(frameMode, picture);
  }
  COLORREF Pixel(int x, int y) { return ScreenPixel(button_, x, y); }
  void Inject(void (*act)(desktop::MouseButton, POINT), int x, int y) {
    act(desktop::MouseButton::Left, ScreenPoint(button_, x, y));
    desktop::PumpMessages();
  }
  void MoveTo(int x, int y) {
    desktop::InjectMouseMove(ScreenPoint(button_, x, y));
    desktop::PumpMessages();
  }

  CommandHost host_;
  CSkinButton button_;
};

TEST_F(SkinButton, BecomesOwnerDrawnWhenCreated) {
  Make(160, 40, false, IDP_FIXTURE_BUTTON_STRIP3);
  EXPECT_EQ(button_.GetStyle() & BS_TYPEMASK, static_cast<DWORD>(BS_OWNERDRAW));
}

TEST_F(SkinButton, AStripShowsTheWholeButtonFrameOfItsState) {
  Make(160, 40, false, IDP_FIXTURE_BUTTON_STRIP3);
  EXPECT_EQ(Pixel(0, 0), kRed);
  EXPECT_EQ(Pixel(159, 39), kRed);
  MoveTo(80, 20);
  EXPECT_EQ(Pixel(0, 0), kRed) << "no repaint before the hover notification";
  EXPECT_TRUE(button_.IsHover());
  desktop::AdvanceTime(20);
  EXPECT_EQ(Pixel(0, 0), kGreen);
  Inject(desktop::InjectMouseDown, 80, 20);
  EXPECT_EQ(Pixel(0, 0), kBlue);
  Inject(desktop::InjectMouseUp, 80, 20);
  EXPECT_EQ(Pixel(0, 0), kGreen);
  // Three frames hold no disabled look: the first frame stands in for it.
  button_.EnableWindow(FALSE);
  EXPECT_EQ(Pixel(0, 0), kRed);
}

TEST_F(SkinButton, FrameModeStretchesTheThirdOfItsStateWithFivePixelBorders) {
  Make(80, 20, true, IDP_FIXTURE_THIRDS90);
  // Corners keep 5 x 5 pixels; the 20-pixel centre column of the third stretches to 70
  // pixels, its 20-pixel centre row to 10.
  const auto expectThird = [&](int k) {
    SCOPED_TRACE(k);
    for (POINT corner : {POINT{0, 0}, POINT{4, 4}, POINT{75, 0}, POINT{79, 19}, POINT{0, 15}})
      EXPECT_EQ(Pixel(corner.x, corner.y), ThirdCorner(k)) << corner.x << "," << corner.y;
    for (POINT edge : {POINT{5, 0}, POINT{74, 4}, POINT{40, 19}, POINT{0, 5}, POINT{79, 14}})
      EXPECT_EQ(Pixel(edge.x, edge.y), ThirdEdge(k)) << edge.x << "," << edge.y;
    for (POINT centre : {POINT{5, 5}, POINT{74, 14}, POINT{40, 10}})
      EXPECT_EQ(Pixel(centre.x, centre.y), ThirdCentre(k)) << centre.x << "," << centre.y;
  };
  expectThird(0);
  MoveTo(40, 10);
  desktop::AdvanceTime(20);
  expectThird(1);
  Inject(desktop::InjectMouseDown, 40, 10);
  expectThird(2);
  Inject(desktop::InjectMouseUp, 40, 10);
  expectThird(1);
}

TEST_F(SkinButton, ADisabledFrameButtonShowsOnlyWhatLiesUnderItAndItsCaption) {
  UseResourceModule("grid");
  CSkinWnd main;
  CTabPage page;
  ASSERT_TRUE(main.CreateSkinWindow(u"main", 500, 400));
  main.SetSkinBackground(160, 100, 10, 60);
  ASSERT_TRUE(page.CreatePage(&main));
  page.MoveWindow(2, 240, 496, 158);
  page.ShowWindow(SW_SHOW);
  main.ShowWindow(SW_SHOW);
  CSkinButton small;
  ASSERT_TRUE(small.Create(u"", WS_CHILD | WS_VISIBLE, CRect(148, 20, 228, 40), &page, 6121));
  small.SetButtonImage(true, IDP_FIXTURE_THIRDS90);
  EXPECT_EQ(ScreenPixel(small, 0, 0), ThirdCorner(0));
  small.EnableWindow(FALSE);
  // Page column 158 is picture column 160, where the zones change.
  EXPECT_EQ(ScreenPixel(small, 0, 0), GridZone(0, 2));
  EXPECT_EQ(ScreenPixel(small, 9, 10), GridZone(0, 2));
  EXPECT_EQ(ScreenPixel(small, 10, 10), GridZone(1, 2));
  EXPECT_EQ(ScreenPixel(small, 79, 19), GridZone(2, 2));
}

TEST_F(SkinButton, OnASkinnedWindowItsTransparentPartsShowTheWindowsBuffer) {
  UseResourceModule("grid");
  CSkinWnd main;
  ASSERT_TRUE(main.CreateSkinWindow(u"main", 500, 400));
  main.SetSkinBackground(160, 100, 10, 60);
  main.ShowWindow(SW_SHOW);
  UseOwnResources();
  CSkinButton install;
  ASSERT_TRUE(install.Create(u"", WS_CHILD | WS_VISIBLE, CRect(150, 90, 310, 130), &main, 1));
  install.SetButtonImage(false, IDP_SKIN_INSTALL);
  // The install picture's rounded corner leaves the window's zone (0, 0) visible.
  EXPECT_EQ(ScreenPixel(install, 0, 0), GridZone(0, 0));
  EXPECT_EQ(ScreenPixel(install, 159, 39), GridZone(2, 1));
}

// On a plain window, a picture control beneath the button (as in the result dialog) shows
// through the picture's transparent corners; elsewhere the parent's own background does.
TEST_F(SkinButton, OnAPlainParentThePictureBeneathShowsThrough) {
  const COLORREF green = RGB(10, 200, 30);
  const HDC screen = GetDC(nullptr);
  const HBITMAP picture = CreateCompatibleBitmap(screen, 300, 200);
  ReleaseDC(nullptr, screen);
  const HDC memory = CreateCompatibleDC(nullptr);
  const HGDIOBJ previous = SelectObject(memory, picture);
  const RECT all{0, 0, 300, 200};
  const HBRUSH brush = CreateSolidBrush(green);
  FillRect(memory, &all, brush);
  DeleteObject(brush);
  SelectObject(memory, previous);
  DeleteDC(memory);
  CStatic under;
  ASSERT_TRUE(
      under.Create(u"", WS_CHILD | WS_VISIBLE | SS_BITMAP, CRect(10, 10, 310, 210), &host_, 7));
  under.SetBitmap(picture);
  CSkinButton ok;
  ASSERT_TRUE(ok.Create(u"", WS_CHILD | WS_VISIBLE, CRect(100, 120, 244, 157), &host_, 8));
  ok.SetButtonImage(true, IDP_SKIN_OK_BUTTON);
  EXPECT_EQ(ScreenPixel(ok, 0, 0), green);
  EXPECT_EQ(ScreenPixel(ok, 143, 36), green);

  // Without a picture beneath: the host's black.
  CSkinButton alone;
  ASSERT_TRUE(alone.Create(u"", WS_CHILD | WS_VISIBLE, CRect(320, 120, 464, 157), &host_, 9));
  alone.SetButtonImage(true, IDP_SKIN_OK_BUTTON);
  EXPECT_EQ(ScreenPixel(alone, 0, 0), RGB(0, 0, 0));
  under.DestroyWindow();
  DeleteObject(picture);
}

// A button on a page of a skinned window asks the window and the page to paint again.
TEST_F(SkinButton, PaintingItRepaintsItsGrandparentAndParent) {
  UseResourceModule("grid");
  CSkinWnd main;
  CTabPage page;
  ASSERT_TRUE(main.CreateSkinWindow(u"main", 500, 400));
  main.SetSkinBackground(160, 100, 10, 60);
  ASSERT_TRUE(page.CreatePage(&main));
  page.MoveWindow(2, 240, 496, 158);
  page.ShowWindow(SW_SHOW);
  main.ShowWindow(SW_SHOW);
  CSkinButton small;
  ASSERT_TRUE(small.Create(u"", WS_CHILD | WS_VISIBLE, CRect(148, 20, 228, 40), &page, 6121));
  small.SetButtonImage(true, IDP_FIXTURE_THIRDS90);
  desktop::PumpMessages();
  ASSERT_FALSE(GetUpdateRect(main, nullptr, FALSE));
  ASSERT_FALSE(GetUpdateRect(page, nullptr, FALSE));
  small.SendMessage(WM_MOUSEHOVER);
  EXPECT_TRUE(GetUpdateRect(main, nullptr, FALSE));
  EXPECT_TRUE(GetUpdateRect(page, nullptr, FALSE));
}

TEST_F(SkinButton, TheCaptionIsDrawnCentredInItsColour) {
  Make(80, 20, true, IDP_FIXTURE_THIRDS90, u"MMMM");
  button_.SetButtonTextColor(RGB(255, 255, 255));
  int white = 0;
  int left = 80;
  int right = 0;
  for (int y = 5; y < 15; ++y) {
    for (int x = 5; x < 75; ++x) {
      if (IsLight(Pixel(x, y))) {
        ++white;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  EXPECT_GT(white, 10);
  EXPECT_LE(std::abs((left + right) / 2 - 40), 2) << "centred";
}

TEST_F(SkinButton, WithoutAPictureNothingIsPainted) {
  for (UINT picture : {UINT{IDP_FIXTURE_MISSING}, UINT{IDP_FIXTURE_DAMAGED}}) {
    SCOPED_TRACE(picture);
    CSkinButton bare;
    ASSERT_TRUE(bare.Create(u"Caption", WS_CHILD | WS_VISIBLE, CRect(200, 30, 280, 50), &host_, 2));
    bare.SetButtonImage(true, picture);
    bare.SetButtonTextColor(RGB(255, 255, 255));
    desktop::InjectMouseMove(ScreenPoint(bare, 40, 10));
    desktop::AdvanceTime(30);
    // Neither background nor caption: the new memory bitmap's own (black) pixels.
    for (int x = 0; x < 80; x += 3) EXPECT_EQ(ScreenPixel(bare, x, 10), RGB(0, 0, 0)) << x;
  }
}

// The flags step by step: hover waits for its notification, pressed follows the button,
// leaving clears both; a release on the button is a click for the parent.
TEST_F(SkinButton, MouseStatesAndClicks) {
  Make(160, 40, false, IDP_FIXTURE_BUTTON_STRIP3);
  enum Act { Move, MoveAgain, Wait, Down, Up, Leave };
  const struct {
    Act act;
    bool hover;
    bool pressed;
    COLORREF shown;
    std::size_t clicks;
  } steps[] = {
      {Move, true, false, kRed, 0},      {Wait, true, false, kGreen, 0},
      {Down, true, true, kBlue, 0},      {Up, true, false, kGreen, 1},
      {Down, true, true, kBlue, 1},      {Leave, false, false, kRed, 1},
      {MoveAgain, true, false, kRed, 1}, {Wait, true, false, kGreen, 1},
  };
  int number = 0;
  for (const auto& step : steps) {
    SCOPED_TRACE(++number);
    switch (step.act) {
      case Move:
        MoveTo(80, 20);
        break;
      case MoveAgain:
        MoveTo(81, 21);
        break;
      case Wait:
        desktop::AdvanceTime(20);
        break;
      case Down:
        desktop::AdvanceTime(1000);  // not a double click
        Inject(desktop::InjectMouseDown, 80, 20);
        break;
      case Up:
        Inject(desktop::InjectMouseUp, 80, 20);
        break;
      case Leave:
        button_.SendMessage(WM_MOUSELEAVE);
        break;
    }
    EXPECT_EQ(button_.IsHover(), step.hover);
    EXPECT_EQ(button_.IsPressed(), step.pressed);
    EXPECT_EQ(Pixel(5, 5), step.shown);
    EXPECT_EQ(host_.commands.size(), step.clicks);
  }
  EXPECT_EQ(host_.commands.front(), MAKEWPARAM(kButtonId, BN_CLICKED));
}

TEST_F(SkinButton, DestroyingItClearsEverything) {
  Make(160, 40, false, IDP_FIXTURE_BUTTON_STRIP3);
  MoveTo(80, 20);
  desktop::AdvanceTime(1000);
  Inject(desktop::InjectMouseDown, 80, 20);
  ASSERT_TRUE(button_.IsHover());
  ASSERT_TRUE(button_.IsPressed());
  button_.DestroyWindow();
  EXPECT_FALSE(button_.IsHover());
  EXPECT_FALSE(button_.IsPressed());
}

}  // namespace
}  // namespace skin_test
