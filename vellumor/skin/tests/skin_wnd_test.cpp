// The skinned window: its nine-grid background, caption items and their frames, the mouse
// states and clicks, the drag on empty space, closing and destruction.
#include <desktop/idle.h>

#include <vector>

#include "fixture_colours.h"
#include "fixture_ids.h"
#include "skin/skin_button.h"
#include "skin/skin_wnd.h"
#include "skin_fixture.h"

namespace skin_test {
namespace {

// The colour expected wherever the background picture is missing, damaged or transparent.
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Overrides the item-click hook to record each clicked item id in order, so a test can compare the
// whole click history with an expected list.
class RecordingSkinWnd : public CSkinWnd {
 public:
  void OnSkinItemClick(int id) override { clicks.push_back(id); }
  std::vector<int> clicks;
};

// Each test owns one RecordingSkinWnd; Open places it at (40, 30), so At and Pixel turn client
// points into known screen points.
class SkinWnd : public SkinTest {
 protected:
  // A skinned window of the given client size at a known place, shown.
  void Open(int width, int height) {
    ASSERT_TRUE(window_.CreateSkinWindow(u"skin", width, height));
    // SWP_NOSIZE keeps the client size that CreateSkinWindow chose; only the position changes.
    window_.SetWindowPos(nullptr, 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    window_.ShowWindow(SW_SHOW);
  }
  COLORREF Pixel(int x, int y) { return ScreenPixel(window_, x, y); }
  POINT At(int x, int y) { return ScreenPoint(window_, x, y); }
  void Move(int x, int y) {
    desktop::InjectMouseMove(At(x, y));
    desktop::PumpMessages();
  }
  // A press a while after the last one, so never the second click of a double click.
  void Down(int x, int y) {
    desktop::AdvanceTime(1000);
    desktop::InjectMouseDown(desktop::MouseButton::Left, At(x, y));
    desktop::PumpMessages();
  }
  void Up(int x, int y) {
    desktop::InjectMouseUp(desktop::MouseButton::Left, At(x, y));
    desktop::PumpMessages();
  }

  RecordingSkinWnd window_;
};

TEST_F(SkinWnd, IsAHiddenCentredPopupOfTheAskedSize) {
  ASSERT_TRUE(window_.CreateSkinWindow(u"vellumor", 500, 400));
  EXPECT_FALSE(window_.IsWindowVisible());
  const DWORD style = window_.GetStyle();
  EXPECT_EQ(style & (WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_SYSMENU | WS_MINIMIZEBOX),
            static_cast<DWORD>(WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_SYSMENU |
                               WS_MINIMIZEBOX));
  // Any extended style other than WS_EX_WINDOWEDGE makes this check fail.
  EXPECT_EQ(window_.GetExStyle() & ~static_cast<DWORD>(WS_EX_WINDOWEDGE), 0u);
  WCHAR className[16] = {};
  GetClassNameW(window_, className, 16);
  // #32770 is the system dialog class, so the skinned window is created as a dialog.
  EXPECT_EQ(std::u16string(className), u"#32770");
  CRect rect;
  window_.GetWindowRect(&rect);
  EXPECT_EQ(rect, CRect(710, 320, 1210, 720)) << "centred on the work area above the taskbar";
}

TEST_F(SkinWnd, TheBackgroundIsANineGridStretchedToTheWindow) {
  UseResourceModule("grid");
  Open(600, 450);
  window_.SetSkinBackground(160, 100, 10, 60);
  // Columns: [0,160) fixed, [160,270) stretched from 10 pixels, [270,600) fixed (330 wide).
  // Rows: [0,100) fixed, [100,210) stretched from 60, [210,450) fixed (240 high).
  const int columns[3][2] = {{0, 159}, {160, 269}, {270, 599}};
  const int rows[3][2] = {{0, 99}, {100, 209}, {210, 299}};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Each zone is checked only at its first and last column and row, the pixels beside a zone
      // edge, where an off-by-one in the stretch would show.
      for (int x : columns[column]) {
        for (int y : rows[row]) {
          EXPECT_EQ(Pixel(x, y), GridZone(column, row)) << x << "," << y;
        }
      }
    }
  }
  // The bottom rows keep their size: the picture's row 250 is 90 rows into them.
  EXPECT_EQ(Pixel(10, 210 + kGridStripeRow - 160), kYellow);
  // One row earlier is still zone (0, 2), which pins the stripe to a single row instead of a
  // range.
  EXPECT_EQ(Pixel(10, 209 + kGridStripeRow - 160), GridZone(0, 2));
  // Where the picture is transparent the white under it shows.
  EXPECT_EQ(Pixel(600 - 100, 450 - 100), kWhite);
  // One pixel further up and left is already the opaque zone (2, 2), so the transparent area
  // begins exactly 100 pixels in from the bottom-right corner.
  EXPECT_EQ(Pixel(600 - 101, 450 - 101), GridZone(2, 2));
}

TEST_F(SkinWnd, WithoutAStretchableCentreTheWindowTakesThePictureSizeAndIsCentredAgain) {
  UseResourceModule("grid");
  Open(300, 200);
  // With all four values zero there is nothing to stretch; the expected 500 x 400 rectangle at
  // (710, 320) matches the first test's centred window, although Open asked for 300 x 200.
  window_.SetSkinBackground(0, 0, 0, 0);
  CRect rect;
  window_.GetWindowRect(&rect);
  EXPECT_EQ(rect, CRect(710, 320, 1210, 720));
  EXPECT_EQ(Pixel(159, 0), GridZone(0, 0));
  EXPECT_EQ(Pixel(160, 100), GridZone(1, 1));
  // Unstretched, a centre 10 wide and 60 high starting at (160, 100) ends before column 170 and
  // row 160, so this point is in zone (2, 2).
  EXPECT_EQ(Pixel(170, 160), GridZone(2, 2));
}

TEST_F(SkinWnd, AMissingOrDamagedBackgroundLeavesTheWindowWhite) {
  for (const char* module : {"empty", "damaged"}) {
    SCOPED_TRACE(module);
    RecordingSkinWnd plain;
    ASSERT_TRUE(plain.CreateSkinWindow(u"skin", 200, 100));
    plain.ShowWindow(SW_SHOW);
    // The module is switched after the window exists and before SetSkinBackground, so only the
    // background load sees the empty or damaged module.
    UseResourceModule(module);
    // SetSkinBackground still reports success and a back buffer is still made; the failure shows
    // only as white pixels.
    EXPECT_TRUE(plain.SetSkinBackground(160, 100, 10, 60));
    EXPECT_NE(plain.GetBackBufferDC(), nullptr);
    EXPECT_EQ(ScreenPixel(plain, 0, 0), kWhite);
    EXPECT_EQ(ScreenPixel(plain, 199, 99), kWhite);
  }
}

TEST_F(SkinWnd, AnItemShowsTheFrameOfItsState) {
  UseResourceModule("grid");
  Open(500, 400);
  window_.SetSkinBackground(160, 100, 10, 60);
  // After the picture come x, y, width and height: item 7 covers columns 20 to 58 and rows 10 to
  // 39, as the pixel checks below confirm.
  window_.AddSkinItem(7, u"", IDP_FIXTURE_STRIP4, 20, 10, 39, 30);
  window_.AddSkinItem(8, u"", IDP_FIXTURE_STRIP3, 100, 10, 39, 30);
  EXPECT_EQ(Pixel(20, 10), kRed);
  EXPECT_EQ(Pixel(58, 39), kRed);
  EXPECT_EQ(Pixel(59, 10), GridZone(0, 0)) << "the item ends at its width";

  Move(30, 20);
  EXPECT_EQ(Pixel(20, 10), kGreen) << "hover";
  Down(30, 20);
  EXPECT_EQ(Pixel(20, 10), kBlue) << "pressed";
  Up(30, 20);
  EXPECT_EQ(Pixel(20, 10), kGreen);

  window_.SelectItem(7);
  window_.SelectItem(8);
  // Selecting 8 after 7 leaves 7 selected as well, so selection is kept per item, not as a single
  // choice.
  EXPECT_EQ(Pixel(20, 10), kYellow) << "selected, whatever the mouse does";
  EXPECT_EQ(Pixel(100, 10), kRed) << "a three-frame strip has no frame 3: frame 0";
  // A press on a selected item does not replace its selected frame with the pressed one.
  Down(30, 20);
  EXPECT_EQ(Pixel(20, 10), kYellow);
  Up(30, 20);
}

TEST_F(SkinWnd, AnItemWithoutAPictureShowsItsTextOnly) {
  UseResourceModule("grid");
  Open(500, 400);
  window_.SetSkinBackground(160, 100, 10, 60);
  // Both ids are expected to give no picture, so the first item draws only its text and the
  // second, with empty text, draws nothing over the background.
  window_.AddSkinItem(1, u"WWW", IDP_FIXTURE_DAMAGED, 10, 10, 60, 30);
  window_.AddSkinItem(2, u"", IDP_FIXTURE_MISSING, 80, 10, 60, 30);
  int white = 0;
  int other = 0;
  for (int y = 10; y < 40; ++y) {
    for (int x = 10; x < 70; ++x) {
      const COLORREF pixel = Pixel(x, y);
      if (IsLight(pixel)) ++white;
      if (!IsLight(pixel) && pixel != GridZone(0, 0)) ++other;
    }
  }
  EXPECT_GT(white, 20) << "white letters";
  EXPECT_GT(other, 0) << "their smoothed edges";
  // Sampled every 7 pixels across the second item: each sample is background, so neither a frame
  // nor text is drawn there.
  for (int x = 80; x < 140; x += 7) EXPECT_EQ(Pixel(x, 20), GridZone(0, 0));
}

TEST_F(SkinWnd, TextTakesTheItemsColourAndFont) {
  Open(300, 200);
  window_.SetSkinBackground(160, 100, 10, 60);
  // The item covers the whole client area and has no picture, so the pixel at (150, 100) can come
  // only from the glyph drawn in the item's colour and font.
  window_.AddSkinItem(1, u"■", IDP_FIXTURE_MISSING, 0, 0, 300, 200);
  window_.SetItemTextColor(1, RGB(0, 0xFF, 0));
  const HFONT big =
      CreateFontW(-120, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, u"Arial");
  window_.SetItemFont(1, big);
  EXPECT_EQ(Pixel(150, 100), RGB(0, 0xFF, 0)) << "the middle of a large green square";
  // The window is destroyed before the font is deleted, so the item is never drawn with a deleted
  // font.
  window_.DestroyWindow();
  DeleteObject(big);
}

TEST_F(SkinWnd, HitTestingTakesTheFirstItemWithTopAndLeftEdgesInside) {
  Open(300, 200);
  window_.AddSkinItem(1, u"", IDP_FIXTURE_STRIP4, 10, 10, 39, 30);
  window_.AddSkinItem(2, u"", IDP_FIXTURE_STRIP4, 30, 20, 39, 30);
  // Item 0 covers columns 10 to 48 and rows 10 to 39, item 1 covers 30 to 68 and 20 to 49. (35,
  // 25) lies in both and hits 0, the first one added; (49, 10) and (10, 40) show that the right
  // and bottom edges at x + width and y + height lie outside.
  const struct {
    POINT point;
    int index;
  } cases[] = {{{10, 10}, 0}, {{48, 39}, 0}, {{49, 10}, -1}, {{10, 40}, -1},
               {{35, 25}, 0}, {{60, 45}, 1}, {{69, 50}, -1}, {{9, 10}, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(window_.HitTestItem(c.point), c.index) << c.point.x << "," << c.point.y;
  }
}

TEST_F(SkinWnd, UnknownIdsChangeNothingAndMovingAnItemDoesNotRedrawIt) {
  UseResourceModule("grid");
  Open(500, 400);
  window_.SetSkinBackground(160, 100, 10, 60);
  window_.AddSkinItem(1, u"", IDP_FIXTURE_STRIP4, 10, 10, 39, 30);
  // Id 42 matches no item, so each of these calls must leave item 1 untouched.
  window_.SelectItem(42);
  window_.SetItemTextColor(42, 0);
  window_.MoveItem(42, 100, 100);
  window_.SetItemImage(42, nullptr);
  EXPECT_EQ(Pixel(10, 10), kRed);
  EXPECT_EQ(window_.HitTestItem({10, 10}), 0);

  // MoveItem changes only where hit testing finds the item; its pixels stay where they were drawn.
  window_.MoveItem(1, 100, 50);
  EXPECT_EQ(window_.HitTestItem({100, 50}), 0);
  EXPECT_EQ(window_.HitTestItem({10, 10}), -1);
  EXPECT_EQ(Pixel(10, 10), kRed) << "still where it was drawn";
  EXPECT_EQ(Pixel(100, 50), GridZone(0, 0));
  // Only after the buffer is rebuilt and the window repainted do the pixels follow the move.
  window_.RebuildBackBuffer();
  window_.Invalidate(FALSE);
  EXPECT_EQ(Pixel(100, 50), kRed);
  EXPECT_EQ(Pixel(10, 10), GridZone(0, 0));
}

// The mouse states, step by step: the hover and pressed items and the clicks so far.
TEST_F(SkinWnd, AClickNeedsTheReleaseOnTheItemThatWasPressed) {
  Open(300, 200);
  window_.AddSkinItem(11, u"", IDP_FIXTURE_STRIP4, 10, 10, 39, 30);
  window_.AddSkinItem(12, u"", IDP_FIXTURE_STRIP4, 100, 10, 39, 30);
  // hover and pressed are item indices, -1 for none; clicks is the whole expected history of ids
  // passed to OnSkinItemClick.
  enum class Act { Move, Down, Up };
  const struct {
    Act act;
    POINT point;
    int hover;
    int pressed;
    std::vector<int> clicks;
  } steps[] = {
      {Act::Move, {20, 20}, 0, -1, {}},      {Act::Down, {20, 20}, 0, 0, {}},
      {Act::Up, {20, 20}, 0, -1, {11}},      {Act::Down, {20, 20}, 0, 0, {11}},
      {Act::Move, {110, 20}, 1, 0, {11}},  // pressed stays on the first item
      {Act::Up, {110, 20}, 1, -1, {11}},   // released on another: no click
      {Act::Down, {110, 20}, 1, 1, {11}},    {Act::Move, {80, 150}, -1, 1, {11}},
      {Act::Up, {80, 150}, -1, -1, {11}},  // released on empty space
      {Act::Move, {105, 15}, 1, -1, {11}},   {Act::Down, {105, 15}, 1, 1, {11}},
      {Act::Up, {105, 15}, 1, -1, {11, 12}},
  };
  int number = 0;
  for (const auto& step : steps) {
    // The trace numbers each step from 1, so a failure names the table row that broke.
    SCOPED_TRACE(++number);
    if (step.act == Act::Move) Move(step.point.x, step.point.y);
    if (step.act == Act::Down) Down(step.point.x, step.point.y);
    if (step.act == Act::Up) Up(step.point.x, step.point.y);
    EXPECT_EQ(window_.GetHoverIndex(), step.hover);
    EXPECT_EQ(window_.GetPressedIndex(), step.pressed);
    EXPECT_EQ(window_.clicks, step.clicks);
  }
}

TEST_F(SkinWnd, LeavingTheWindowClearsHoverAndPressed) {
  Open(300, 200);
  window_.AddSkinItem(1, u"", IDP_FIXTURE_STRIP4, 10, 10, 39, 30);
  Move(20, 20);
  // The press is sent straight to the window instead of being injected; hover from the previous
  // Move is still set.
  window_.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
  ASSERT_EQ(window_.GetPressedIndex(), 0);
  ASSERT_EQ(window_.GetHoverIndex(), 0);
  EXPECT_EQ(Pixel(10, 10), kBlue);
  // (5, 5) is a screen point outside the window placed at (40, 30), so this move leaves the
  // window.
  desktop::InjectMouseMove(POINT{5, 5});
  desktop::PumpMessages();
  EXPECT_EQ(window_.GetPressedIndex(), -1);
  EXPECT_EQ(window_.GetHoverIndex(), -1);
  EXPECT_EQ(Pixel(10, 10), kRed);
  // Tracking starts again on the next move.
  Move(20, 20);
  EXPECT_EQ(window_.GetHoverIndex(), 0);
  EXPECT_TRUE(window_.clicks.empty());
}

TEST_F(SkinWnd, APressOnEmptySpaceDragsTheWindowUnlessItIsMaximised) {
  Open(300, 200);
  window_.AddSkinItem(1, u"", IDP_FIXTURE_STRIP4, 10, 10, 39, 30);
  desktop::InjectDrag(At(150, 100), At(180, 120));
  desktop::PumpMessages();
  CRect rect;
  window_.GetWindowRect(&rect);
  // The drag started on empty space and moved the pointer by (30, 20), so the top-left goes from
  // (40, 30) to (70, 50).
  EXPECT_EQ(rect.TopLeft(), CPoint(70, 50));

  // A press on an item does not move the window.
  desktop::InjectDrag(At(20, 20), At(60, 60));
  desktop::PumpMessages();
  window_.GetWindowRect(&rect);
  EXPECT_EQ(rect.TopLeft(), CPoint(70, 50));

  // A maximised window must keep its rectangle through the same drag.
  window_.ShowWindow(SW_MAXIMIZE);
  desktop::PumpMessages();
  CRect maximised;
  window_.GetWindowRect(&maximised);
  desktop::InjectDrag(At(150, 100), At(180, 120));
  desktop::PumpMessages();
  window_.GetWindowRect(&rect);
  EXPECT_EQ(rect, maximised);
}

TEST_F(SkinWnd, CloseEndsTheModalLoopAndDestroyFreesEverything) {
  Open(300, 200);
  window_.SetSkinBackground(160, 100, 10, 60);
  window_.AddSkinItem(1, u"", IDP_FIXTURE_STRIP4, 10, 10, 39, 30);
  window_.AddSkinItem(2, u"x", IDP_FIXTURE_STRIP3, 60, 10, 39, 30);
  ASSERT_EQ(window_.GetItemCount(), 2);
  bool closed = false;
  // The idle driver posts WM_CLOSE once, on its first pass, then returns false on each later pass;
  // RunModalLoop must end with 0 and the window must be gone.
  desktop::ScopedIdleDriver driver([&] {
    if (closed) return false;
    closed = true;
    window_.PostMessage(WM_CLOSE);
    return true;
  });
  EXPECT_EQ(window_.RunModalLoop(), 0);
  EXPECT_FALSE(IsWindow(window_.m_hWnd));
  // After destruction no item, back buffer DC or hit-test target remains.
  EXPECT_EQ(window_.GetItemCount(), 0);
  EXPECT_EQ(window_.GetBackBufferDC(), nullptr);
  EXPECT_EQ(window_.HitTestItem({10, 10}), -1);
}

TEST_F(SkinWnd, TabMovesTheFocusToTheNextControlOfTheParent) {
  Open(300, 200);
  HWND first = CreateWindowExW(0, u"Button", u"a", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 100, 50,
                               20, window_, nullptr, nullptr, nullptr);
  HWND second = CreateWindowExW(0, u"Button", u"b", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 70, 100, 50,
                                20, window_, nullptr, nullptr, nullptr);
  SetFocus(first);
  // The Tab key-down is addressed to the first button and built by hand, so PreTranslateMessage
  // sees it without a message loop.
  MSG tab{first, WM_KEYDOWN, VK_TAB, 0, 0, {0, 0}};
  EXPECT_FALSE(window_.PreTranslateMessage(&tab)) << "the key is still dispatched";
  EXPECT_EQ(GetFocus(), second);
  // A key other than Tab must leave the focus where it is.
  MSG other{second, WM_KEYDOWN, VK_RIGHT, 0, 0, {0, 0}};
  window_.PreTranslateMessage(&other);
  EXPECT_EQ(GetFocus(), second);
}

// RefreshChildren has each skinned button paint itself to the screen at once, without
// waiting for the next painting.
TEST_F(SkinWnd, RefreshingTheChildrenRedrawsSkinnedButtonsAtOnce) {
  UseResourceModule("grid");
  Open(500, 400);
  window_.SetSkinBackground(160, 100, 10, 60);
  CSkinButton button;
  ASSERT_TRUE(button.Create(u"", WS_CHILD | WS_VISIBLE, CRect(20, 20, 100, 40), &window_, 5));
  button.SetButtonImage(true, IDP_FIXTURE_THIRDS90);
  const COLORREF shown = Pixel(40, 30);
  // The shown pixel must differ from the red painted over it below, or the check after
  // RefreshChildren could pass without any redraw.
  ASSERT_NE(shown, RGB(0xFF, 0, 0));
  // Something else draws over the button on the screen.
  const HDC dc = ::GetDC(button);
  const RECT all{0, 0, 80, 20};
  const HBRUSH red = CreateSolidBrush(RGB(0xFF, 0, 0));
  FillRect(dc, &all, red);
  DeleteObject(red);
  ::ReleaseDC(button, dc);
  window_.RefreshChildren();
  // The screen is read with GetPixel instead of ScreenPixel, which pumps messages first and would
  // let an ordinary WM_PAINT hide a missing immediate redraw.
  const HDC screen = ::GetDC(nullptr);
  const POINT at = At(40, 30);
  EXPECT_EQ(GetPixel(screen, at.x, at.y), shown) << "before any painting message";
  ::ReleaseDC(nullptr, screen);
}

}  // namespace
}  // namespace skin_test
