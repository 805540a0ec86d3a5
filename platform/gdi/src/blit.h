// The pixel loop shared by every blit: source samples, pattern and destination combined
// through a raster operation, inside the destination's clip.
#pragma once

#include <optional>

#include "device_context.h"
#include "paint.h"
#include "raster_op.h"

namespace gdi {

// How source pixels change colour on their way into the destination: a monochrome
// device-dependent bitmap's black and white become the destination DC's text and
// background colours; into a monochrome bitmap, the source DC's background colour becomes
// white and every other colour black.
class ColorConversion {
 public:
  static ColorConversion Between(const BitmapObject& source, const DcObject& sourceDc,
                                 const BitmapObject& dest, const DcObject& destDc);
  uint32_t Apply(uint32_t v) const {
    switch (kind_) {
      case Kind::MonoToColor:
        return v == 0 ? ink_ : paper_;
      case Kind::ColorToMono:
        return v == sourceBk_ ? 0xFFFFFF : 0;
      default:
        return v;
    }
  }
  bool IsNone() const { return kind_ == Kind::None; }

 private:
  enum class Kind { None, MonoToColor, ColorToMono };
  Kind kind_ = Kind::None;
  uint32_t ink_ = 0;
  uint32_t paper_ = 0;
  uint32_t sourceBk_ = 0;
};

// For every target pixel (x, y) of `rect` inside the clip, with (i, j) its offset from the
// rectangle's top-left: `sample(i, j)` gives the source colour (nothing leaves the pixel
// alone) and the pixel becomes Rop3(rop, pattern, source, destination).
template <class Sample>
void Compose(const Canvas& canvas, const RECT& rect, const BrushPaint& pattern, uint8_t rop,
             Sample sample) {
  BitmapObject& t = *canvas.target;
  bool usesPattern = RopUsesPattern(rop);
  bool readsDest = rop != 0xCC && rop != 0x33;
  for (const RECT& clip : canvas.clip->Rects()) {
    RECT r = RectIntersection(clip, rect);
    if (RectEmpty(r)) continue;
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) {
        std::optional<uint32_t> s = sample(x - rect.left, y - rect.top);
        if (!s) continue;
        std::optional<uint32_t> p = usesPattern ? pattern.At(x, y) : std::optional<uint32_t>(0);
        if (!p) continue;
        uint32_t d = readsDest ? t.Get(x, y) : 0;
        t.Set(x, y, Rop3(rop, *p, *s, d));
      }
    }
  }
}

// The pattern a DC's selected brush gives a blit (black where it has none).
BrushPaint PatternOf(const DcObject& dc);

}  // namespace gdi
