// Filling rectangles and regions, and gradients.
#include <wingdi.h>

#include <algorithm>

#include "lock.h"
#include "paint.h"

using namespace gdi;

namespace {

// These are the high bytes of the PATCOPY and DSTINVERT raster operations.
constexpr uint8_t kPatCopy = 0xF0;
constexpr uint8_t kDstInvert = 0x55;

// Normalizes before mapping. InvertRect uses this, while FillRect and FrameRect map the rectangle
// as given.
RECT LogicalToTarget(const Canvas& canvas, const RECT& r) {
  return canvas.ToTarget(NormalizedRect(r));
}

// The rectangles of a region (logical coordinates) as target rectangles.
std::vector<RECT> RegionTargetRects(const Canvas& canvas, HRGN handle) {
  std::vector<RECT> rects;
  // An unknown region handle gives an empty list.
  if (auto* region = ObjectTable::Instance().Get<RegionObject>(handle)) {
    for (const RECT& r : region->region.Rects()) rects.push_back(canvas.ToTarget(r));
  }
  return rects;
}

// Keeps the top 8 bits of a 16-bit TRIVERTEX channel, so 0xFF00 gives 0xFF.
uint32_t Channel(COLOR16 c) {
  return c >> 8;
}

// Mixes each channel linearly at num/den of the way from a to b. For example, red from 0 to 0xFF00
// at num 1, den 4 gives 255 / 4 = 63.
uint32_t Interpolate(const TRIVERTEX& a, const TRIVERTEX& b, int64_t num, int64_t den) {
  auto mix = [&](COLOR16 ca, COLOR16 cb) {
    return static_cast<uint32_t>((Channel(ca) * (den - num) + Channel(cb) * num) / den);
  };
  return (mix(a.Red, b.Red) << 16) | (mix(a.Green, b.Green) << 8) | mix(a.Blue, b.Blue);
}

void FillGradientRect(const Canvas& canvas, const TRIVERTEX& v1, const TRIVERTEX& v2,
                      bool vertical) {
  // The colour runs from the vertex with the smaller coordinate to the other.
  const TRIVERTEX& start = (vertical ? v1.y <= v2.y : v1.x <= v2.x) ? v1 : v2;
  // The end vertex is whichever one start is not, compared by address.
  const TRIVERTEX& end = &start == &v1 ? v2 : v1;
  RECT rect = canvas.ToTarget(NormalizedRect({v1.x, v1.y, v2.x, v2.y}));
  int64_t span = vertical ? rect.bottom - rect.top : rect.right - rect.left;
  // An empty rectangle or a zero span draws nothing; this also keeps Interpolate from dividing by
  // zero.
  if (span <= 0 || rect.left >= rect.right || rect.top >= rect.bottom) return;
  // Only the part of the gradient inside each clip rectangle is painted, with pixels set directly
  // and no raster operation.
  for (const RECT& clip : canvas.clip->Rects()) {
    RECT r = RectIntersection(clip, rect);
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) {
        // at runs from 0 to span - 1, so the last pixel falls just short of the end colour. For
        // example, a span of 4 gives mixes of 0, 1/4, 2/4 and 3/4.
        int64_t at = vertical ? y - rect.top : x - rect.left;
        canvas.target->Set(x, y, Interpolate(start, end, at, span));
      }
    }
  }
}

}  // namespace

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
  GdiLock lock;
  std::optional<Canvas> canvas = MakeCanvas(hdc);
  if (!canvas || rect == nullptr) return 0;
  std::optional<BrushPaint> paint = BrushPaint::Of(*canvas->dc, brush);
  // BrushPaint::Of gives nothing for a null brush, which still succeeds; a handle that is not a
  // brush returns 0.
  if (!paint)
    return ObjectTable::Instance().Get<BrushObject>(brush) ? 1 : 0;  // a null brush paints nothing
  FillTargetRect(*canvas, canvas->ToTarget(*rect), *paint, kPatCopy);
  return 1;
}

int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush) {
  GdiLock lock;
  std::optional<Canvas> canvas = MakeCanvas(hdc);
  if (!canvas || rect == nullptr) return 0;
  std::optional<BrushPaint> paint = BrushPaint::Of(*canvas->dc, brush);
  if (!paint) return 0;
  RECT r = canvas->ToTarget(*rect);
  // An empty rectangle succeeds without drawing.
  if (RectEmpty(r)) return 1;
  // The four sides are the top, bottom, left and right edges, each one pixel thick. Corner pixels
  // are painted twice, which pattern copy makes harmless.
  for (const RECT& side :
       {RECT{r.left, r.top, r.right, r.top + 1}, RECT{r.left, r.bottom - 1, r.right, r.bottom},
        RECT{r.left, r.top, r.left + 1, r.bottom}, RECT{r.right - 1, r.top, r.right, r.bottom}})
    FillTargetRect(*canvas, side, *paint, kPatCopy);
  return 1;
}

BOOL InvertRect(HDC hdc, const RECT* rect) {
  GdiLock lock;
  std::optional<Canvas> canvas = MakeCanvas(hdc);
  if (!canvas || rect == nullptr) return FALSE;
  // Under DSTINVERT the brush colour has no effect; each destination pixel is inverted.
  FillTargetRect(*canvas, LogicalToTarget(*canvas, *rect), BrushPaint::Solid(0), kDstInvert);
  return TRUE;
}

BOOL FillRgn(HDC hdc, HRGN region, HBRUSH brush) {
  GdiLock lock;
  std::optional<Canvas> canvas = MakeCanvas(hdc);
  // The region is checked first, so an unknown handle fails instead of filling nothing.
  if (!canvas || ObjectTable::Instance().Get<RegionObject>(region) == nullptr) return FALSE;
  std::optional<BrushPaint> paint = BrushPaint::Of(*canvas->dc, brush);
  if (!paint) return FALSE;
  for (const RECT& r : RegionTargetRects(*canvas, region))
    FillTargetRect(*canvas, r, *paint, kPatCopy);
  return TRUE;
}

BOOL PaintRgn(HDC hdc, HRGN region) {
  GdiLock lock;
  DcObject* dc = FindDc(hdc);
  return dc ? FillRgn(hdc, region, static_cast<HBRUSH>(dc->state.brush)) : FALSE;
}

BOOL InvertRgn(HDC hdc, HRGN region) {
  GdiLock lock;
  std::optional<Canvas> canvas = MakeCanvas(hdc);
  if (!canvas || ObjectTable::Instance().Get<RegionObject>(region) == nullptr) return FALSE;
  for (const RECT& r : RegionTargetRects(*canvas, region))
    FillTargetRect(*canvas, r, BrushPaint::Solid(0), kDstInvert);
  return TRUE;
}

BOOL FrameRgn(HDC hdc, HRGN handle, HBRUSH brush, int width, int height) {
  GdiLock lock;
  std::optional<Canvas> canvas = MakeCanvas(hdc);
  auto* region = ObjectTable::Instance().Get<RegionObject>(handle);
  if (!canvas || region == nullptr || width < 1 || height < 1) return FALSE;
  std::optional<BrushPaint> paint = BrushPaint::Of(*canvas->dc, brush);
  if (!paint) return FALSE;
  // The frame is the region less the region shrunk by the frame's width and height: a
  // pixel stays inside when the pixels that far away on all four sides are inside too.
  Region shrunk = region->region;
  // For example, for a rectangle from 0 to 10 with width 2, the copies moved right and left cover
  // 2 to 12 and -2 to 8, so shrunk is 2 to 8. The frame is then 0 to 2 and 8 to 10.
  for (POINT shift : {POINT{width, 0}, POINT{-width, 0}, POINT{0, height}, POINT{0, -height}}) {
    Region moved = region->region;
    moved.Offset(shift.x, shift.y);
    shrunk = Region::Combine(shrunk, moved, Region::Op::And);
  }
  Region frame = Region::Combine(region->region, shrunk, Region::Op::Diff);
  for (const RECT& r : frame.Rects())
    FillTargetRect(*canvas, canvas->ToTarget(r), *paint, kPatCopy);
  return TRUE;
}

BOOL GradientFill(HDC hdc, PTRIVERTEX vertices, ULONG vertexCount, PVOID mesh, ULONG meshCount,
                  ULONG mode) {
  GdiLock lock;
  std::optional<Canvas> canvas = MakeCanvas(hdc);
  if (!canvas || vertices == nullptr || mesh == nullptr) return FALSE;
  // Only the two rectangle modes are drawn; triangle meshes return FALSE.
  if (mode != GRADIENT_FILL_RECT_H && mode != GRADIENT_FILL_RECT_V) return FALSE;
  const auto* rects = static_cast<const GRADIENT_RECT*>(mesh);
  for (ULONG i = 0; i < meshCount; ++i) {
    // Every index is checked before anything is drawn, so a bad mesh draws nothing.
    if (rects[i].UpperLeft >= vertexCount || rects[i].LowerRight >= vertexCount) return FALSE;
  }
  for (ULONG i = 0; i < meshCount; ++i)
    FillGradientRect(*canvas, vertices[rects[i].UpperLeft], vertices[rects[i].LowerRight],
                     mode == GRADIENT_FILL_RECT_V);
  return TRUE;
}
