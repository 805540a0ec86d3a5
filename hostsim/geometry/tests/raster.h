// Test helpers that turn drawings into pixels, each by its own road: paths by an even-odd
// scan-line fill of their flattened outlines, texts by FreeType's own glyph renderer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hostsim/model/path.h"

namespace hostsim::geometry::testing {

// Pixels over `area` (page coordinates, y upwards), row 0 at the top; 1 is ink.
struct Raster {
  model::Rect area;
  double pixelsPerMm = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> ink;

  Raster(const model::Rect& area, double pixelsPerMm);
  std::size_t InkCount() const;
};

// Fills the path by the even-odd rule, sampling each pixel at its centre.
void FillPath(Raster& raster, const model::Path& path);

// Draws `line` with the glyph renderer of FreeType (anti-aliased coverage of half or more
// is ink), one em `em` millimetres, its baseline starting at `baseline`.
void RenderText(Raster& raster, const std::u16string& line, double em, model::Point baseline);

// Pixels inked in both over pixels inked in either.
double Overlap(const Raster& a, const Raster& b);

}  // namespace hostsim::geometry::testing
