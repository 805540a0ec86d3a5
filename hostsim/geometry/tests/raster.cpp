/*
 * Puts paths and text into the same pixel grid so a test can compare them. Flatten turns each
 * sub-path into straight edges, and FillPath fills between pairs of edge crossings on each pixel
 * row. RenderText draws each character with FreeType at the exact pen position. Overlap then
 * scores two rasters against each other. Both drawing functions only set pixels to 1 and never
 * clear them, so several calls on one Raster add up.
 */
#include "raster.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "hostsim/geometry/text_outlines.h"

namespace hostsim::geometry::testing {

namespace {

struct Edge {
  model::Point a, b;
};

// Point at parameter t on the cubic Bézier from p0, in Bernstein form: t = 0 gives p0 and t = 1
// gives s.end.
model::Point CubicAt(model::Point p0, const model::PathSegment& s, double t) {
  const double u = 1 - t;
  return {u * u * u * p0.x + 3 * u * u * t * s.control1.x + 3 * u * t * t * s.control2.x +
              t * t * t * s.end.x,
          u * u * u * p0.y + 3 * u * u * t * s.control1.y + 3 * u * t * t * s.control2.y +
              t * t * t * s.end.y};
}

std::vector<Edge> Flatten(const model::Path& path) {
  std::vector<Edge> edges;
  for (const auto& sub : path.subPaths) {
    model::Point from = sub.start;
    for (const auto& seg : sub.segments) {
      if (seg.kind == model::PathSegment::Kind::Line) {
        edges.push_back({from, seg.end});
      } else {
        model::Point prev = from;
        // Each curve becomes 32 chords. The loop starts at i = 1 because prev already holds the t
        // = 0 point.
        for (int i = 1; i <= 32; ++i) {
          const model::Point p = CubicAt(from, seg, i / 32.0);
          edges.push_back({prev, p});
          prev = p;
        }
      }
      from = seg.end;
    }
    edges.push_back({from, sub.start});  // every sub-path is filled as closed
  }
  return edges;
}

}  // namespace

// Sizes round up so the whole area is covered: 20 mm at 20 px/mm gives 400 columns, 20.01 mm gives
// 401.
Raster::Raster(const model::Rect& a, double ppm)
    : area(a),
      pixelsPerMm(ppm),
      width(static_cast<int>(std::ceil(a.Width() * ppm))),
      height(static_cast<int>(std::ceil(a.Height() * ppm))),
      ink(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0) {}

std::size_t Raster::InkCount() const {
  return static_cast<std::size_t>(std::count(ink.begin(), ink.end(), 1));
}

void FillPath(Raster& raster, const model::Path& path) {
  const std::vector<Edge> edges = Flatten(path);
  std::vector<double> crossings;
  for (int row = 0; row < raster.height; ++row) {
    // Rows count down from area.top and sample at pixel centres: row 0 at 20 px/mm samples y = top
    // − 0.025.
    const double y = raster.area.top - (row + 0.5) / raster.pixelsPerMm;
    crossings.clear();
    for (const Edge& e : edges) {
      // Skips edges that do not straddle y. Because of the half-open test, a vertex shared by two
      // edges is counted once, and horizontal edges never reach the division below.
      if ((e.a.y <= y) == (e.b.y <= y)) continue;
      crossings.push_back(e.a.x + (y - e.a.y) / (e.b.y - e.a.y) * (e.b.x - e.a.x));
    }
    std::sort(crossings.begin(), crossings.end());
    // Even-odd rule: sorted crossings pair up into inside spans, and an odd last crossing is
    // ignored. A pixel is ink when its centre lies in [crossings[i], crossings[i+1]).
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      for (int col = 0; col < raster.width; ++col) {
        const double x = raster.area.left + (col + 0.5) / raster.pixelsPerMm;
        if (x >= crossings[i] && x < crossings[i + 1])
          raster.ink[static_cast<std::size_t>(row * raster.width + col)] = 1;
      }
    }
  }
}

void RenderText(Raster& raster, const std::u16string& line, double em, model::Point baseline) {
  FT_Library library;
  FT_Face face;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType does not start");
  if (FT_New_Face(library, kGlyphFontFile, 0, &face) != 0) throw std::runtime_error("no font");
  const double emPixels = em * raster.pixelsPerMm;
  // Size is in 26.6 fixed point at 72 dpi, so one point is one pixel: an em of 8.467 mm at 20
  // px/mm is 169.33 px, or 10837 units.
  FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(emPixels * 64)), 72, 72);
  // Pen position in pixels, y downwards from the raster's top.
  double penX = (baseline.x - raster.area.left) * raster.pixelsPerMm;
  const double penY = (raster.area.top - baseline.y) * raster.pixelsPerMm;
  // Baseline row rounded down the page: with penY 10.3, row is 11 and the lift is 0.7 px, or 45
  // units.
  const int row = static_cast<int>(std::ceil(penY));
  // FreeType's y runs upwards: lift the glyphs from the whole row to the exact baseline.
  const auto lift = static_cast<FT_Pos>(std::lround((row - penY) * 64));
  for (char16_t c : line) {
    // Only the fractional part of penX goes into the glyph transform; the whole pixels are added
    // through left below.
    FT_Vector delta{static_cast<FT_Pos>(std::lround((penX - std::floor(penX)) * 64)), lift};
    FT_Set_Transform(face, nullptr, &delta);
    // A character that fails to load is skipped without moving the pen.
    if (FT_Load_Char(face, c, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) continue;
    const FT_GlyphSlot g = face->glyph;
    const int left = static_cast<int>(std::floor(penX)) + g->bitmap_left;
    const int top = row - g->bitmap_top;
    for (unsigned r = 0; r < g->bitmap.rows; ++r) {
      for (unsigned col = 0; col < g->bitmap.width; ++col) {
        const int x = left + static_cast<int>(col), y = top + static_cast<int>(r);
        if (x < 0 || y < 0 || x >= raster.width || y >= raster.height) continue;
        // Rows step by pitch, not width. Coverage of 128 or more out of 255 counts as ink.
        if (g->bitmap.buffer[r * static_cast<unsigned>(g->bitmap.pitch) + col] >= 128) {
          raster.ink[static_cast<std::size_t>(y * raster.width + x)] = 1;
        }
      }
    }
    // Advances by the unhinted advance, which is in 16.16 fixed-point pixels.
    penX += static_cast<double>(g->linearHoriAdvance) / 65536.0;
  }
  FT_Done_Face(face);
  FT_Done_FreeType(library);
}

double Overlap(const Raster& a, const Raster& b) {
  std::size_t both = 0, either = 0;
  for (std::size_t i = 0; i < a.ink.size(); ++i) {
    both += a.ink[i] & b.ink[i];
    either += a.ink[i] | b.ink[i];
  }
  // Intersection over union, 0 when neither raster has ink. b is indexed by a's size, so b needs
  // at least as many pixels, as with the same area and resolution.
  return either == 0 ? 0 : static_cast<double>(both) / static_cast<double>(either);
}

}  // namespace hostsim::geometry::testing
