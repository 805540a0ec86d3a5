// The move and size loops of the default window procedure, driven by the mouse.
#include "desktop_fixture.h"

namespace desktop_test {
namespace {

class MoveSizeTest : public DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    RegisterTestClass();
  }
};

RECT WindowRect(HWND hwnd) {
  RECT r;
  GetWindowRect(hwnd, &r);
  return r;
}

TEST_F(MoveSizeTest, DraggingTheCaptionMovesTheWindow) {
  HWND hwnd = MakeTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 400, 300});
  desktop::MessageTrace trace;
  desktop::InjectDrag(POINT{200, 110}, POINT{260, 150});
  desktop::PumpMessages();
  const RECT r = WindowRect(hwnd);
  // The drag from 200,110 to 260,150 moves the pointer 60 right and 40 down. The window's left
  // edge goes from 100 to 160, its top goes from 100 to 140, and its width stays 300.
  EXPECT_EQ(r.left, 160);
  EXPECT_EQ(r.top, 140);
  EXPECT_EQ(r.right - r.left, 300);
  const auto seen = Sequence(trace, hwnd);
  EXPECT_NE(std::find(seen.begin(), seen.end(), WM_ENTERSIZEMOVE), seen.end()) << Describe(seen);
  // The move loop's last message to the window is WM_EXITSIZEMOVE, and the mouse capture is gone
  // afterwards.
  EXPECT_EQ(seen.back(), static_cast<UINT>(WM_EXITSIZEMOVE)) << Describe(seen);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(MoveSizeTest, APressThatStartsADragFromTheClientAreaMovesTheWindow) {
  // What a borderless window does to let itself be dragged.
  HWND hwnd = MakeTopLevel(WS_POPUP | WS_VISIBLE, {100, 100, 300, 300});
  // After releasing capture, the handler sends a caption press, so the default procedure runs its
  // move loop from a click in the client area.
  SetHandler([](HWND h, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg != WM_LBUTTONDOWN) return std::nullopt;
    ReleaseCapture();
    SendMessageW(h, WM_NCLBUTTONDOWN, HTCAPTION, 0);
    return 0;
  });
  desktop::InjectDrag(POINT{150, 150}, POINT{170, 140});
  desktop::PumpMessages();
  // 150,150 to 170,140 is 20 right and 10 up, so the left edge goes from 100 to 120 and the top
  // from 100 to 90.
  EXPECT_EQ(WindowRect(hwnd).left, 120);
  EXPECT_EQ(WindowRect(hwnd).top, 90);
}

TEST_F(MoveSizeTest, SizingIsHeldToTheTrackingSizes) {
  HWND hwnd = MakeTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 400, 300});
  SetHandler([](HWND, UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    if (msg != WM_GETMINMAXINFO) return std::nullopt;
    auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
    info->ptMinTrackSize = {250, 150};
    info->ptMaxTrackSize = {350, 250};
    return 0;
  });
  // Drag the right border far out, then the bottom-right corner far in.
  desktop::InjectDrag(POINT{398, 200}, POINT{600, 200});
  desktop::PumpMessages();
  // Dragging the right border from 398 to 600 would make the width 300 + 202 = 502, which is held
  // to the maximum of 350.
  EXPECT_EQ(WindowRect(hwnd).right - WindowRect(hwnd).left, 350);
  // The window now spans 100..450 by 100..300, so 448,298 is its bottom-right corner. Dragging it
  // to 200,150 would give a width of 102 and a height of 52; these are held to the minimums of 250
  // and 150, and the left edge does not move.
  desktop::InjectDrag(POINT{448, 298}, POINT{200, 150});
  desktop::PumpMessages();
  EXPECT_EQ(WindowRect(hwnd).right - WindowRect(hwnd).left, 250);
  EXPECT_EQ(WindowRect(hwnd).bottom - WindowRect(hwnd).top, 150);
  EXPECT_EQ(WindowRect(hwnd).left, 100);
}

TEST_F(MoveSizeTest, EscapePutsTheWindowBack) {
  HWND hwnd = MakeTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 400, 300});
  desktop::InjectMouseMove(POINT{200, 110});
  desktop::InjectMouseDown(desktop::MouseButton::Left, POINT{200, 110});
  desktop::InjectMouseMove(POINT{300, 300});
  desktop::InjectKey(VK_ESCAPE);
  desktop::InjectMouseUp(desktop::MouseButton::Left, POINT{300, 300});
  desktop::PumpMessages();
  // Escape cancels the drag, so the window goes back to its start although the pointer moved to
  // 300,300 and was released there.
  EXPECT_EQ(WindowRect(hwnd).left, 100);
}

TEST_F(MoveSizeTest, ACommandWithoutAHeldButtonDoesNothing) {
  HWND hwnd = MakeTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 400, 300});
  SendMessageW(hwnd, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
  SendMessageW(hwnd, WM_SYSCOMMAND, SC_SIZE + WMSZ_LEFT, 0);
  EXPECT_EQ(WindowRect(hwnd).left, 100);
}

}  // namespace
}  // namespace desktop_test
