// The tab page: its flat-coloured buffer, the erase that continues the main window's picture,
// the children's layout and the statics drawn over the page.
#include "fixture_colours.h"
#include "skin/skin_wnd.h"
#include "skin/tab_page.h"
#include "skin_fixture.h"

namespace skin_test {
namespace {

constexpr COLORREF kFlat = RGB(243, 239, 238);

class CountingPage : public CTabPage {
 public:
  void LayoutChildren(int width, int height) override { layouts.push_back(CSize(width, height)); }
  std::vector<CSize> layouts;
};

class TabPage : public SkinTest {
 protected:
  // The main window at (40, 30) with its page placed as the setup program places it.
  void Open() {
    ASSERT_TRUE(main_.CreateSkinWindow(u"main", 500, 400));
    main_.SetWindowPos(nullptr, 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    main_.SetSkinBackground(160, 100, 10, 60);
    ASSERT_TRUE(page_.CreatePage(&main_));
    main_.ShowWindow(SW_SHOW);
  }
  void Place() {
    page_.MoveWindow(2, 240, 496, 158);
    page_.ShowWindow(SW_SHOW);
  }
  COLORREF Pixel(int x, int y) { return ScreenPixel(page_, x, y); }

  CSkinWnd main_;
  CountingPage page_;
};

TEST_F(TabPage, IsAClippingChildOfTheDialogClass) {
  Open();
  EXPECT_EQ(page_.GetParent(), &main_);
  EXPECT_EQ(page_.GetStyle() & (WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_VISIBLE),
            static_cast<DWORD>(WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN));
  CRect rect;
  page_.GetClientRect(&rect);
  EXPECT_EQ(rect, CRect(0, 0, 500, 300));
}

TEST_F(TabPage, ThePageContinuesTheMainWindowsPicture) {
  UseResourceModule("grid");
  Open();
  Place();
  // Page pixel (x, y) is picture pixel (x + 2, y + 240): the zone edge at picture column 160
  // falls between page columns 157 and 158, the one at 170 between 167 and 168.
  EXPECT_EQ(Pixel(157, 0), GridZone(0, 2));
  EXPECT_EQ(Pixel(158, 0), GridZone(1, 2));
  EXPECT_EQ(Pixel(167, 0), GridZone(1, 2));
  EXPECT_EQ(Pixel(168, 0), GridZone(2, 2));
  EXPECT_EQ(Pixel(5, kGridStripeRow - 240), kYellow);
  EXPECT_EQ(Pixel(5, kGridStripeRow - 241), GridZone(0, 2));
  // Where the picture is transparent the page's flat colour shows.
  EXPECT_EQ(Pixel(kGridClearCorner.x - 2, kGridClearCorner.y - 240), kFlat);
  EXPECT_EQ(Pixel(kGridClearCorner.x - 3, kGridClearCorner.y - 241), GridZone(2, 2));
  // No seam: the rows of the main window just above the page match the picture there.
  EXPECT_EQ(ScreenPixel(main_, 159, 239), GridZone(0, 2));
  EXPECT_EQ(ScreenPixel(main_, 160, 239), GridZone(1, 2));
}

TEST_F(TabPage, TheBufferHoldsTheFlatColourUntilThePageErases) {
  UseResourceModule("grid");
  Open();
  page_.MoveWindow(2, 240, 496, 158, FALSE);
  ASSERT_NE(page_.GetBackBufferDC(), nullptr);
  EXPECT_EQ(GetPixel(page_.GetBackBufferDC(), 5, 5), kFlat);
  EXPECT_EQ(GetPixel(page_.GetBackBufferDC(), 495, 157), kFlat);
  page_.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(page_.GetBackBufferDC()));
  EXPECT_EQ(GetPixel(page_.GetBackBufferDC(), 5, 5), GridZone(0, 2));

  // The same size again refills the buffer and keeps its bitmap.
  const HGDIOBJ bitmap = GetCurrentObject(page_.GetBackBufferDC(), OBJ_BITMAP);
  page_.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(496, 158));
  EXPECT_EQ(GetPixel(page_.GetBackBufferDC(), 5, 5), kFlat);
  EXPECT_EQ(GetCurrentObject(page_.GetBackBufferDC(), OBJ_BITMAP), bitmap);
  // Another size makes another bitmap.
  page_.MoveWindow(2, 240, 300, 100, FALSE);
  EXPECT_NE(GetCurrentObject(page_.GetBackBufferDC(), OBJ_BITMAP), bitmap);
}

TEST_F(TabPage, AMissingOrDamagedPictureLeavesTheFlatColour) {
  for (const char* module : {"empty", "damaged"}) {
    SCOPED_TRACE(module);
    UseResourceModule(module);
    CSkinWnd other;
    CTabPage otherPage;
    ASSERT_TRUE(other.CreateSkinWindow(u"other", 500, 400));
    other.SetSkinBackground(160, 100, 10, 60);
    ASSERT_TRUE(otherPage.CreatePage(&other));
    otherPage.MoveWindow(2, 240, 496, 158);
    otherPage.ShowWindow(SW_SHOW);
    other.ShowWindow(SW_SHOW);
    EXPECT_EQ(ScreenPixel(otherPage, 10, 10), kFlat);
    EXPECT_EQ(ScreenPixel(otherPage, 400, 100), kFlat);
  }
}

TEST_F(TabPage, OnlyAPageWithChildrenLaysThemOutAndRedrawsThem) {
  Open();
  page_.MoveWindow(2, 240, 496, 158);
  desktop::PumpMessages();
  EXPECT_TRUE(page_.layouts.empty());
  EXPECT_FALSE(GetUpdateRect(page_, nullptr, FALSE)) << "no redraw forced";

  HWND child = CreateWindowExW(0, u"Static", u"", WS_CHILD | WS_VISIBLE, 0, 0, 20, 20, page_,
                               nullptr, nullptr, nullptr);
  desktop::PumpMessages();
  page_.MoveWindow(2, 240, 400, 150);
  ASSERT_EQ(page_.layouts.size(), 1u);
  EXPECT_EQ(page_.layouts[0], CSize(400, 150));
  EXPECT_TRUE(GetUpdateRect(child, nullptr, FALSE)) << "children repaint too";
}

TEST_F(TabPage, AStaticsTextIsDrawnOverThePageInsteadOfTheDialogColour) {
  UseResourceModule("grid");
  Open();
  Place();
  CStatic label;
  ASSERT_TRUE(label.Create(u"I", WS_CHILD | WS_VISIBLE, CRect(150, 20, 190, 50), &page_, 77));
  for (int x : {150, 157, 158, 167, 168, 189}) {
    EXPECT_EQ(ScreenPixel(label, x - 150, 29), ScreenPixel(page_, x, 49)) << x;
    EXPECT_EQ(ScreenPixel(label, x - 150, 29), GridZone(x < 158 ? 0 : x < 168 ? 1 : 2, 2)) << x;
  }
}

TEST_F(TabPage, ChildBackgroundsComeFromTheBufferOnceItExists) {
  UseResourceModule("grid");
  Open();
  HWND child = CreateWindowExW(0, u"Static", u"", WS_CHILD, 150, 10, 30, 10, page_, nullptr,
                               nullptr, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(GetDC(nullptr), 30, 10);
  SelectObject(dc, bitmap);
  SetPixel(dc, 0, 0, RGB(1, 2, 3));
  CTabPage unmade;
  unmade.DrawChildBackground(CWnd::FromHandle(child), dc);
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(1, 2, 3)) << "untouched without a buffer";

  Place();
  desktop::PumpMessages();
  page_.DrawChildBackground(CWnd::FromHandle(child), dc);
  EXPECT_EQ(GetPixel(dc, 7, 5), GridZone(0, 2));  // page column 157
  EXPECT_EQ(GetPixel(dc, 8, 5), GridZone(1, 2));  // page column 158
  DeleteDC(dc);
  DeleteObject(bitmap);
}

TEST_F(TabPage, DestroyingThePageFreesItsBuffer) {
  Open();
  Place();
  ASSERT_NE(page_.GetBackBufferDC(), nullptr);
  page_.DestroyWindow();
  EXPECT_EQ(page_.GetBackBufferDC(), nullptr);
}

}  // namespace
}  // namespace skin_test
