/*
 * Turns raw input events into mouse and keyboard messages on the current thread's input queue.
 * TakeInputMessage first serves messages already converted, then converts raw events one at a time
 * until one matches the filter or none are left. Mouse conversion updates button state, routes to
 * the capture or hit-tests, sends click activation and WM_SETCURSOR, detects double clicks, and
 * picks client or non-client messages. Key conversion updates key state, chooses system or plain
 * key messages, and builds the lParam flags. The last click is process-wide state.
 */
#include "input_router.h"

#include <cstdlib>

#include "dispatch.h"
#include "focus_state.h"
#include "geometry.h"
#include "hit_test.h"
#include "input_state.h"
#include "mouse_tracking.h"
#include "system_metrics.h"
#include "thread_queue.h"
#include "window.h"

namespace user {
namespace {

// The previous button press, kept to recognise the second press of a double click.
struct LastClick {
  bool valid = false;
  HWND hwnd = nullptr;
  UINT downMessage = 0;
  uint64_t time = 0;
  POINT pt{};
};

LastClick& Click() {
  static LastClick click;
  return click;
}

// Both tables are indexed by the event's button. In kClientDown the message after each down is its
// up, and the one after that is its double click.
constexpr UINT kClientDown[] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
constexpr UINT kButtonKeys[] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};

// Client-area message numbers become their non-client twins by this offset.
constexpr UINT kNonClientOffset = WM_MOUSEMOVE - WM_NCMOUSEMOVE;

bool IsDoubleClick(const LastClick& last, HWND hwnd, UINT down, const InputEvent& e) {
  // A double click needs the same window and button, within the double-click time, and within half
  // the double-click rectangle each way. Example: a width of 4 allows x to differ by at most 2.
  return last.valid && last.hwnd == hwnd && last.downMessage == down &&
         e.time - last.time <= Input().doubleClickTime &&
         std::abs(e.pt.x - last.pt.x) <= metrics::kDoubleClickWidth / 2 &&
         std::abs(e.pt.y - last.pt.y) <= metrics::kDoubleClickHeight / 2;
}

bool ClassHasDoubleClicks(HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  return w != nullptr && w->cls && (w->cls->style & CS_DBLCLKS);
}

// Click activation of an inactive top-level window. Returns false when the click is eaten.
bool ActivateOnClick(HWND target, int hit, UINT message) {
  const HWND top = RootOf(target);
  Window* t = FindWindowRecord(top);
  // If the window is already active, or is not to be activated, the click goes ahead without
  // WM_MOUSEACTIVATE.
  if (t == nullptr || top == Focus().active || (t->exStyle & WS_EX_NOACTIVATE)) return true;
  const LRESULT answer =
      Deliver(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top), MAKELPARAM(hit, message));
  if (answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT) Activate(top, WA_CLICKACTIVE);
  return answer != MA_ACTIVATEANDEAT && answer != MA_NOACTIVATEANDEAT;
}

bool ConvertMouse(const InputEvent& e, MSG* out) {
  InputState& input = Input();
  input.lastRead = e.pt;
  const bool down = e.kind == InputEvent::Kind::MouseDown;
  const bool up = e.kind == InputEvent::Kind::MouseUp;
  // Button state changes before routing, so the flags in the message already reflect this press or
  // release.
  if (down || up) SetKeyDown(input.keys, kButtonKeys[e.button], down);

  UINT message = WM_MOUSEMOVE;
  if (down) message = kClientDown[e.button];
  if (up) message = kClientDown[e.button] + 1;

  const HWND capture = Focus().capture;
  HitResult target;
  if (capture != nullptr && FindWindowRecord(capture) != nullptr) {
    // The capture window receives everything as client messages, without activation or
    // WM_SETCURSOR.
    target = {capture, HTCLIENT};
    // Leaving and hovering depend on what lies under the pointer, capture or not.
    if (MouseTrackingActive()) {
      const HitResult under = HitTest(e.pt);
      UpdateMouseTracking(under.hwnd, under.code, e.pt);
    }
  } else {
    target = HitTest(e.pt);
    UpdateMouseTracking(target.hwnd, target.code, e.pt);
  }
  // A point over no window drops the event.
  if (target.hwnd == nullptr) return false;

  if (capture == nullptr) {
    if (down && !ActivateOnClick(target.hwnd, target.code, message)) return false;
    // The target may have been destroyed by the messages just sent.
    if (FindWindowRecord(target.hwnd) == nullptr) return false;
    Deliver(target.hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(target.hwnd),
            MAKELPARAM(target.code, message));
    if (FindWindowRecord(target.hwnd) == nullptr) return false;
  }

  const bool client = target.code == HTCLIENT;
  if (down) {
    LastClick& last = Click();
    const bool allowed = !client || ClassHasDoubleClicks(target.hwnd);
    if (allowed && IsDoubleClick(last, target.hwnd, message, e)) {
      // A double click uses up the stored click, so a third press starts a new pair.
      last.valid = false;
      message += 2;  // WM_xBUTTONDBLCLK follows WM_xBUTTONUP
    } else {
      last = LastClick{true, target.hwnd, message, e.time, e.pt};
    }
  }

  MSG msg{};
  msg.hwnd = target.hwnd;
  msg.time = static_cast<DWORD>(e.time);
  msg.pt = e.pt;
  if (client) {
    const POINT origin = ClientOrigin(target.hwnd);
    msg.message = message;
    msg.wParam = MouseKeyFlags();
    // Client messages carry coordinates relative to the target's client origin. Non-client
    // messages carry the hit code and screen coordinates.
    msg.lParam = MAKELPARAM(e.pt.x - origin.x, e.pt.y - origin.y);
  } else {
    // Example: WM_LBUTTONDOWN becomes WM_NCLBUTTONDOWN.
    msg.message = message - kNonClientOffset;
    msg.wParam = static_cast<WPARAM>(target.code);
    msg.lParam = MAKELPARAM(e.pt.x, e.pt.y);
  }
  *out = msg;
  return true;
}

LPARAM KeyLParam(bool up, bool wasDown, bool alt) {
  // The repeat count is 1. Bit 29 is Alt, bit 30 is the previous key state, and bit 31 marks a
  // release.
  LPARAM lp = 1;
  if (alt) lp |= 1L << 29;
  if (wasDown) lp |= 1L << 30;
  if (up) lp |= static_cast<LPARAM>(1UL << 31);
  return lp;
}

bool ConvertKey(const InputEvent& e, MSG* out) {
  InputState& input = Input();
  const bool down = e.kind == InputEvent::Kind::KeyDown;
  // VK_PACKET carries a character in the high word of wParam and never touches the key state.
  const bool wasDown = e.virtualKey != VK_PACKET && IsKeyDown(input.keys, e.virtualKey);
  if (e.virtualKey != VK_PACKET) SetKeyDown(input.keys, e.virtualKey, down);
  // Alt counts only while Ctrl is up.
  const bool alt = IsKeyDown(input.keys, VK_MENU) && !IsKeyDown(input.keys, VK_CONTROL);

  // Alt released after another key was pressed with it comes as a plain key-up.
  static bool altCombined = false;
  // The flag is static, so it persists between events. An Alt press clears it, and any other key
  // pressed with Alt sets it. The Alt release is then a system key only if no other key came
  // between.
  if (e.virtualKey == VK_MENU && down) altCombined = false;
  if (e.virtualKey != VK_MENU && down && alt) altCombined = true;
  HWND target = Focus().focus;
  bool system =
      alt || e.virtualKey == VK_F10 || (e.virtualKey == VK_MENU && (down || !altCombined));
  if (target == nullptr) {
    // Without a focus, keys go to the active window as system keys.
    target = Focus().active;
    system = true;
  }
  if (target == nullptr || FindWindowRecord(target) == nullptr) return false;

  MSG msg{};
  msg.hwnd = target;
  msg.message = system ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (down ? WM_KEYDOWN : WM_KEYUP);
  msg.wParam = e.virtualKey == VK_PACKET ? MAKEWPARAM(VK_PACKET, e.packet) : e.virtualKey;
  // A key-up always reports the key as previously down.
  msg.lParam = KeyLParam(!down, down ? wasDown : true, alt);
  msg.time = static_cast<DWORD>(e.time);
  // Key messages carry the last pointer position read.
  msg.pt = input.lastRead;
  *out = msg;
  return true;
}

bool Convert(const InputEvent& e, MSG* out) {
  switch (e.kind) {
    case InputEvent::Kind::MouseMove:
    case InputEvent::Kind::MouseDown:
    case InputEvent::Kind::MouseUp:
      return ConvertMouse(e, out);
    case InputEvent::Kind::KeyDown:
    case InputEvent::Kind::KeyUp:
      return ConvertKey(e, out);
  }
  return false;
}

}  // namespace

bool TakeInputMessage(HWND filter, UINT min, UINT max, bool remove, MSG* out) {
  ThreadQueue& queue = CurrentQueue();
  for (;;) {
    for (auto it = queue.input.begin(); it != queue.input.end(); ++it) {
      // Messages for windows that no longer exist are skipped and left in the queue.
      if (!FindWindowRecord(it->hwnd)) continue;
      if (!PassesFilter(*it, filter, min, max)) continue;
      *out = *it;
      // Without removal, the same message is found again on the next call.
      if (remove) queue.input.erase(it);
      return true;
    }
    std::deque<InputEvent>& events = Input().events;
    if (events.empty()) return false;
    const InputEvent event = events.front();
    events.pop_front();
    MSG msg;
    // The conversion sends messages (hit tests, activation, cursor); `queue` stays valid
    // because queues are never removed while the desktop runs.
    if (Convert(event, &msg)) queue.input.push_back(msg);
  }
}

void ResetDoubleClick() {
  // After a reset, the next press cannot pair with one made before it.
  Click() = LastClick{};
}

}  // namespace user
