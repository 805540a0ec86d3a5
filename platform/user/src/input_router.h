// Turns injected input events into window messages, at the moment a message loop reads
// them: hit testing, capture, click activation, WM_SETCURSOR, double-clicks, key states.
#pragma once

#include <winuser.h>

namespace user {

// The first input message of the calling thread that passes the filter, reading as many
// raw events as needed; false when there is none.
bool TakeInputMessage(HWND filter, UINT min, UINT max, bool remove, MSG* out);
void ResetDoubleClick();

}  // namespace user
