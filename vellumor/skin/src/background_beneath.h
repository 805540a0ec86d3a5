// What a skinned control shows where its own picture is transparent: what its parent shows
// beneath it.
#pragma once

#include <afxwin.h>

// Paints into `dc` (at 0, 0, the control's size) what lies under `control` in its parent: the
// back buffer of a skinned window or page, or else the part of a picture control (SS_BITMAP)
// of the parent that covers the control, or else the parent's own erased background.
void PaintBackgroundBeneath(CWnd& control, HDC dc);
