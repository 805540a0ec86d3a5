#include <desktop/idle.h>
#include <desktop/input.h>

#include <algorithm>
#include <string>

#include "dialog_data.h"
#include "message_loop.h"
#include "mouse_tracking.h"
#include "timers.h"
#include "virtual_time.h"

namespace user {
namespace {

// A driver that keeps answering true without giving the loop anything is given up on
// after this many rounds.
constexpr int kMaxDriverRounds = 1000;

desktop::IdleDriver& Driver() {
  static desktop::IdleDriver driver;
  return driver;
}

std::optional<uint64_t> NextWakeUp() {
  std::optional<uint64_t> next = NextTimerDue();
  if (auto hover = HoverDue(); hover && (!next || *hover < *next)) next = hover;
  return next;
}

}  // namespace

void WaitWhileIdle(const char* loopName, int round) {
  desktop::IdleDriver& driver = Driver();
  if (driver && round < kMaxDriverRounds) {
    // Copy: the driver may install another one.
    desktop::IdleDriver current = driver;
    if (current()) return;
  }
  if (auto next = NextWakeUp()) {
    AdvanceTo(*next);
    return;
  }
  std::string why =
      std::string(loopName) + " would wait for ever: no input, no messages, no timers, and ";
  why += driver ? "the idle driver has nothing more to do" : "no idle driver is installed";
  throw desktop::StalledLoopError(why);
}

}  // namespace user

namespace desktop {

IdleDriver SetIdleDriver(IdleDriver driver) {
  IdleDriver previous = std::move(user::Driver());
  user::Driver() = std::move(driver);
  return previous;
}

void PumpMessages() {
  MSG msg;
  while (user::FetchMessage(&msg, nullptr, 0, 0, PM_REMOVE, false, "PumpMessages")) {
    if (msg.message == WM_QUIT) {
      // Leave the quit request for the loop that owns it.
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    if (HWND dialog = user::DialogRootOf(msg.hwnd);
        dialog != nullptr && IsDialogMessageW(dialog, &msg))
      continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

void AdvanceTime(DWORD milliseconds) {
  const uint64_t target = user::Now() + milliseconds;
  for (;;) {
    PumpMessages();
    const std::optional<uint64_t> next = user::NextWakeUp();
    // A quit request left in the queue keeps due timers from running: stop there.
    if (!next || *next > target || *next <= user::Now()) break;
    user::AdvanceTo(std::max(*next, user::Now()));
  }
  user::AdvanceTo(target);
  PumpMessages();
}

}  // namespace desktop
