// A page drawn into pixels, for the host's window on the desktop: the same geometry the SVG
// writer shows (geometry::shapeOutline for every kind), filled by the even-odd rule at pixel
// centres, without anti-aliasing.
#pragma once

#include <cstdint>
#include <vector>

#include "hostsim/model/document.h"

namespace hostsim::output {

struct PageImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, rows top first

  // Precondition: 0 <= x < width and 0 <= y < height.
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

inline constexpr int kMaxImageSide = 16384;

// Page `page` (1-based) of `doc` with `pixelsPerMm` pixels a millimetre, the page's top-left
// corner at pixel (0, 0): white paper, then the shapes of its visible layers bottom first.
// Fills are uniform colours and fountains (with their colour stops, angle, centre offsets
// and midpoint; linear, radial, conical and square, as fountain_shading.h tells); outlines are
// solid lines of their width (at least a pixel); texts and dimension labels are their glyph
// outlines; bitmaps are sampled at the nearest pixel; PowerClip contents are clipped to their
// owner's outline; guidelines are thin lines across the page. Throws model::HostError
// (E_INVALIDARG) for a page out of range or a scale that is not above 0 or that makes a side larger
// than kMaxImageSide.
PageImage RenderPage(const model::Document& doc, std::size_t page, double pixelsPerMm);

}  // namespace hostsim::output
