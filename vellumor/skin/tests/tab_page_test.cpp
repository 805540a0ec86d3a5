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
    ASSERT_TRUE(main.CreateSkinWindow(u"main", 500, 400));
    main.SetWindowPos(nullptr, 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    main.SetSkinBackground(160, 100, 10, 60);
    ASSERT_TRUE(page.CreatePage(&main));
    main.ShowWindow(SW_SHOW);
  }
  void Place() {
    page.MoveWindow(2, 240, 496, 158);
    page.ShowWindow(SW_SHOW);
  }
  COLORREF Pixel(int x, int y) { return ScreenPixel(page, x, y); }

  CSkinWnd main;
  CountingPage page;
};

TEST_F(TabPage, IsAClippingChildOfTheDialogClass) {
  Open();
  EXPECT_EQ(page.GetParent(), &main);
  EXPECT_EQ(page.GetStyle() & (WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_VISIBLE),
            static_cast<DWORD>(WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN));
  CRect rect;
  page.GetClientRect(&rect);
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
  EXPECT_EQ(ScreenPixel(main, 159, 239), GridZone(0, 2));
  EXPECT_EQ(ScreenPixel(main, 160, 239), GridZone(1, 2));
}

TEST_F(TabPage, TheBufferHoldsTheFlatColourUntilThePageErases) {
  UseResourceModule("grid");
  Open();
  page.MoveWindow(2, 240, 496, 158, FALSE);
  ASSERT_NE(page.GetBackBufferDC(), nullptr);
  EXPECT_EQ(GetPixel(page.GetBackBufferDC(), 5, 5), kFlat);
  EXPECT_EQ(GetPixel(page.GetBackBufferDC(), 495, 157), kFlat);
  page.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(page.GetBackBufferDC()));
  EXPECT_EQ(GetPixel(page.GetBackBufferDC(), 5, 5), GridZone(0, 2));

  // The same size again refills the buffer and keeps its bitmap.
  const HGDIOBJ bitmap = GetCurrentObject(page.GetBackBufferDC(), OBJ_BITMAP);
  page.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(496, 158));
  EXPECT_EQ(GetPixel(page.GetBackBufferDC(), 5, 5), kFlat);
  EXPECT_EQ(GetCurrentObject(page.GetBackBufferDC(), OBJ_BITMAP), bitmap);
  // Another size makes another bitmap.
  page.MoveWindow(2, 240, 300, 100, FALSE);
  EXPECT_NE(GetCurrentObject(page.GetBackBufferDC(), OBJ_BITMAP), bitmap);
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
  page.MoveWindow(2, 240, 496, 158);
  desktop::PumpMessages();
  EXPECT_TRUE(page.layouts.empty());
  EXPECT_FALSE(GetUpdateRect(page, nullptr, FALSE)) << "no redraw forced";

  HWND child = CreateWindowExW(0, u"Static", u"", WS_CHILD | WS_VISIBLE, 0, 0, 20, 20, page,
                               nullptr, nullptr, nullptr);
  desktop::PumpMessages();
  page.MoveWindow(2, 240, 400, 150);
  ASSERT_EQ(page.layouts.size(), 1u);
  EXPECT_EQ(page.layouts[0], CSize(400, 150));
  EXPECT_TRUE(GetUpdateRect(child, nullptr, FALSE)) << "children repaint too";
}

TEST_F(TabPage, AStaticsTextIsDrawnOverThePageInsteadOfTheDialogColour) {
  UseResourceModule("grid");
  Open();
  Place();
  CStatic label;
  ASSERT_TRUE(label.Create(u"I", WS_CHILD | WS_VISIBLE, CRect(150, 20, 190, 50), &page, 77));
  for (int x : {150, 157, 158, 167, 168, 189}) {
    EXPECT_EQ(ScreenPixel(label, x - 150, 29), ScreenPixel(page, x, 49)) << x;
    EXPECT_EQ(ScreenPixel(label, x - 150, 29), GridZone(x < 158 ? 0 : x < 168 ? 1 : 2, 2)) << x;
  }
}

TEST_F(TabPage, ChildBackgroundsComeFromTheBufferOnceItExists) {
  UseResourceModule("grid");
  Open();
  HWND child = CreateWindowExW(0, u"Static", u"", WS_CHILD, 150, 10, 30, 10, page, nullptr, nullptr,
                               nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(GetDC(nullptr), 30, 10);
  SelectObject(dc, bitmap);
  SetPixel(dc, 0, 0, RGB(1, 2, 3));
  CTabPage unmade;
  unmade.DrawChildBackground(CWnd::FromHandle(child), dc);
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(1, 2, 3)) << "untouched without a buffer";

  Place();
  desktop::PumpMessages();
  page.DrawChildBackground(CWnd::FromHandle(child), dc);
  EXPECT_EQ(GetPixel(dc, 7, 5), GridZone(0, 2));  // page column 157
  EXPECT_EQ(GetPixel(dc, 8, 5), GridZone(1, 2));  // page column 158
  DeleteDC(dc);
  DeleteObject(bitmap);
}

TEST_F(TabPage, DestroyingThePageFreesItsBuffer) {
  Open();
  Place();
  ASSERT_NE(page.GetBackBufferDC(), nullptr);
  page.DestroyWindow();
  EXPECT_EQ(page.GetBackBufferDC(), nullptr);
}

}  // namespace
}  // namespace skin_test
