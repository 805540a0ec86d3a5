// The frame of a window as DefWindowProcW draws it, in the classic look: borders, caption,
// menu bar, scroll bars and client edges. Drawing goes through a DC on the whole window,
// cut to what of the window is visible; the client area is never touched.
#pragma once

#include <winuser.h>

namespace user {

enum FramePart : unsigned {
  FrameBorders = 1,     // outer frame, menu bar and client edges
  FrameCaption = 2,     // caption bar with icon, text and buttons
  FrameScrollBars = 4,  // WS_VSCROLL and WS_HSCROLL bars
  FrameAll = FrameBorders | FrameCaption | FrameScrollBars,
};

// Draws the `parts` of the frame of `hwnd`, cut to `clip` (a region in screen
// coordinates; null: the whole window). Nothing when the window is not visible or has no
// non-client area.
void PaintFrame(HWND hwnd, HRGN clip, unsigned parts);

}  // namespace user
