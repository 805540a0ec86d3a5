// Region objects and the DC's clip region.
#include <wingdi.h>

#include <cstring>

#include "device_context.h"
#include "lock.h"

using namespace gdi;

namespace {

// Every caller treats a null result as failure.
RegionObject* FindRegion(HRGN handle) {
  return ObjectTable::Instance().Get<RegionObject>(handle);
}

// Only RGN_DIFF reaches the default case: callers reject modes outside RGN_AND..RGN_COPY and
// handle RGN_COPY before calling this.
Region::Op ToOp(int mode) {
  switch (mode) {
    case RGN_AND:
      return Region::Op::And;
    case RGN_OR:
      return Region::Op::Or;
    case RGN_XOR:
      return Region::Op::Xor;
    default:
      return Region::Op::Diff;
  }
}

// The value that the clip calls return, taken from the clip as DeviceClip computes it rather than
// from the stored clip alone.
int ClipComplexity(const DcObject& dc) {
  return DeviceClip(dc).Complexity();
}

// The mapped corners are normalised because mapping can swap them, for example when the y axis
// runs upward.
RECT LogicalRectToDevice(const DcObject& dc, int left, int top, int right, int bottom) {
  POINT a = dc.LogicalToDevice({left, top});
  POINT b = dc.LogicalToDevice({right, bottom});
  return NormalizedRect({a.x, a.y, b.x, b.y});
}

}  // namespace

// Corners given in either order make the same region.
HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  GdiLock lock;
  return static_cast<HRGN>(ObjectTable::Instance().Add(
      std::make_unique<RegionObject>(Region(NormalizedRect({left, top, right, bottom})))));
}

HRGN CreateRectRgnIndirect(const RECT* rect) {
  if (rect == nullptr) return nullptr;
  return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

BOOL SetRectRgn(HRGN handle, int left, int top, int right, int bottom) {
  GdiLock lock;
  RegionObject* region = FindRegion(handle);
  if (region == nullptr) return FALSE;
  region->region = Region(NormalizedRect({left, top, right, bottom}));
  return TRUE;
}

// src2 is only looked up for the combining modes, so RGN_COPY works with any src2. dest may also
// be a source, because Combine builds the new region before it is assigned.
int CombineRgn(HRGN dest, HRGN src1, HRGN src2, int mode) {
  GdiLock lock;
  RegionObject* d = FindRegion(dest);
  RegionObject* a = FindRegion(src1);
  if (d == nullptr || a == nullptr || mode < RGN_AND || mode > RGN_COPY) return ERROR;
  if (mode == RGN_COPY) {
    d->region = a->region;
    return d->region.Complexity();
  }
  RegionObject* b = FindRegion(src2);
  if (b == nullptr) return ERROR;
  d->region = Region::Combine(a->region, b->region, ToOp(mode));
  return d->region.Complexity();
}

int OffsetRgn(HRGN handle, int dx, int dy) {
  GdiLock lock;
  RegionObject* region = FindRegion(handle);
  if (region == nullptr) return ERROR;
  region->region.Offset(dx, dy);
  return region->region.Complexity();
}

int GetRgnBox(HRGN handle, LPRECT box) {
  GdiLock lock;
  RegionObject* region = FindRegion(handle);
  if (region == nullptr || box == nullptr) return ERROR;
  *box = region->region.Bounds();
  return region->region.Complexity();
}

BOOL PtInRegion(HRGN handle, int x, int y) {
  GdiLock lock;
  RegionObject* region = FindRegion(handle);
  return region && region->region.Contains(x, y);
}

BOOL RectInRegion(HRGN handle, const RECT* rect) {
  GdiLock lock;
  RegionObject* region = FindRegion(handle);
  return region && rect && region->region.Intersects(NormalizedRect(*rect));
}

BOOL EqualRgn(HRGN a, HRGN b) {
  GdiLock lock;
  RegionObject* ra = FindRegion(a);
  RegionObject* rb = FindRegion(b);
  if (ra == nullptr || rb == nullptr) return ERROR;
  return ra->region == rb->region;
}

// With null data this is a size query. For 3 rectangles, needed = 32 header bytes + 3 × 16 = 80.
DWORD GetRegionData(HRGN handle, DWORD size, LPRGNDATA data) {
  GdiLock lock;
  RegionObject* region = FindRegion(handle);
  if (region == nullptr) return 0;
  const std::vector<RECT>& rects = region->region.Rects();
  DWORD rectBytes = static_cast<DWORD>(rects.size() * sizeof(RECT));
  DWORD needed = sizeof(RGNDATAHEADER) + rectBytes;
  if (data == nullptr) return needed;
  if (size < needed) return 0;
  data->rdh.dwSize = sizeof(RGNDATAHEADER);
  data->rdh.iType = RDH_RECTANGLES;
  data->rdh.nCount = static_cast<DWORD>(rects.size());
  data->rdh.nRgnSize = rectBytes;
  data->rdh.rcBound = region->region.Bounds();
  // An empty region writes only the header.
  if (!rects.empty()) std::memcpy(data->Buffer, rects.data(), rectBytes);
  return needed;
}

// Each rectangle is ORed in, so overlapping, unsorted or reversed input still ends in canonical
// form.
HRGN ExtCreateRegion(const void* transform, DWORD size, const RGNDATA* data) {
  GdiLock lock;
  // Transforms are not kept here: only the identity (no transform) is accepted.
  if (transform != nullptr || data == nullptr || size < sizeof(RGNDATAHEADER)) return nullptr;
  if (data->rdh.iType != RDH_RECTANGLES) return nullptr;
  // The product is taken in 64 bits so that a huge nCount cannot wrap the size check.
  if (size < sizeof(RGNDATAHEADER) + static_cast<uint64_t>(data->rdh.nCount) * sizeof(RECT))
    return nullptr;
  Region result;
  for (DWORD i = 0; i < data->rdh.nCount; ++i) {
    RECT r;
    std::memcpy(&r, data->Buffer + i * sizeof(RECT), sizeof r);
    result = Region::Combine(result, Region(NormalizedRect(r)), Region::Op::Or);
  }
  return static_cast<HRGN>(
      ObjectTable::Instance().Add(std::make_unique<RegionObject>(std::move(result))));
}

int SelectClipRgn(HDC hdc, HRGN region) {
  return ExtSelectClipRgn(hdc, region, RGN_COPY);
}

// A null handle only clears the clip with RGN_COPY. With the other modes, a DC without a clip is
// combined as if its clip were the whole device area.
int ExtSelectClipRgn(HDC hdc, HRGN handle, int mode) {
  GdiLock lock;
  DcObject* dc = FindDc(hdc);
  if (dc == nullptr || mode < RGN_AND || mode > RGN_COPY) return ERROR;
  RegionObject* region = FindRegion(handle);
  if (handle == nullptr) {
    if (mode != RGN_COPY) return ERROR;
    dc->SetClip(std::nullopt);
    return ClipComplexity(*dc);
  }
  if (region == nullptr) return ERROR;
  if (mode == RGN_COPY) {
    dc->SetClip(region->region);
  } else {
    Region current = dc->state.clip ? *dc->state.clip : DeviceArea(*dc);
    dc->SetClip(Region::Combine(current, region->region, ToOp(mode)));
  }
  return ClipComplexity(*dc);
}

// Returns 0 when no clip is selected, 1 after copying the stored clip, and -1 for a bad DC or
// region.
int GetClipRgn(HDC hdc, HRGN handle) {
  GdiLock lock;
  DcObject* dc = FindDc(hdc);
  RegionObject* region = FindRegion(handle);
  if (dc == nullptr || region == nullptr) return -1;
  if (!dc->state.clip) return 0;
  region->region = *dc->state.clip;
  return 1;
}

// The box is mapped back to logical units corner by corner, with no normalising.
int GetClipBox(HDC hdc, LPRECT box) {
  GdiLock lock;
  DcObject* dc = FindDc(hdc);
  if (dc == nullptr || box == nullptr) return ERROR;
  Region clip = DeviceClip(*dc);
  RECT b = clip.Bounds();
  POINT a = dc->DeviceToLogical({b.left, b.top});
  POINT c = dc->DeviceToLogical({b.right, b.bottom});
  *box = {a.x, a.y, c.x, c.y};
  return clip.Complexity();
}

// Intersected gives a single-rectangle clip its shortcut; with no clip, the device area is the
// starting shape.
int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
  GdiLock lock;
  DcObject* dc = FindDc(hdc);
  if (dc == nullptr) return ERROR;
  Region current = dc->state.clip ? *dc->state.clip : DeviceArea(*dc);
  dc->SetClip(current.Intersected(LogicalRectToDevice(*dc, left, top, right, bottom)));
  return ClipComplexity(*dc);
}

int ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom) {
  GdiLock lock;
  DcObject* dc = FindDc(hdc);
  if (dc == nullptr) return ERROR;
  Region current = dc->state.clip ? *dc->state.clip : DeviceArea(*dc);
  dc->SetClip(Region::Combine(current, Region(LogicalRectToDevice(*dc, left, top, right, bottom)),
                              Region::Op::Diff));
  return ClipComplexity(*dc);
}

// dx and dy shift the stored device-space clip as given; with no clip, nothing moves.
int OffsetClipRgn(HDC hdc, int dx, int dy) {
  GdiLock lock;
  DcObject* dc = FindDc(hdc);
  if (dc == nullptr) return ERROR;
  if (dc->state.clip) {
    Region moved = *dc->state.clip;
    moved.Offset(dx, dy);
    dc->SetClip(std::move(moved));
  }
  return ClipComplexity(*dc);
}

BOOL PtVisible(HDC hdc, int x, int y) {
  GdiLock lock;
  DcObject* dc = FindDc(hdc);
  if (dc == nullptr) return FALSE;
  // The point is tested in device space, against the same clip that drawing uses.
  POINT p = dc->LogicalToDevice({x, y});
  return DeviceClip(*dc).Contains(p.x, p.y);
}

BOOL RectVisible(HDC hdc, const RECT* rect) {
  GdiLock lock;
  DcObject* dc = FindDc(hdc);
  if (dc == nullptr || rect == nullptr) return FALSE;
  return DeviceClip(*dc).Intersects(
      LogicalRectToDevice(*dc, rect->left, rect->top, rect->right, rect->bottom));
}
