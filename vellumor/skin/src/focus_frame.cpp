/*
 * Draws a dotted focus frame by inverting every other pixel round the inside edge of a rectangle.
 */
#include "focus_frame.h"

namespace {

void Invert(HDC dc, int x, int y) {
  const COLORREF colour = GetPixel(dc, x, y);
  // A pixel outside the clip region reports CLR_INVALID and is left alone; any other pixel is
  // flipped to its complement.
  if (colour != CLR_INVALID) SetPixelV(dc, x, y, colour ^ 0xFFFFFF);
}

}  // namespace

void DrawFocusFrame(HDC dc, const RECT& rect) {
  // A rectangle less than 2 pixels wide or high gets no frame.
  if (rect.right - rect.left < 2 || rect.bottom - rect.top < 2) return;
  for (int x = rect.left; x < rect.right; x += 2) {
    Invert(dc, x, rect.top);
    Invert(dc, x, rect.bottom - 1);
  }
  // The side dots start two rows down, keeping the same every-other-pixel rhythm below the top
  // line.
  for (int y = rect.top + 2; y < rect.bottom - 1; y += 2) {
    Invert(dc, rect.left, y);
    Invert(dc, rect.right - 1, y);
  }
}
