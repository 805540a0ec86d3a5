// Invalid regions, WM_PAINT, and the DCs of windows (clipped to what of them is visible).
#pragma once

#include <winuser.h>

namespace user {

// A WM_PAINT for the first window of the calling thread (parents before children, top
// windows first) that is visible and needs painting; false when none does.
bool TakePaintMessage(HWND filter, UINT min, UINT max, MSG* out);
// After a WM_PAINT was dispatched: what the window left invalid is validated.
void ValidateAfterPaint(HWND hwnd);
// Sends WM_NCPAINT to `hwnd` when its frame waits to be painted and it is visible.
void PaintPendingFrame(HWND hwnd);
// Marks the frame of `hwnd` (when it has one) to be painted with the window's next paint:
// RedrawWindow's RDW_INVALIDATE | RDW_FRAME on the non-client area alone.
void InvalidateFrame(HWND hwnd);
// Deletes the DCs handed out for `hwnd` (a window being destroyed).
void ForgetWindowDCs(HWND hwnd);
void ReleaseAllDCs();
// Invalidates, with erasing, every visible window under a screen rectangle that
// `uncovered` no longer covers.
void InvalidateScreenArea(const RECT& screen, HWND uncovered);
// The screen region where `hwnd` may draw: its client area (or whole window) cut by its
// ancestors, by siblings above it and, when asked, by its children.
HRGN VisibleRegion(HWND hwnd, bool wholeWindow, bool clipChildren);

}  // namespace user
