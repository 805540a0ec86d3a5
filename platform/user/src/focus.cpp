/*
 * Holds one process-wide record of the active window, keyboard focus and mouse capture, and
 * implements the activation, focus, capture and enable calls over it. Activate is the core step:
 * it deactivates the old window, moves the new one to the top of its band among the desktop's
 * children, sends the activation messages, and drops a focus left outside the new window.
 * SetFocus, SetActiveWindow and SetForegroundWindow reduce a window to its top-level root before
 * activating it. Because window procedures may destroy windows or change the state, records and
 * state are checked again after each Deliver.
 */
#include <winbase.h>

#include "dispatch.h"
#include "focus_state.h"
#include "geometry.h"
#include "hooks.h"
#include "window.h"

namespace user {

FocusState& Focus() {
  static FocusState state;
  return state;
}

void Activate(HWND hwnd, int how) {
  FocusState& state = Focus();
  const HWND old = state.active;
  // Activating the window that is already active sends nothing. This also makes Activate(nullptr)
  // do nothing when no window is active.
  if (old == hwnd) return;
  // A CBT hook returning nonzero vetoes the activation before any message is sent. Deactivating to
  // null is never put to the hook.
  if (hwnd != nullptr && HooksInstalled(WH_CBT) &&
      CallHooks(WH_CBT, HCBT_ACTIVATE, reinterpret_cast<WPARAM>(hwnd), 0) != 0) {
    return;
  }
  if (old != nullptr && FindWindowRecord(old) != nullptr) {
    Deliver(old, WM_NCACTIVATE, FALSE, 0);
    Deliver(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, IsIconic(old)),
            reinterpret_cast<LPARAM>(hwnd));
  }
  // The state changes before the activation messages, so a procedure that calls GetActiveWindow
  // during WM_ACTIVATE sees the new window.
  state.active = hwnd;
  if (hwnd != nullptr && FindWindowRecord(hwnd) != nullptr) {
    Window* w = FindWindowRecord(hwnd);
    // The activated window comes to the top of its band, without messages.
    if (Window* desktop = FindWindowRecord(w->parent)) {
      const bool topMost = (w->exStyle & WS_EX_TOPMOST) != 0;
      auto& list = desktop->children;
      std::erase(list, hwnd);
      auto it = list.begin();
      if (!topMost) {
        while (it != list.end()) {
          Window* other = FindWindowRecord(*it);
          if (other == nullptr || !(other->exStyle & WS_EX_TOPMOST)) break;
          ++it;
        }
      }
      list.insert(it, hwnd);
    }
    Deliver(hwnd, WM_NCACTIVATE, TRUE, 0);
    Deliver(hwnd, WM_ACTIVATE, MAKEWPARAM(how, IsIconic(hwnd)), reinterpret_cast<LPARAM>(old));
  }
  // A focus left in the window that lost the activation goes.
  if (state.active == hwnd && state.focus != nullptr &&
      (hwnd == nullptr || !IsSelfOrDescendant(hwnd, state.focus))) {
    SetFocus(nullptr);
  }
}

void ActivateOtherThan(HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  HWND next = nullptr;
  if (w != nullptr && w->owner != nullptr) {
    Window* owner = FindWindowRecord(w->owner);
    if (owner != nullptr && (owner->style & WS_VISIBLE) && !(owner->style & WS_DISABLED))
      next = w->owner;
  }
  if (next == nullptr) {
    Window* desktop = FindWindowRecord(DesktopHandle());
    // The scan runs from the front of the list, so the first visible, enabled, non-minimised
    // window found is the topmost one. When none qualifies, next stays null and the activation is
    // cleared.
    for (HWND candidate : desktop->children) {
      Window* c = FindWindowRecord(candidate);
      if (candidate == hwnd || c == nullptr || c->destroying) continue;
      if ((c->style & WS_VISIBLE) && !(c->style & WS_DISABLED) &&
          !(c->exStyle & WS_EX_NOACTIVATE) && !(c->style & WS_MINIMIZE)) {
        next = candidate;
        break;
      }
    }
  }
  Activate(next, WA_ACTIVE);
}

void ForgetFocusOf(HWND hwnd) {
  FocusState& state = Focus();
  if (state.focus != nullptr && IsSelfOrDescendant(hwnd, state.focus)) state.focus = nullptr;
  if (state.capture != nullptr && IsSelfOrDescendant(hwnd, state.capture)) state.capture = nullptr;
  if (state.active != nullptr && IsSelfOrDescendant(hwnd, state.active)) state.active = nullptr;
}

}  // namespace user

using namespace user;

HWND WINAPI GetActiveWindow(void) {
  return Focus().active;
}

HWND WINAPI SetActiveWindow(HWND hwnd) {
  const HWND old = Focus().active;
  if (hwnd != nullptr) {
    Window* w = ValidWindow(hwnd);
    if (w == nullptr) return nullptr;
    // A child window activates its top-level root instead.
    hwnd = RootOf(hwnd);
  }
  Activate(hwnd, WA_ACTIVE);
  return old;
}

HWND WINAPI GetForegroundWindow(void) {
  return Focus().active;
}

BOOL WINAPI SetForegroundWindow(HWND hwnd) {
  if (ValidWindow(hwnd) == nullptr) return FALSE;
  Activate(RootOf(hwnd), WA_ACTIVE);
  return TRUE;
}

HWND WINAPI GetFocus(void) {
  return Focus().focus;
}

HWND WINAPI SetFocus(HWND hwnd) {
  FocusState& state = Focus();
  const HWND old = state.focus;
  // The focus is cleared before WM_KILLFOCUS is sent, and the message carries a null new focus.
  if (hwnd == nullptr) {
    state.focus = nullptr;
    if (old != nullptr && FindWindowRecord(old) != nullptr) Deliver(old, WM_KILLFOCUS, 0, 0);
    return old;
  }
  Window* w = ValidWindow(hwnd);
  if (w == nullptr) return nullptr;
  if (HooksInstalled(WH_CBT) && CallHooks(WH_CBT, HCBT_SETFOCUS, reinterpret_cast<WPARAM>(hwnd),
                                          reinterpret_cast<LPARAM>(old)) != 0) {
    return nullptr;
  }
  // Focusing a window inside an inactive top-level window activates that window first. If the
  // activation is refused, or hwnd is destroyed during it, SetFocus fails with null.
  const HWND top = RootOf(hwnd);
  if (top != state.active) {
    Activate(top, WA_ACTIVE);
    if (FindWindowRecord(hwnd) == nullptr || state.active != top) return nullptr;
  }
  const HWND previous = state.focus;
  if (previous == hwnd) return previous;
  // The focus is set before WM_KILLFOCUS is sent. WM_SETFOCUS is skipped if that handler has moved
  // the focus elsewhere.
  state.focus = hwnd;
  if (previous != nullptr && FindWindowRecord(previous) != nullptr) {
    Deliver(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
  }
  if (state.focus == hwnd && FindWindowRecord(hwnd) != nullptr) {
    Deliver(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
  }
  return previous;
}

HWND WINAPI GetCapture(void) {
  return Focus().capture;
}

HWND WINAPI SetCapture(HWND hwnd) {
  FocusState& state = Focus();
  const HWND old = state.capture;
  if (hwnd != nullptr && ValidWindow(hwnd) == nullptr) return nullptr;
  state.capture = hwnd;
  // Only the window losing the capture gets WM_CAPTURECHANGED, with the new capture window in
  // lParam. Setting the same window again sends nothing.
  if (old != nullptr && old != hwnd && FindWindowRecord(old) != nullptr) {
    Deliver(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
  }
  return old;
}

BOOL WINAPI ReleaseCapture(void) {
  FocusState& state = Focus();
  const HWND old = state.capture;
  state.capture = nullptr;
  if (old != nullptr && FindWindowRecord(old) != nullptr) Deliver(old, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

BOOL WINAPI IsWindowEnabled(HWND hwnd) {
  Window* w = ValidWindow(hwnd);
  return w != nullptr && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}

BOOL WINAPI EnableWindow(HWND hwnd, BOOL enable) {
  Window* w = ValidWindow(hwnd);
  if (w == nullptr) return FALSE;
  // The return value is the previous state, not success: TRUE means the window was disabled before
  // the call.
  const BOOL wasDisabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
  if (enable && wasDisabled) {
    w->style &= ~static_cast<DWORD>(WS_DISABLED);
    Deliver(hwnd, WM_ENABLE, TRUE, 0);
  } else if (!enable && !wasDisabled) {
    // WM_CANCELMODE is sent before the style changes. Its handler may destroy the window, hence
    // the lookup that follows.
    Deliver(hwnd, WM_CANCELMODE, 0, 0);
    if ((w = FindWindowRecord(hwnd)) == nullptr) return FALSE;
    w->style |= WS_DISABLED;
    if (Focus().focus != nullptr && IsSelfOrDescendant(hwnd, Focus().focus)) SetFocus(nullptr);
    Deliver(hwnd, WM_ENABLE, FALSE, 0);
  }
  return wasDisabled;
}
