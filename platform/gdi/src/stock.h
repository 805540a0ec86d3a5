// The stock objects: made once, never deleted, shared by every DC.
#pragma once

#include <wingdi.h>

namespace gdi {

// The stock object of a GetStockObject index, or null for an index that has none.
HGDIOBJ StockObject(int index);
// The 1 x 1 monochrome bitmap that a new memory DC holds.
HBITMAP StockBitmap();

}  // namespace gdi
