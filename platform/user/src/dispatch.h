// Delivery of a message to a window procedure: the one place every message passes, so
// traces and the call-window-procedure hook see them all.
#pragma once

#include <winuser.h>

namespace desktop {
class MessageTrace;
}

namespace user {

// Calls the window procedure of `hwnd`; 0 when the window does not exist.
LRESULT Deliver(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, bool posted = false);

desktop::MessageTrace* ActiveTrace();
void SetActiveTrace(desktop::MessageTrace* trace);

}  // namespace user
