// Invalid regions, WM_PAINT and WM_ERASEBKGND, DCs clipped to what is visible, screenshots,
// system metrics and colours.
#include "desktop_fixture.h"

#include <desktop/screenshot.h>
#include <gdi/surface.h>
#include <gdi_testing/picture.h>
#include <machine/scoped_prefix.h>

#include <filesystem>

namespace desktop_test {
namespace {

class PaintingTest : public DesktopTest {
 protected:
  // Registers the test window class after the base setup, so every test here can create windows of
  // that class.
  void SetUp() override {
    DesktopTest::SetUp();
    RegisterTestClass();
  }
};

TEST_F(PaintingTest, InvalidationBringsEraseThenPaintWithTheUpdateRectangle) {
  HWND hwnd = MakeTopLevel(WS_POPUP | WS_VISIBLE, {0, 0, 200, 100});
  // Pumping first lets the paint that follows creation run before the handler is installed, so
  // painted records only the rectangle invalidated below.
  desktop::PumpMessages();
  RECT painted{};
  SetHandler([&](HWND h, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg != WM_PAINT) return std::nullopt;
    PAINTSTRUCT ps;
    BeginPaint(h, &ps);
    painted = ps.rcPaint;
    EndPaint(h, &ps);
    return 0;
  });
  RECT r{10, 20, 30, 40};
  // Passing TRUE asks for an erase. BeginPaint then sends WM_ERASEBKGND from inside WM_PAINT,
  // which is why the expected order is WM_PAINT followed by WM_ERASEBKGND.
  InvalidateRect(hwnd, &r, TRUE);
  RECT update;
  // The update rectangle can be read before any message runs; FALSE keeps GetUpdateRect from
  // erasing.
  EXPECT_TRUE(GetUpdateRect(hwnd, &update, FALSE));
  EXPECT_EQ(update.left, 10);
  desktop::MessageTrace trace;
  desktop::PumpMessages();
  EXPECT_SEQUENCE(Sequence(trace, hwnd, true), WM_PAINT, WM_ERASEBKGND);
  EXPECT_EQ(painted.left, 10);
  EXPECT_EQ(painted.bottom, 40);
  // EndPaint validated the region, so no update rectangle is left.
  EXPECT_FALSE(GetUpdateRect(hwnd, &update, FALSE));
}

TEST_F(PaintingTest, AWindowThatIgnoresWmPaintIsNotPaintedForEver) {
  HWND hwnd = MakeTopLevel(WS_POPUP | WS_VISIBLE, {0, 0, 50, 50});
  int paints = 0;
  // The handler returns without calling BeginPaint, so nothing validates the window; the test
  // still expects the pump to deliver WM_PAINT just once.
  SetHandler([&](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_PAINT) {
      ++paints;
      return 0;
    }
    return std::nullopt;
  });
  InvalidateRect(hwnd, nullptr, FALSE);
  desktop::PumpMessages();
  EXPECT_EQ(paints, 1);
}

TEST_F(PaintingTest, HiddenWindowsAreNotPainted) {
  HWND hwnd = MakeTopLevel(WS_POPUP, {0, 0, 50, 50});
  // An invalidated hidden window gets no WM_PAINT. PM_NOREMOVE only looks at the queue, so the
  // later check after ShowWindow sees a queue nothing has taken from.
  InvalidateRect(hwnd, nullptr, TRUE);
  MSG msg;
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_PAINT, WM_PAINT, PM_NOREMOVE));
  ShowWindow(hwnd, SW_SHOW);
  EXPECT_TRUE(PeekMessageW(&msg, nullptr, WM_PAINT, WM_PAINT, PM_NOREMOVE));
}

TEST_F(PaintingTest, TheBackgroundBrushErasesAndChildrenAreClippedOut) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = DefWindowProcW;
  wc.hbrBackground = CreateSolidBrush(RGB(10, 200, 30));
  wc.lpszClassName = u"Green";
  RegisterClassExW(&wc);
  // A system colour index plus one stands for that colour's brush in a class, so this class erases
  // with the highlight colour.
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_HIGHLIGHT + 1);
  wc.lpszClassName = u"Highlight";
  RegisterClassExW(&wc);
  // WS_CLIPCHILDREN keeps the child's area out of the parent's DC. The child is at client 10,10
  // with size 20, so it spans 310..330 on screen: 315,315 is on the child and 350,350 is on the
  // parent only.
  HWND top = CreateWindowExW(0, u"Green", u"", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 300, 300,
                             100, 100, nullptr, nullptr, nullptr, nullptr);
  CreateWindowExW(0, u"Highlight", u"", WS_CHILD | WS_VISIBLE, 10, 10, 20, 20, top, nullptr,
                  nullptr, nullptr);
  desktop::PumpMessages();
  EXPECT_EQ(gdi::GetSurfacePixel(POINT{350, 350}), RGB(10, 200, 30));
  EXPECT_EQ(gdi::GetSurfacePixel(POINT{315, 315}), GetSysColor(COLOR_HIGHLIGHT));
  // Painting the parent again leaves the child's pixels alone.
  HDC dc = GetDC(top);
  RECT all{0, 0, 100, 100};
  // FillRect covers the whole client area, yet the clipped DC leaves the child's pixels untouched.
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  ReleaseDC(top, dc);
  EXPECT_EQ(gdi::GetSurfacePixel(POINT{350, 350}), RGB(0, 0, 0));
  EXPECT_EQ(gdi::GetSurfacePixel(POINT{315, 315}), GetSysColor(COLOR_HIGHLIGHT));
  DestroyWindow(top);
}

TEST_F(PaintingTest, AWindowAboveCoversTheOneBelow) {
  HWND below = MakeTopLevel(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  MakeTopLevel(WS_POPUP | WS_VISIBLE, {50, 50, 150, 150});
  desktop::PumpMessages();
  // The lower window's DC is clipped to what is visible. Point 20,20 shows only the lower window;
  // 70,70 lies under the upper window at 50..150 and keeps its background.
  HDC dc = GetDC(below);
  RECT all{0, 0, 100, 100};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  ReleaseDC(below, dc);
  EXPECT_EQ(gdi::GetSurfacePixel(POINT{20, 20}), RGB(0, 0, 0));
  EXPECT_EQ(gdi::GetSurfacePixel(POINT{70, 70}), GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(ReleaseDC(below, dc), 0);  // already released
}

TEST_F(PaintingTest, TheDesktopShowsAtOnceWhereAWindowLeaves) {
  HWND below = MakeTopLevel(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  HWND above = MakeTopLevel(WS_POPUP | WS_VISIBLE, {50, 50, 200, 200});
  desktop::PumpMessages();
  // Point 150,150 lies only inside the upper window, which spans 50..200.
  EXPECT_EQ(gdi::GetSurfacePixel({150, 150}), RGB(255, 255, 255));
  ShowWindow(above, SW_HIDE);
  // No message has run: the bare desktop is already painted, the window below waits for its
  // own thread to repaint.
  EXPECT_EQ(gdi::GetSurfacePixel({150, 150}), GetSysColor(COLOR_DESKTOP));
  EXPECT_EQ(gdi::GetSurfacePixel({75, 75}), RGB(255, 255, 255));
  // The lower window now has an update region for the part the upper window had covered.
  EXPECT_TRUE(GetUpdateRect(below, nullptr, FALSE));
  // A move leaves the desktop where the window was, not where it is.
  ShowWindow(above, SW_SHOW);
  desktop::PumpMessages();
  // With SWP_NOSIZE the window keeps its 150 by 150 size and spans 300..450, so 150,150 is
  // uncovered and the desktop colour shows there without pumping any message.
  SetWindowPos(above, nullptr, 300, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  EXPECT_EQ(gdi::GetSurfacePixel({150, 150}), GetSysColor(COLOR_DESKTOP));
}

TEST_F(PaintingTest, ScreenshotOfAWindowIsAPngOfItsArea) {
  // The rectangle 200,100 to 264,132 gives a 64 by 32 picture.
  HWND hwnd = MakeTopLevel(WS_POPUP | WS_VISIBLE, {200, 100, 264, 132});
  desktop::PumpMessages();
  HDC dc = GetDC(hwnd);
  RECT corner{0, 0, 16, 8};
  // Only a 16 by 8 block at the top left is black, so the count below expects exactly 128 black
  // pixels.
  FillRect(dc, &corner, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  ReleaseDC(hwnd, dc);
  machine::ScopedPrefix folder;
  const auto path = folder.Root() / "window.png";
  ASSERT_TRUE(desktop::SaveScreenshot(hwnd, path));
  const std::optional<gdi_testing::Picture> shot = gdi_testing::ReadPicture(path);
  ASSERT_TRUE(shot.has_value());
  ASSERT_EQ(shot->width, 64);
  ASSERT_EQ(shot->height, 32);
  EXPECT_EQ(shot->At(0, 0), RGB(0, 0, 0));
  EXPECT_EQ(shot->At(63, 31), RGB(255, 255, 255));
  EXPECT_EQ(shot->Count(RGB(0, 0, 0)), 16 * 8);
  std::filesystem::remove(path);
  DestroyWindow(hwnd);
  // A destroyed handle gives no screenshot.
  EXPECT_FALSE(desktop::SaveScreenshot(hwnd, path));
}

TEST_F(PaintingTest, MetricsAndColoursOfTheScreen) {
  const SIZE screen = gdi::GetScreenSize();
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), screen.cx);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), screen.cy);
  RECT work;
  // The work area spans the full screen width but stops short of the bottom.
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
  EXPECT_EQ(work.right, screen.cx);
  EXPECT_LT(work.bottom, screen.cy);
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(240, 240, 240));
  EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), RGB(51, 153, 255));
  // The same colour index gives the same brush handle on every call, and an index with no colour
  // gives null.
  EXPECT_EQ(GetSysColorBrush(COLOR_WINDOW), GetSysColorBrush(COLOR_WINDOW));
  EXPECT_EQ(GetSysColorBrush(999), nullptr);
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  ASSERT_TRUE(GetMonitorInfoW(MonitorFromWindow(nullptr, MONITOR_DEFAULTTOPRIMARY), &info));
  // The primary monitor's work area matches the one reported by SystemParametersInfoW.
  EXPECT_EQ(info.rcWork.bottom, work.bottom);
  HDC screenDc = GetDC(nullptr);
  ASSERT_NE(screenDc, nullptr);
  // GetDC(nullptr) gives a screen DC, and releasing it returns 1.
  EXPECT_EQ(ReleaseDC(nullptr, screenDc), 1);
}

}  // namespace
}  // namespace desktop_test
