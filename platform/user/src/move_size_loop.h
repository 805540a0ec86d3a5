// The modal loops of WM_SYSCOMMAND SC_MOVE and SC_SIZE: the window follows the mouse
// until the button comes up (Esc puts it back).
#pragma once

#include <winuser.h>

namespace user {

// `edge` is 0 for a move, else one of the WMSZ_* edges.
void RunMoveSizeLoop(HWND hwnd, int edge);

}  // namespace user
