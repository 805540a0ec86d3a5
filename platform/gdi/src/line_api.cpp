// Lines and rectangles drawn with the selected pen (and brush).
#include <wingdi.h>

#include <algorithm>
#include <cstdlib>

#include "lock.h"
#include "paint.h"
#include "raster_op.h"

using namespace gdi;

namespace {

// Plots the pixels of the line from `a` to `b` (target coordinates), `b` excluded, as
// Bresenham steps them; a pen wider than one pixel draws a square of its width at each.
void DrawLine(const Canvas& canvas, POINT a, POINT b, uint32_t color, int width) {
  int dx = std::abs(b.x - a.x);
  int dy = -std::abs(b.y - a.y);
  int stepX = a.x < b.x ? 1 : -1;
  int stepY = a.y < b.y ? 1 : -1;
  int error = dx + dy;
  int mode = canvas.dc->state.rop2;
  int half = (width - 1) / 2;
  while (a.x != b.x || a.y != b.y) {
    for (int oy = -half; oy < width - half; ++oy)
      for (int ox = -half; ox < width - half; ++ox)
        PlotPixel(canvas, a.x + ox, a.y + oy, color, mode);
    int e2 = 2 * error;
    if (e2 >= dy) {
      error += dy;
      a.x += stepX;
    }
    if (e2 <= dx) {
      error += dx;
      a.y += stepY;
    }
  }
}

}  // namespace

BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT old) {
  GdiLock lock;
  DcObject* dc = FindDc(hdc);
  if (dc == nullptr) return FALSE;
  if (old) *old = dc->state.position;
  dc->state.position = {x, y};
  return TRUE;
}

BOOL GetCurrentPositionEx(HDC hdc, LPPOINT position) {
  GdiLock lock;
  DcObject* dc = FindDc(hdc);
  if (dc == nullptr || position == nullptr) return FALSE;
  *position = dc->state.position;
  return TRUE;
}

BOOL LineTo(HDC hdc, int x, int y) {
  GdiLock lock;
  std::optional<Canvas> canvas = MakeCanvas(hdc);
  if (!canvas) return FALSE;
  DcState& state = canvas->dc->state;
  int width = 1;
  if (std::optional<uint32_t> color = PenColor(*canvas->dc, state.pen, &width)) {
    DrawLine(*canvas, canvas->ToTarget(state.position.x, state.position.y), canvas->ToTarget(x, y),
             *color, width);
  }
  state.position = {x, y};
  return TRUE;
}

BOOL Polyline(HDC hdc, const POINT* points, int count) {
  GdiLock lock;
  std::optional<Canvas> canvas = MakeCanvas(hdc);
  if (!canvas || points == nullptr || count < 2) return FALSE;
  int width = 1;
  std::optional<uint32_t> color = PenColor(*canvas->dc, canvas->dc->state.pen, &width);
  if (!color) return TRUE;
  for (int i = 0; i + 1 < count; ++i)
    DrawLine(*canvas, canvas->ToTarget(points[i].x, points[i].y),
             canvas->ToTarget(points[i + 1].x, points[i + 1].y), *color, width);
  return TRUE;
}

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
  GdiLock lock;
  std::optional<Canvas> canvas = MakeCanvas(hdc);
  if (!canvas) return FALSE;
  RECT r = canvas->ToTarget(NormalizedRect({left, top, right, bottom}));
  int width = 1;
  std::optional<uint32_t> pen = PenColor(*canvas->dc, canvas->dc->state.pen, &width);
  if (std::optional<BrushPaint> brush =
          BrushPaint::Of(*canvas->dc, static_cast<HBRUSH>(canvas->dc->state.brush))) {
    // The inside; without a pen the rectangle is one pixel smaller on the right and bottom.
    RECT inside = pen ? RECT{r.left + width, r.top + width, r.right - width, r.bottom - width}
                      : RECT{r.left, r.top, r.right - 1, r.bottom - 1};
    FillTargetRect(*canvas, inside, *brush, 0xF0);
  }
  if (!pen || RectEmpty(r)) return TRUE;
  // The border lies inside the rectangle, `width` pixels thick.
  uint8_t rop = Rop2AsRop3(canvas->dc->state.rop2);
  BrushPaint ink = BrushPaint::Solid(*pen);
  int w = width;
  if (2 * w >= r.right - r.left || 2 * w >= r.bottom - r.top) {
    FillTargetRect(*canvas, r, ink, rop);  // all border, no inside
    return TRUE;
  }
  FillTargetRect(*canvas, {r.left, r.top, r.right, r.top + w}, ink, rop);
  FillTargetRect(*canvas, {r.left, r.bottom - w, r.right, r.bottom}, ink, rop);
  FillTargetRect(*canvas, {r.left, r.top + w, r.left + w, r.bottom - w}, ink, rop);
  FillTargetRect(*canvas, {r.right - w, r.top + w, r.right, r.bottom - w}, ink, rop);
  return TRUE;
}
