// Dialog base units: the average character width and the height of a dialog's font.
#pragma once

#include <windef.h>

namespace user {

// The base units of `font` measured on the screen (null: the system font's).
SIZE DialogBaseUnits(HFONT font);
RECT DialogUnitsToPixels(const RECT& units, SIZE base);

}  // namespace user
