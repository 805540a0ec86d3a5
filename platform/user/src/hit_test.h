// Finding the window under a screen point, as mouse input and WindowFromPoint do.
#pragma once

#include <winuser.h>

namespace user {

struct HitResult {
  HWND hwnd = nullptr;  // null when the point is over no window
  int code = HTNOWHERE;
};

// The deepest visible window under `screen` whose WM_NCHITTEST answer is not
// HTTRANSPARENT; a disabled child takes the point for its parent.
HitResult HitTest(POINT screen);
// The hit code that DefWindowProcW gives `hwnd` for a screen point.
int DefaultHitTest(HWND hwnd, POINT screen);

}  // namespace user
