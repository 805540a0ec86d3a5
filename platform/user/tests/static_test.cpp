// Statics: text painted in the parent's colours, clicks reported only with SS_NOTIFY,
// pictures set with STM_SETIMAGE.
#include "control_fixture.h"

namespace desktop_test {
namespace {

class StaticTest : public ControlTest {};

TEST_F(StaticTest, ClicksAreReportedOnlyWithNotify) {
  // The ids 50 and 51 are the ones CodesOf is asked about below, one static without SS_NOTIFY and
  // one with it.
  HWND quiet = Make(u"Static", u"quiet", SS_LEFT, {10, 10, 110, 30}, 50);
  HWND loud = Make(u"Static", u"loud", SS_LEFT | SS_NOTIFY, {10, 40, 110, 60}, 51);
  ClickOn(quiet);
  ClickOn(loud);
  RECT r;
  GetWindowRect(loud, &r);
  // The first click of the double click reports STN_CLICKED and the second reports STN_DBLCLK, so
  // the loud static shows click, click, double click.
  desktop::InjectDoubleClick(POINT{r.left + 3, r.top + 3});
  desktop::PumpMessages();
  EXPECT_TRUE(CodesOf(50).empty());
  EXPECT_EQ(CodesOf(51), (std::vector<WORD>{STN_CLICKED, STN_CLICKED, STN_DBLCLK}));
  // A click on a static without SS_NOTIFY reaches the window under it.
  POINT centre{60, 20};
  ClientToScreen(parent_, &centre);
  // Point 60,20 in the parent's client area falls inside quiet, which spans 10..110 by 10..30.
  EXPECT_EQ(WindowFromPoint(centre), parent_);
  EXPECT_EQ(SendMessageW(quiet, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
  // Disabling a static that has SS_NOTIFY reports STN_DISABLE to the parent.
  EnableWindow(loud, FALSE);
  EXPECT_EQ(CodesOf(51).back(), STN_DISABLE);
}

TEST_F(StaticTest, TextIsPaintedInTheColoursTheParentChooses) {
  const HBRUSH yellow = CreateSolidBrush(RGB(255, 255, 0));
  // The parent answers WM_CTLCOLORSTATIC with blue text and a transparent background mode, and
  // returns the yellow brush that fills the static's background.
  SetHandler([&](HWND hwnd, UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
    if (hwnd != parent_ || msg != WM_CTLCOLORSTATIC) return std::nullopt;
    SetTextColor(reinterpret_cast<HDC>(wParam), RGB(0, 0, 255));
    SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
    return reinterpret_cast<LRESULT>(yellow);
  });
  HWND label = Make(u"Static", u"Label text", SS_LEFT, {10, 10, 150, 40}, 52);
  SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
               FALSE);
  // UpdateWindow paints at once, so the pixels can be counted without pumping messages.
  UpdateWindow(label);
  RECT screen;
  GetWindowRect(label, &screen);
  // The 140 by 30 label must show some blue ink and a good deal of yellow background.
  EXPECT_GT(InkPixels(screen, RGB(0, 0, 255)), 10);
  EXPECT_GT(InkPixels(screen, RGB(255, 255, 0)), 100);
  // The label is destroyed before the brush it was painted with is deleted.
  DestroyWindow(label);
  DeleteObject(yellow);
}

TEST_F(StaticTest, ABitmapStaticTakesItsPictureAndItsSize) {
  HWND picture = Make(u"Static", u"", SS_BITMAP, {10, 10, 20, 20}, 53);
  HWND text = Make(u"Static", u"t", SS_LEFT, {10, 60, 40, 80}, 54);
  HDC screen = GetDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 35, 25);
  ReleaseDC(nullptr, screen);
  // A text static ignores STM_SETIMAGE and has no image to return.
  EXPECT_EQ(SendMessageW(text, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)), 0);
  EXPECT_EQ(SendMessageW(text, STM_GETIMAGE, IMAGE_BITMAP, 0), 0);
  // A bitmap static returns the previous image, none at first. It resizes its client area to the
  // bitmap's 35 by 25 even though it was made 10 by 10.
  EXPECT_EQ(SendMessageW(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)), 0);
  EXPECT_EQ(SendMessageW(picture, STM_GETIMAGE, IMAGE_BITMAP, 0),
            reinterpret_cast<LRESULT>(bitmap));
  RECT client;
  GetClientRect(picture, &client);
  EXPECT_EQ(client.right, 35);
  EXPECT_EQ(client.bottom, 25);
  // Setting null hands back the bitmap, so the static no longer holds it when the bitmap is
  // deleted.
  EXPECT_EQ(SendMessageW(picture, STM_SETIMAGE, IMAGE_BITMAP, 0),
            reinterpret_cast<LRESULT>(bitmap));
  DeleteObject(bitmap);
}

}  // namespace
}  // namespace desktop_test
