/*
 * Returns the desktop to an empty state: it drops the idle driver and destroys top-level windows
 * one at a time. It then resets hooks, timers, clipboard, queues, input, double-click and mouse
 * tracking, focus, responder, cursors, caret, device contexts and application classes.
 */
#include <desktop/idle.h>
#include <desktop/reset.h>

#include "caret.h"
#include "clipboard_state.h"
#include "cursors.h"
#include "focus_state.h"
#include "hooks.h"
#include "input_router.h"
#include "input_state.h"
#include "mouse_tracking.h"
#include "painting.h"
#include "responder.h"
#include "thread_queue.h"
#include "timers.h"
#include "window.h"

namespace desktop {

void ResetDesktop() {
  SetIdleDriver(nullptr);
  // Windows go first, so that they can still use everything else while they close.
  for (;;) {
    // The child list is copied because destroying a window changes it, and each pass takes the
    // current topmost window.
    const std::vector<HWND> tops = user::FindWindowRecord(user::DesktopHandle())->children;
    if (tops.empty()) break;
    DestroyWindow(tops.front());
    // Stops when a window is still alive after DestroyWindow, which would otherwise make the loop
    // spin forever on it.
    if (user::FindWindowRecord(tops.front()) != nullptr) break;
  }
  user::RemoveAllHooks();
  user::KillAllTimers();
  user::ResetClipboard();
  user::ClearQueues();
  user::ResetInput();
  user::ResetDoubleClick();
  user::ResetMouseTracking();
  user::Focus() = user::FocusState{};
  user::ResetResponder();
  user::ResetCursors();
  user::Caret() = user::CaretState{};
  user::ReleaseAllDCs();
  user::ClassRegistry::Get().RemoveApplicationClasses();
}

}  // namespace desktop
