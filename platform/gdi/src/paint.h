// What a brush or a pen lays down on a canvas, and the basic pixel loops.
#pragma once

#include <wingdi.h>

#include <optional>

#include "device_context.h"

namespace gdi {

// A brush resolved for one DC: a solid colour, or a tile of pixels aligned to the brush
// origin. Pixels where a hatched brush has no ink are left alone in TRANSPARENT mode.
class BrushPaint {
 public:
  // The paint of `brush` in `dc`; nothing for a null brush or a handle that is no brush.
  // A handle value below 32 stands for a system colour (index + 1).
  static std::optional<BrushPaint> Of(const DcObject& dc, HBRUSH brush);
  static BrushPaint Solid(uint32_t xrgb) { return BrushPaint(xrgb); }

  bool IsSolid() const { return tile_ == nullptr; }
  uint32_t SolidColor() const { return solid_; }
  // The colour at target pixel (x, y), or nothing where the brush leaves the pixel alone.
  std::optional<uint32_t> At(int x, int y) const;

 private:
  explicit BrushPaint(uint32_t solid) : solid_(solid) {}
  uint32_t solid_ = 0;
  const BrushObject* tile_ = nullptr;
  uint32_t ink_ = 0;
  uint32_t paper_ = 0;
  bool paperTransparent_ = false;
  POINT origin_{0, 0};
};

// Fills `rect` (target coordinates) inside the canvas clip with `paint` through the ROP3
// code `rop` (0xF0 is PATCOPY); a ROP that does not read the pattern ignores `paint`.
void FillTargetRect(const Canvas& canvas, const RECT& rect, const BrushPaint& paint, uint8_t rop);

// Sets one target pixel through the ROP2 `mode` when it lies inside the clip.
void PlotPixel(const Canvas& canvas, int x, int y, uint32_t xrgb, int mode);

// The xrgb colour that a pen of `pen` draws in `dc`; nothing for a null pen.
std::optional<uint32_t> PenColor(const DcObject& dc, HGDIOBJ pen, int* width);

}  // namespace gdi
