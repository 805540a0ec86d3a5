// Injected input: double-clicks by time and distance, capture, cursors, keys and text.
#include "desktop_fixture.h"

#include <desktop/cursor.h>

namespace desktop_test {
namespace {

// The fixture uses a 300 by 300 popup at the screen origin, so injected screen points equal its
// client points.
class InputTest : public DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    RegisterTestClass();
    hwnd_ = MakeTopLevel(WS_POPUP | WS_VISIBLE, {0, 0, 300, 300});
  }

  // The mouse and key messages the window received while `act` ran.
  std::vector<UINT> InputMessages(const std::function<void()>& act) {
    // The trace starts before act so that it sees everything act causes. Pumping delivers the
    // injected input, and only the mouse and keyboard message ranges are kept.
    desktop::MessageTrace trace;
    act();
    desktop::PumpMessages();
    std::vector<UINT> result;
    for (UINT m : Sequence(trace, hwnd_)) {
      if ((m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) || (m >= WM_KEYFIRST && m <= WM_KEYLAST))
        result.push_back(m);
    }
    return result;
  }

  HWND hwnd_ = nullptr;
};

// The first click is always at 100,100; the second press comes gap milliseconds later, at second.
struct ClickPair {
  const char* name;
  DWORD gap;  // virtual milliseconds between the clicks
  POINT second;
  bool isDouble;
};

// The cases bound a double-click at 500 milliseconds, where 501 is too late, and at two pixels on
// each axis in either direction. The next-to-last message is the second press, because its
// mouse-up follows it.
TEST_F(InputTest, DoubleClicksNeedTimeAndDistanceAndTheClassStyle) {
  const ClickPair cases[] = {
      {"same place, at once", 0, {100, 100}, true}, {"within the time", 500, {100, 100}, true},
      {"too late", 501, {100, 100}, false},         {"two pixels away", 0, {102, 98}, true},
      {"three pixels away", 0, {103, 100}, false},  {"two pixels down", 0, {100, 102}, true},
      {"three pixels up", 0, {100, 97}, false},
  };
  for (const ClickPair& c : cases) {
    SCOPED_TRACE(c.name);
    Sleep(1000);  // forget the previous case's clicks
    const auto seen = InputMessages([&] {
      desktop::InjectClick(POINT{100, 100});
      Sleep(c.gap);
      desktop::InjectMouseDown(desktop::MouseButton::Left, c.second);
      desktop::InjectMouseUp(desktop::MouseButton::Left, c.second);
    });
    ASSERT_GE(seen.size(), 4u);
    const UINT expected = c.isDouble ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN;
    EXPECT_EQ(MessageName(seen[seen.size() - 2]), MessageName(expected));
  }
}

// Each case first activates other so that hwnd_ really changes activation, and exactly one
// WM_ACTIVATE must arrive. The handler is removed before states goes out of scope, because it
// holds states by reference.
TEST_F(InputTest, ActivationSaysWhetherAClickCausedIt) {
  HWND other = MakeTopLevel(WS_POPUP | WS_VISIBLE, {400, 0, 600, 200});
  struct {
    const char* name;
    std::function<void()> activate;
    WORD state;
  } cases[] = {
      {"a click",
       [] {
         desktop::InjectClick(POINT{100, 100});
       },
       WA_CLICKACTIVE},
      {"SetActiveWindow", [this] { SetActiveWindow(hwnd_); }, WA_ACTIVE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetActiveWindow(other);
    desktop::PumpMessages();
    std::vector<WPARAM> states;
    SetHandler([&](HWND hwnd, UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
      if (hwnd == hwnd_ && msg == WM_ACTIVATE) states.push_back(wParam);
      return std::nullopt;
    });
    c.activate();
    desktop::PumpMessages();
    SetHandler(nullptr);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(LOWORD(states[0]), c.state);
  }
}

// The class is registered without CS_DBLCLKS, so the double-click arrives as two plain presses
// after the mouse move.
TEST_F(InputTest, WithoutCsDblclksTwoClicksStayClicks) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = TestWindowProc;
  wc.lpszClassName = u"NoDoubles";
  RegisterClassExW(&wc);
  DestroyWindow(hwnd_);
  hwnd_ = CreateWindowExW(0, u"NoDoubles", u"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 300, nullptr,
                          nullptr, nullptr, nullptr);
  const auto seen = InputMessages([] { desktop::InjectDoubleClick(POINT{10, 10}); });
  EXPECT_SEQUENCE(seen, WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP);
}

// The child sits at 50,60 in a parent at the origin, so screen point 70,90 reaches it as 20,30.
// The held Shift shows in wParam beside the left button.
TEST_F(InputTest, MouseMessagesCarryClientPointsAndKeyFlags) {
  HWND child = MakeChild(hwnd_, 1, {50, 60, 150, 160});
  std::vector<MSG> got;
  SetHandler([&](HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
    if (msg == WM_LBUTTONDOWN) got.push_back(MSG{hwnd, msg, wParam, lParam, 0, {}});
    return std::nullopt;
  });
  desktop::InjectKeyDown(VK_SHIFT);
  desktop::InjectMouseDown(desktop::MouseButton::Left, POINT{70, 90});
  desktop::InjectMouseUp(desktop::MouseButton::Left, POINT{70, 90});
  desktop::InjectKeyUp(VK_SHIFT);
  desktop::PumpMessages();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].hwnd, child);
  EXPECT_EQ(GET_X_LPARAM(got[0].lParam), 20);
  EXPECT_EQ(GET_Y_LPARAM(got[0].lParam), 30);
  EXPECT_EQ(got[0].wParam, static_cast<WPARAM>(MK_LBUTTON | MK_SHIFT));
}

// With capture on the child, even 900,900, far outside it, comes to the child unchanged, since it
// sits at the origin. Releasing tells the child with WM_CAPTURECHANGED.
TEST_F(InputTest, CaptureSendsEveryMouseMessageToItsWindow) {
  HWND child = MakeChild(hwnd_, 1, {0, 0, 50, 50});
  SetCapture(child);
  std::vector<LPARAM> points;
  SetHandler([&](HWND hwnd, UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    if (hwnd == child && msg == WM_MOUSEMOVE) points.push_back(lParam);
    return std::nullopt;
  });
  desktop::InjectMouseMove(POINT{200, 250});
  desktop::InjectMouseMove(POINT{900, 900});
  desktop::PumpMessages();
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(GET_X_LPARAM(points[1]), 900);
  desktop::MessageTrace trace;
  ReleaseCapture();
  EXPECT_SEQUENCE(Sequence(trace, child), WM_CAPTURECHANGED);
  EXPECT_EQ(GetCapture(), nullptr);
}

// The window's left edge is at 400, so 401,250 is on its sizing border and 401,101 is its top-left
// corner. DescribeCursor reports a system cursor with no module, and id 1 yields no system cursor.
TEST_F(InputTest, SetCursorUsesTheClassCursorAndSizingCursorsOnBorders) {
  HWND framed = MakeTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {400, 100, 700, 400});
  RECT client;
  GetClientRect(framed, &client);
  desktop::InjectMouseMove(POINT{500, 200});
  desktop::PumpMessages();
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_ARROW));
  desktop::InjectMouseMove(POINT{401, 250});  // the left sizing border
  desktop::PumpMessages();
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_SIZEWE));
  desktop::InjectMouseMove(POINT{401, 101});
  desktop::PumpMessages();
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_SIZENWSE));
  const auto identity = desktop::DescribeCursor(GetCursor());
  ASSERT_TRUE(identity.has_value());
  EXPECT_EQ(identity->module, nullptr);
  EXPECT_EQ(identity->id, 32642);
  EXPECT_EQ(LoadCursorW(nullptr, MAKEINTRESOURCEW(1)), nullptr);
}

// The child's WM_SETCURSOR reaches the parent through default handling. Returning TRUE there keeps
// the wait cursor in place of the child's class cursor.
TEST_F(InputTest, AParentMayDecideTheCursorForItsChildren) {
  HWND child = MakeChild(hwnd_, 1, {0, 0, 50, 50});
  const HCURSOR wait = LoadCursorW(nullptr, IDC_WAIT);
  SetHandler([&](HWND hwnd, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (hwnd == hwnd_ && msg == WM_SETCURSOR) {
      SetCursor(wait);
      return TRUE;
    }
    return std::nullopt;
  });
  (void)child;
  desktop::InjectMouseMove(POINT{10, 10});
  desktop::PumpMessages();
  EXPECT_EQ(GetCursor(), wait);
}

// Keys go to the focused child. Every character, including the CJK one and "\r", arrives as one
// WM_CHAR, and Shift is up again afterwards.
TEST_F(InputTest, KeysGoToTheFocusAndTextBecomesCharacters) {
  HWND child = MakeChild(hwnd_, 1, {0, 0, 50, 50});
  SetFocus(child);
  std::u16string typed;
  SetHandler([&](HWND hwnd, UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
    if (hwnd == child && msg == WM_CHAR) typed.push_back(static_cast<char16_t>(wParam));
    return std::nullopt;
  });
  desktop::TypeText(u"Ab1!请 \r");
  desktop::PumpMessages();
  EXPECT_EQ(typed, u"Ab1!请 \r");
  EXPECT_EQ(GetKeyState(VK_SHIFT) & 0x8000, 0);
}

// GetAsyncKeyState shows the injection at once, but GetKeyState changes only once the key message
// is read. The handler is set before pumping so that it catches the WM_CHAR for 'C'.
TEST_F(InputTest, KeyStatesFollowTheMessagesRead) {
  desktop::InjectKeyDown(VK_CONTROL);
  EXPECT_NE(GetAsyncKeyState(VK_CONTROL) & 0x8000, 0);
  EXPECT_EQ(GetKeyState(VK_CONTROL) & 0x8000, 0);  // not read yet
  desktop::PumpMessages();
  EXPECT_NE(GetKeyState(VK_CONTROL) & 0x8000, 0);
  desktop::InjectKey('C');
  std::vector<WPARAM> chars;
  SetHandler([&](HWND, UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_CHAR) chars.push_back(wParam);
    return std::nullopt;
  });
  desktop::PumpMessages();
  EXPECT_EQ(chars, (std::vector<WPARAM>{3}));  // Ctrl+C types the control character
  desktop::InjectKeyUp(VK_CONTROL);
  desktop::PumpMessages();
  EXPECT_EQ(GetKeyState(VK_CONTROL) & 0x8000, 0);
}

// While Alt is down, both key downs and F's release are system messages; Alt's own release comes
// as a plain WM_KEYUP.
TEST_F(InputTest, AltKeysAreSystemKeys) {
  const auto seen = InputMessages([] { desktop::InjectKey('F', false, false, true); });
  EXPECT_SEQUENCE(seen, WM_SYSKEYDOWN, WM_SYSKEYDOWN, WM_SYSCHAR, WM_SYSKEYUP, WM_KEYUP);
}

TEST_F(InputTest, ClicksOnADisabledWindowAreLost) {
  EnableWindow(hwnd_, FALSE);
  const auto seen = InputMessages([] { desktop::InjectClick(POINT{10, 10}); });
  EXPECT_TRUE(seen.empty()) << Describe(seen);
}

// The cursor moves at injection time, while the event itself waits until pumped.
TEST_F(InputTest, CursorPositionFollowsInjection) {
  desktop::InjectMouseMove(POINT{123, 45});
  POINT p;
  ASSERT_TRUE(GetCursorPos(&p));
  EXPECT_EQ(p.x, 123);
  EXPECT_EQ(p.y, 45);
  EXPECT_EQ(desktop::PendingInputEvents(), 1u);
  desktop::PumpMessages();
  EXPECT_EQ(desktop::PendingInputEvents(), 0u);
}

}  // namespace
}  // namespace desktop_test
