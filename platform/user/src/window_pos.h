// Position, size, z-order and show state of windows.
#pragma once

#include <winuser.h>

namespace user {

// The minimum, maximum and maximised sizes a window of this style gets before it is asked.
MINMAXINFO DefaultMinMaxInfo(HWND hwnd);
// The same after the window's WM_GETMINMAXINFO.
MINMAXINFO QueryMinMaxInfo(HWND hwnd);
// Places `hwnd` among its siblings: HWND_TOP, HWND_BOTTOM, HWND_TOPMOST, HWND_NOTOPMOST
// or after a sibling. Top-most windows stay above the others.
void InsertIntoZOrder(HWND hwnd, HWND after);

}  // namespace user
