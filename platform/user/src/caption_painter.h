// The caption bar: colours by activation, the small icon slot, the window text in the
// caption font and the close, maximise and minimise buttons.
#pragma once

#include <wingdi.h>

#include "frame_state.h"

namespace user {

// Draws the caption bar of `frame` into `dc`, a DC whose (0,0) is the window's top-left
// corner. Nothing when the window has no caption.
void PaintCaptionBar(HDC dc, const FrameState& frame);
// The font of caption texts (made once, kept for the life of the process).
HFONT CaptionFont();

}  // namespace user
