// Queues, the message loop's order, hooks, timers and hover in virtual time, and loops
// that would wait for ever.
#include "desktop_fixture.h"

#include <machine/clock.h>

namespace desktop_test {
namespace {

class MessageQueueTest : public DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    RegisterTestClass();
    hwnd_ = MakeTopLevel(WS_POPUP | WS_VISIBLE, {0, 0, 200, 200});
    // ValidateRect with no rectangle clears the update region the new visible window starts with,
    // so no WM_PAINT from its creation lands among the messages the tests take out.
    ValidateRect(hwnd_, nullptr);
  }
  HWND hwnd_ = nullptr;
};

// WM_QUIT is handed out only after the messages posted before it. GetMessageW returns FALSE for it
// and carries the PostQuitMessage code in wParam, and the queue is empty afterwards.
TEST_F(MessageQueueTest, PostedMessagesComeBackInOrderAndQuitEndsTheLoop) {
  PostMessageW(hwnd_, WM_USER + 1, 1, 2);
  PostMessageW(hwnd_, WM_USER + 2, 3, 4);
  PostQuitMessage(7);
  MSG msg;
  ASSERT_TRUE(GetMessageW(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 1));
  EXPECT_EQ(msg.lParam, 2);
  ASSERT_TRUE(GetMessageW(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 2));
  EXPECT_FALSE(GetMessageW(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(msg.wParam, 7u);
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(MessageQueueTest, PeekFiltersByWindowAndRangeAndCanLeaveTheMessage) {
  HWND other = MakeTopLevel(WS_POPUP, {0, 0, 10, 10});
  PostMessageW(other, WM_USER, 0, 0);
  PostMessageW(hwnd_, WM_USER + 5, 0, 0);
  PostThreadMessageW(GetCurrentThreadId(), WM_APP, 0, 0);
  MSG msg;
  // The window filter picks hwnd_'s message although the one for other was posted first, and
  // PM_NOREMOVE leaves it queued for the removals below.
  ASSERT_TRUE(PeekMessageW(&msg, hwnd_, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 5));
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_APP, WM_APP, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, nullptr);
  // A filter of -1 matches only messages posted to the thread itself; the one such message was
  // removed just above, so nothing matches.
  EXPECT_FALSE(PeekMessageW(&msg, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE));
  // What remains comes out in posting order: other's message, then hwnd_'s.
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, other);
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, hwnd_);
  EXPECT_FALSE(PostMessageW(reinterpret_cast<HWND>(0x12345), WM_USER, 0, 0));
}

// The timer is already due (a 10 ms period with the clock moved 20 ms), and the paint, the input
// and the posted message are added in the reverse of the order in which they must come out.
TEST_F(MessageQueueTest, PostedBeforeInputBeforePaintBeforeTimers) {
  SetTimer(hwnd_, 1, 10, nullptr);
  machine::AdvanceClock(20);
  InvalidateRect(hwnd_, nullptr, TRUE);
  desktop::InjectMouseMove(POINT{50, 50});
  PostMessageW(hwnd_, WM_USER, 0, 0);
  std::vector<UINT> order;
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    order.push_back(msg.message);
    DispatchMessageW(&msg);
    // Stopping at the first WM_TIMER keeps the record to the four kinds being ranked.
    if (msg.message == WM_TIMER) break;
  }
  EXPECT_SEQUENCE(order, WM_USER, WM_MOUSEMOVE, WM_PAINT, WM_TIMER);
}

TEST_F(MessageQueueTest, GetMessageHookSeesRemovalAndCanBlankAMessage) {
  // The hook procedure is a captureless lambda so that it converts to HOOKPROC, and it reaches the
  // record through a static. The record is cleared here because statics keep their contents from
  // earlier runs.
  static std::vector<std::pair<WPARAM, UINT>> seen;
  seen.clear();
  HHOOK hook = SetWindowsHookExW(
      WH_GETMESSAGE,
      [](int code, WPARAM wParam, LPARAM lParam) -> LRESULT {
        auto* msg = reinterpret_cast<MSG*>(lParam);
        seen.emplace_back(wParam, msg->message);
        // wParam is PM_REMOVE only when the message is leaving the queue, and a negative code must
        // be passed on without acting on it.
        if (code >= 0 && wParam == PM_REMOVE && msg->message == WM_KEYDOWN &&
            msg->wParam == VK_TAB) {
          msg->message = WM_NULL;
          msg->wParam = 0;
          msg->lParam = 0;
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
      },
      nullptr, GetCurrentThreadId());
  desktop::InjectKeyDown(VK_TAB);
  MSG msg;
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_KEYDOWN));  // only a removal is blanked
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_NULL));
  EXPECT_EQ(msg.wParam, 0u);
  const std::vector<std::pair<WPARAM, UINT>> expected = {{PM_NOREMOVE, WM_KEYDOWN},
                                                         {PM_REMOVE, WM_KEYDOWN}};
  // Each call is recorded before any blanking, so both entries show WM_KEYDOWN.
  EXPECT_EQ(seen, expected);
  UnhookWindowsHookEx(hook);
}

TEST_F(MessageQueueTest, HooksChainNewestFirst) {
  static std::vector<int> calls;
  calls.clear();
  // These are static so that each captureless procedure can name its own handle in CallNextHookEx.
  static HHOOK first, second;
  first = SetWindowsHookExW(
      WH_GETMESSAGE,
      [](int c, WPARAM w, LPARAM l) -> LRESULT {
        calls.push_back(1);
        return CallNextHookEx(first, c, w, l);
      },
      nullptr, 0);
  second = SetWindowsHookExW(
      WH_GETMESSAGE,
      [](int c, WPARAM w, LPARAM l) -> LRESULT {
        calls.push_back(2);
        return CallNextHookEx(second, c, w, l);
      },
      nullptr, 0);
  PostMessageW(hwnd_, WM_USER, 0, 0);
  MSG msg;
  PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE);
  // The hook installed last is called first, and it passes the call on to the older one.
  EXPECT_EQ(calls, (std::vector<int>{2, 1}));
  // A global low-level keyboard hook is refused here, with ERROR_INVALID_HOOK_FILTER as the
  // reason.
  EXPECT_EQ(SetWindowsHookExW(
                WH_KEYBOARD_LL, [](int, WPARAM, LPARAM) -> LRESULT { return 0; }, nullptr, 0),
            nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HOOK_FILTER));
}

TEST_F(MessageQueueTest, TimersFireInVirtualTimeWhenTheLoopIsIdle) {
  std::vector<std::pair<UINT_PTR, DWORD>> fired;
  SetHandler([&](HWND, UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
    if (msg != WM_TIMER) return std::nullopt;
    fired.emplace_back(wParam, GetTickCount());
    if (fired.size() == 4) PostQuitMessage(0);
    return 0;
  });
  const DWORD start = GetTickCount();
  SetTimer(hwnd_, 1, 100, nullptr);
  SetTimer(hwnd_, 2, 250, nullptr);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0)) DispatchMessageW(&msg);
  // The idle loop jumps virtual time to each due time. The 100 ms timer fires at 100, 200 and 300
  // and the 250 ms timer at 250, so timer 2 falls between the second and third firings of timer 1.
  // The fourth firing posts the quit.
  const std::vector<std::pair<UINT_PTR, DWORD>> expected = {
      {1, start + 100}, {1, start + 200}, {2, start + 250}, {1, start + 300}};
  EXPECT_EQ(fired, expected);
  EXPECT_TRUE(KillTimer(hwnd_, 1));
  // The first KillTimer removes timer 1; the second finds nothing and fails.
  EXPECT_FALSE(KillTimer(hwnd_, 1));
}

TEST_F(MessageQueueTest, ThreadTimerCallsItsProcedure) {
  static int calls = 0;
  calls = 0;
  // A null window with id 0 lets SetTimer choose the id and makes this a thread timer, whose
  // procedure gets a null window.
  const UINT_PTR id = SetTimer(nullptr, 0, 50, [](HWND hwnd, UINT msg, UINT_PTR, DWORD) {
    EXPECT_EQ(hwnd, nullptr);
    EXPECT_EQ(msg, static_cast<UINT>(WM_TIMER));
    ++calls;
  });
  ASSERT_NE(id, 0u);
  desktop::AdvanceTime(160);
  // 160 ms at a 50 ms period covers the due times 50, 100 and 150; the next one, 200, lies beyond.
  EXPECT_EQ(calls, 3);
  KillTimer(nullptr, id);
}

TEST_F(MessageQueueTest, HoverAndLeaveArriveInVirtualTime) {
  std::vector<std::pair<UINT, DWORD>> events;
  SetHandler([&](HWND hwnd, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_MOUSEMOVE) {
      // Each WM_MOUSEMOVE arms tracking of hover after 50 ms and of leaving, for the window that
      // got the move.
      TRACKMOUSEEVENT tme{sizeof(tme), TME_HOVER | TME_LEAVE, hwnd, 50};
      TrackMouseEvent(&tme);
    }
    if (msg == WM_MOUSEHOVER || msg == WM_MOUSELEAVE) events.emplace_back(msg, GetTickCount());
    return std::nullopt;
  });
  const DWORD start = GetTickCount();
  desktop::InjectMouseMove(POINT{50, 50});
  desktop::PumpMessages();
  EXPECT_TRUE(events.empty());
  // The pointer rests at 50,50 inside the 200 by 200 popup, so hover is due exactly 50 ms after
  // the move: nothing at 49 ms, one WM_MOUSEHOVER at 50 ms.
  desktop::AdvanceTime(49);
  EXPECT_TRUE(events.empty());
  desktop::AdvanceTime(1);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], (std::pair<UINT, DWORD>{WM_MOUSEHOVER, start + 50}));
  // 300,300 lies outside the popup, so moving there brings WM_MOUSELEAVE.
  desktop::InjectMouseMove(POINT{300, 300});
  desktop::PumpMessages();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1].first, static_cast<UINT>(WM_MOUSELEAVE));
}

TEST_F(MessageQueueTest, TrackingAWindowThePointerIsNotOverLeavesAtOnce) {
  desktop::InjectMouseMove(POINT{500, 500});
  desktop::PumpMessages();
  // The pointer was last put at 500,500, outside hwnd_, so asking for TME_LEAVE queues
  // WM_MOUSELEAVE at once instead of waiting for a move.
  TRACKMOUSEEVENT tme{sizeof(tme), TME_LEAVE, hwnd_, 0};
  ASSERT_TRUE(TrackMouseEvent(&tme));
  MSG msg;
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_MOUSELEAVE));
}

TEST_F(MessageQueueTest, AnIdleLoopWithNothingToWaitForFailsInsteadOfHanging) {
  MSG msg;
  // Nothing is queued, no timer runs and no driver is set, so the wait could never end; the loop
  // throws StalledLoopError instead.
  EXPECT_THROW(GetMessageW(&msg, nullptr, 0, 0), desktop::StalledLoopError);
}

TEST_F(MessageQueueTest, TheIdleDriverFeedsAWaitingLoop) {
  int calls = 0;
  // The driver is called whenever the loop would wait, and it returns true when it has given the
  // loop something to do. The first call types x, which TranslateMessage turns into WM_KEYDOWN,
  // WM_CHAR and WM_KEYUP. The second call posts the quit with code 3, so a third call never
  // happens and calls stays 2.
  desktop::ScopedIdleDriver driver([&] {
    ++calls;
    if (calls == 1) {
      desktop::TypeText(u"x");
      return true;
    }
    if (calls == 2) {
      PostQuitMessage(3);
      return true;
    }
    return false;
  });
  std::vector<UINT> seen;
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0)) {
    seen.push_back(msg.message);
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  EXPECT_SEQUENCE(seen, WM_KEYDOWN, WM_CHAR, WM_KEYUP);
  EXPECT_EQ(msg.wParam, 3u);
  EXPECT_EQ(calls, 2);
}

TEST_F(MessageQueueTest, ADriverWithNothingMoreToDoEndsTheWaitLoudly) {
  desktop::ScopedIdleDriver driver([] { return false; });
  MSG msg;
  try {
    GetMessageW(&msg, nullptr, 0, 0);
    FAIL() << "the loop should not return";
  } catch (const desktop::StalledLoopError& e) {
    // The error's text names the call that was waiting.
    EXPECT_NE(std::string(e.what()).find("GetMessageW"), std::string::npos);
  }
}

TEST_F(MessageQueueTest, SendMessageCallsTheProcedureAtOnce) {
  SetHandler([](HWND, UINT msg, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
    if (msg == WM_USER) return static_cast<LRESULT>(wParam + lParam);
    return std::nullopt;
  });
  // The handler's answer comes back as SendMessageW's result, 40 + 2 = 42. A handle that names no
  // window gives 0.
  EXPECT_EQ(SendMessageW(hwnd_, WM_USER, 40, 2), 42);
  EXPECT_EQ(SendMessageW(reinterpret_cast<HWND>(0x999), WM_USER, 40, 2), 0);
  // Registered message names are compared without regard to case, and the numbers handed out lie
  // at or above 0xC000.
  EXPECT_EQ(RegisterWindowMessageW(u"Suite.Message"), RegisterWindowMessageW(u"suite.message"));
  EXPECT_GE(RegisterWindowMessageW(u"Suite.Message"), 0xC000u);
}

}  // namespace
}  // namespace desktop_test
