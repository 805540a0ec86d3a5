// The few region and DC operations of GDI that the desktop uses, in its own terms.
#pragma once

#include <wingdi.h>

namespace user {

// A new rectangular region; the caller deletes it.
HRGN NewRegion(const RECT& rect);
HRGN NewEmptyRegion();
void DeleteRegion(HRGN region);
// dst = dst op src, where op is one of RGN_AND, RGN_OR, RGN_DIFF, RGN_COPY.
void CombineInto(HRGN dst, HRGN src, int op);
bool RegionIsEmpty(HRGN region);
RECT RegionBox(HRGN region);
HRGN CopyRegion(HRGN region);

}  // namespace user
