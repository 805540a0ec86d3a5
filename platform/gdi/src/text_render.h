// Putting glyphs on a canvas: the part of text drawing shared by TextOutW, ExtTextOutW,
// DrawTextW and DrawStateW.
#pragma once

#include <string>
#include <vector>

#include "device_context.h"
#include "font_engine.h"

namespace gdi {

// The realised font selected into `dc`, or null when no font can be realised (the font
// file is missing; the reason is printed once).
FontInstance* SelectedFont(const DcObject& dc);
// The LOGFONTW of the font selected into `dc`.
const LOGFONTW& SelectedLogFont(const DcObject& dc);

// One glyph to draw: its code point and its pen position relative to the run's origin.
struct PlacedGlyph {
  char32_t c;
  int x;
};

// Draws glyphs with the top of the font's cell at target row `top` and the run's origin at
// target column `left`, in `color`, inside the canvas clip; then the underline and
// strike-out of `font` over [left, left + width).
void DrawGlyphs(const Canvas& canvas, FontInstance& font, const LOGFONTW& log,
                const std::vector<PlacedGlyph>& glyphs, int left, int top, int width,
                uint32_t color);

// A horizontal bar of `thickness` rows from `x0` to `x1` at target row `y`.
void DrawBar(const Canvas& canvas, int x0, int x1, int y, int thickness, uint32_t color);

}  // namespace gdi
