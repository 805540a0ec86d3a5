/*
 * Measures a font's dialog base units on a screen DC and scales dialog-unit rectangles to pixels
 * from them. Four horizontal dialog units make one base width, and eight vertical units make one
 * base height.
 */
#include "dialog_units.h"

#include <winbase.h>
#include <wingdi.h>
#include <winuser.h>

namespace user {

SIZE DialogBaseUnits(HFONT font) {
  HDC dc = GetDC(nullptr);
  HGDIOBJ old =
      SelectObject(dc, font != nullptr ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
  TEXTMETRICW metrics{};
  SIZE extent{};
  static const WCHAR kLetters[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  const bool measured =
      GetTextMetricsW(dc, &metrics) && GetTextExtentPoint32W(dc, kLetters, 52, &extent);
  // The previous object goes back into the DC before it is released, so the font is never left
  // selected in the screen DC.
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  // Failed or non-positive measurements fall back to 8 by 16. Example: 52 letters 364 pixels wide
  // give 364 / 26 = 14, and (14 + 1) / 2 = 7.
  if (!measured || metrics.tmHeight <= 0 || extent.cx <= 0) return SIZE{8, 16};
  // The average width of the alphabet, rounded, as Windows computes it.
  return SIZE{(extent.cx / 26 + 1) / 2, metrics.tmHeight};
}

RECT DialogUnitsToPixels(const RECT& units, SIZE base) {
  // MulDiv rounds to the nearest integer. Example: 10 units with a base width of 7 give 70 / 4 =
  // 17.5, which becomes 18 pixels.
  return RECT{MulDiv(units.left, base.cx, 4), MulDiv(units.top, base.cy, 8),
              MulDiv(units.right, base.cx, 4), MulDiv(units.bottom, base.cy, 8)};
}

}  // namespace user
