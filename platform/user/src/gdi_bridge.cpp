/*
 * Thin wrappers over GDI region calls that treat a null region as empty. For null, RegionIsEmpty
 * answers true, RegionBox gives an all-zero rectangle, CopyRegion returns a new empty region, and
 * DeleteRegion does nothing.
 */
#include "gdi_bridge.h"

namespace user {

HRGN NewRegion(const RECT& rect) {
  return CreateRectRgn(rect.left, rect.top, rect.right, rect.bottom);
}

HRGN NewEmptyRegion() {
  return CreateRectRgn(0, 0, 0, 0);
}

void DeleteRegion(HRGN region) {
  if (region != nullptr) DeleteObject(region);
}

void CombineInto(HRGN dst, HRGN src, int op) {
  CombineRgn(dst, dst, src, op);
}

bool RegionIsEmpty(HRGN region) {
  RECT box{};
  return region == nullptr || GetRgnBox(region, &box) == NULLREGION;
}

RECT RegionBox(HRGN region) {
  RECT box{};
  if (region != nullptr) GetRgnBox(region, &box);
  return box;
}

HRGN CopyRegion(HRGN region) {
  HRGN copy = NewEmptyRegion();
  // The copy is always a newly created region, which the caller must delete, even when the source
  // is null.
  if (region != nullptr) CombineRgn(copy, region, nullptr, RGN_COPY);
  return copy;
}

}  // namespace user
