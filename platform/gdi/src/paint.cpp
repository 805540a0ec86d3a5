/*
 * Resolves brushes and pens into colours for one DC and runs the pixel loops that lay them down.
 * BrushPaint::Of turns a handle into either a solid colour or a tile bound to the DC's brush
 * origin and colours. A tiled BrushPaint keeps a raw pointer to the BrushObject, so it must not
 * outlive that object. FillTargetRect walks each clip rectangle and combines pattern and
 * destination through Rop3, while PlotPixel does the same for a single pixel through a ROP2.
 */
#include "paint.h"

#include <algorithm>
#include <cstring>

#include "color.h"
#include "raster_op.h"
#include "stock.h"
#include "sys_colors.h"

namespace gdi {

std::optional<BrushPaint> BrushPaint::Of(const DcObject& dc, HBRUSH brush) {
  auto value = reinterpret_cast<uintptr_t>(brush);
  // Values 1 to 31 are read as system colours before any table lookup. For example, a handle of 6
  // gives SysColor(5).
  if (value > 0 && value < 32) return BrushPaint(ToXrgb(SysColor(static_cast<int>(value) - 1)));
  const auto* object = ObjectTable::Instance().Get<BrushObject>(brush);
  if (object == nullptr || object->brush.lbStyle == BS_NULL) return std::nullopt;
  // The DC_BRUSH stock brush ignores its own colour and paints the DC's current brush colour.
  if (brush == StockObject(DC_BRUSH)) return BrushPaint(ToXrgb(dc.state.dcBrushColor));
  if (object->tile.empty()) return BrushPaint(ToXrgb(object->brush.lbColor));
  BrushPaint paint(0);
  paint.tile_ = object;
  paint.origin_ = dc.state.brushOrg;
  if (object->brush.lbStyle == BS_HATCHED) {
    paint.ink_ = ToXrgb(object->brush.lbColor);
    paint.paper_ = ToXrgb(dc.state.bkColor);
    paint.paperTransparent_ = dc.state.bkMode == TRANSPARENT;
  } else {
    paint.ink_ = ToXrgb(dc.state.textColor);
    paint.paper_ = ToXrgb(dc.state.bkColor);
  }
  return paint;
}

std::optional<uint32_t> BrushPaint::At(int x, int y) const {
  if (tile_ == nullptr) return solid_;
  int w = tile_->tileWidth;
  int h = tile_->tileHeight;
  // Taking the remainder twice keeps the tile index non-negative left of or above the origin. For
  // example, x = -3 with origin 0 and width 8 gives (-3 + 8) % 8 = 5.
  int tx = ((x - origin_.x) % w + w) % w;
  int ty = ((y - origin_.y) % h + h) % h;
  uint32_t v = tile_->tile[static_cast<size_t>(ty) * w + tx];
  if (!tile_->monoTile) return v;
  if (v == 0) return ink_;
  // Only a hatched brush in TRANSPARENT mode sets this flag, so only that case leaves paper pixels
  // untouched.
  if (paperTransparent_) return std::nullopt;
  return paper_;
}

void FillTargetRect(const Canvas& canvas, const RECT& rect, const BrushPaint& paint, uint8_t rop) {
  BitmapObject& t = *canvas.target;
  bool usesPattern = RopUsesPattern(rop);
  for (const RECT& clip : canvas.clip->Rects()) {
    RECT r = RectIntersection(clip, rect);
    if (RectEmpty(r)) continue;
    // Fast path: PATCOPY of a solid colour on a 32-bit target fills each row directly without
    // calling Rop3.
    if (rop == 0xF0 && paint.IsSolid() && t.BitsPerPixel() == 32) {
      uint32_t v = paint.SolidColor();
      for (int y = r.top; y < r.bottom; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(t.Row(y));
        std::fill(row + r.left, row + r.right, v);
      }
      continue;
    }
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) {
        // A ROP that ignores the pattern receives 0 here and never skips a pixel.
        std::optional<uint32_t> p = usesPattern ? paint.At(x, y) : std::optional<uint32_t>(0);
        if (!p) continue;
        // These three codes do not read the destination, so the per-pixel Get is skipped for them.
        uint32_t d = (rop == 0xF0 || rop == 0x00 || rop == 0xFF) ? 0 : t.Get(x, y);
        t.Set(x, y, Rop3(rop, *p, 0, d));
      }
    }
  }
}

void PlotPixel(const Canvas& canvas, int x, int y, uint32_t xrgb, int mode) {
  if (!canvas.clip->Contains(x, y)) return;
  BitmapObject& t = *canvas.target;
  // R2_COPYPEN ignores the destination, so the read is skipped.
  uint32_t d = mode == R2_COPYPEN ? 0 : t.Get(x, y);
  t.Set(x, y, Rop2(mode, xrgb, d));
}

std::optional<uint32_t> PenColor(const DcObject& dc, HGDIOBJ pen, int* width) {
  const auto* object = ObjectTable::Instance().Get<PenObject>(pen);
  if (object == nullptr || object->pen.lopnStyle == PS_NULL) return std::nullopt;
  // Widths of 0 or less are raised to 1.
  if (width) *width = std::max<LONG>(1, object->pen.lopnWidth.x);
  if (pen == StockObject(DC_PEN)) return ToXrgb(dc.state.dcPenColor);
  return ToXrgb(object->pen.lopnColor);
}

}  // namespace gdi
