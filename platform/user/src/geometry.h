// Window geometry: the frame a style gives, and where windows lie on the screen.
#pragma once

#include <winuser.h>

#include "window.h"

namespace user {

// The client rectangle that the default non-client calculation leaves inside `window`
// for these styles (both in the same coordinates).
RECT ClientFromWindowRect(const RECT& window, DWORD style, DWORD exStyle, bool hasMenu);
// The inverse without scroll bars, as AdjustWindowRectEx documents it.
RECT WindowFromClientRect(const RECT& client, DWORD style, DWORD exStyle, bool hasMenu);

// Screen position of the client area's (0,0) of `hwnd`; the desktop's is (0,0).
POINT ClientOrigin(HWND hwnd);
RECT ScreenWindowRect(HWND hwnd);
RECT ScreenClientRect(HWND hwnd);
// The rectangle of the work area (the screen without the task bar).
RECT WorkArea();
RECT ScreenRect();

bool IsTopLevel(const Window& w);
bool HasMenuBar(const Window& w);
// Visible itself and through every ancestor.
bool IsReallyVisible(HWND hwnd);
// `hwnd` is `ancestor` or lies below it.
bool IsSelfOrDescendant(HWND ancestor, HWND hwnd);
HWND RootOf(HWND hwnd);

RECT MakeRect(int left, int top, int right, int bottom);
int Width(const RECT& r);
int Height(const RECT& r);
bool Contains(const RECT& r, POINT p);
RECT Offset(RECT r, int dx, int dy);

}  // namespace user
