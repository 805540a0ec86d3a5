// The dotted frame that tells where the keyboard focus is.
#pragma once

#include <windows.h>

// Inverts every other pixel along the inside edge of `rect`, as a focus rectangle looks; a
// second call on the same pixels takes it away again.
void DrawFocusFrame(HDC dc, const RECT& rect);
