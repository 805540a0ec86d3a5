// The screen surface and the DCs that draw on it: our extension for the desktop, which
// knows the windows, while GDI knows only pixels, origins and clip regions.
//
// The screen is one surface of 32 bits a pixel (0x00RRGGBB, rows top-down), by default
// 1920 x 1080. Screen coordinates have (0,0) at the top-left corner of the surface.
#pragma once

#include <windef.h>

#include <filesystem>

namespace gdi {

// The size of the screen surface in pixels.
SIZE GetScreenSize();

// Gives the screen a new size. The part that both sizes share keeps its pixels, new pixels
// are black. Existing screen DCs keep their origins and clip regions (now clipped to the new
// size). Returns false, changing nothing, unless both sides are between 1 and 16384.
bool SetScreenSize(int width, int height);

// A DC that draws on the screen: its logical (0,0) is `origin` in screen coordinates and
// everything it draws is clipped to `clip` (a region in screen coordinates, copied; the
// caller keeps and deletes its own). A null `clip` means the whole screen. The DC starts
// with the stock objects and default state of a fresh DC; free it with DeleteDC.
// Returns null when `clip` is not a region.
HDC CreateScreenDC(POINT origin, HRGN clip);

// Moves a screen DC to a new origin and visible region (same meaning as for
// CreateScreenDC), keeping every other part of its state. Returns false when `dc` is not
// a screen DC or `clip` is not a region.
bool SetScreenDCVisibleRegion(HDC dc, POINT origin, HRGN clip);

// Copies the screen pixels of `source` so that its top-left corner lands at `destination`,
// writing only inside `clip` (screen coordinates; null means the whole screen). Overlapping
// source and destination are copied as if through a temporary copy, so this serves for
// scrolling and for moving a window's pixels. Parts of `source` outside the screen read as
// black.
void CopySurfaceRect(const RECT& source, POINT destination, HRGN clip);

// The screen pixel at `point` as a COLORREF, or CLR_INVALID outside the screen.
COLORREF GetSurfacePixel(POINT point);

// Writes the part of the screen inside `rect` (cut to the screen) as an 8-bit RGB PNG
// file: a screenshot of a window or of the whole screen. Returns false, writing no file
// or removing a partial one, when the rectangle is empty after cutting or the file cannot
// be written.
bool WriteSurfacePng(const RECT& rect, const std::filesystem::path& path);

// System colours belong to the desktop; the few drawing calls of ours that use them
// (DrawStateW's disabled look) ask this function. Until the desktop sets it (or after it
// passes null), the classic Windows defaults are used.
using SysColorSource = COLORREF (*)(int index);
void SetSysColorSource(SysColorSource source);

}  // namespace gdi
