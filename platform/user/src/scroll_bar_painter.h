// The standard scroll bars of a window (WS_VSCROLL, WS_HSCROLL): arrows, trough and thumb.
#pragma once

#include <wingdi.h>

#include "frame_state.h"

namespace user {

// Draws the scroll bars of `frame` into `dc`, a DC whose (0,0) is the window's top-left
// corner, with the thumb where the bar's position puts it.
void PaintScrollBars(HDC dc, const FrameState& frame);

}  // namespace user
