/*
 * Draws text glyphs from one FreeType face. The shared instance loads each glyph unscaled and
 * unhinted, and FT_Outline_Decompose feeds its contours through four callbacks into an
 * OutlineSink, which maps font units to page units and appends closed sub-paths. A mutex
 * serialises every glyph load, since the face's glyph slot is shared state.
 */
#include "glyph_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <string>

#include "hostsim/geometry/text_outlines.h"
#include "hostsim/model/host_error.h"

namespace hostsim::geometry {

// Keeps FreeType's types out of the header, which only forward-declares this struct.
struct GlyphFont::Handles {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
};

namespace {

// Receives the contours of one glyph in font units and adds them to a path in page units.
struct OutlineSink {
  model::Path& path;
  double scale;
  model::Point origin;
  model::Point current;

  model::Point Map(const FT_Vector* v) const {
    return {origin.x + static_cast<double>(v->x) * scale,
            origin.y + static_cast<double>(v->y) * scale};
  }
  // The sub-path most recently opened by MoveTo, which FreeType calls before any segment of a
  // contour.
  model::SubPath& Open() { return path.subPaths.back(); }
};

int MoveTo(const FT_Vector* to, void* user) {
  auto* sink = static_cast<OutlineSink*>(user);
  sink->current = sink->Map(to);
  model::SubPath sub;
  sub.start = sink->current;
  // FreeType contours are closed, so each new sub-path is marked closed.
  sub.closed = true;
  sink->path.subPaths.push_back(sub);
  return 0;
}

int LineTo(const FT_Vector* to, void* user) {
  auto* sink = static_cast<OutlineSink*>(user);
  const model::Point end = sink->Map(to);
  sink->Open().segments.push_back({model::PathSegment::Kind::Line, {}, {}, end});
  sink->current = end;
  return 0;
}

// A quadratic arc is the cubic whose controls lie two thirds of the way to its control.
int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
  auto* sink = static_cast<OutlineSink*>(user);
  const model::Point q = sink->Map(control);
  const model::Point p0 = sink->current;
  const model::Point p1 = sink->Map(to);
  // From (0,0) through control (3,3) to (6,0), the cubic controls are (2,2) and (4,2).
  const model::Point c1{p0.x + 2.0 / 3.0 * (q.x - p0.x), p0.y + 2.0 / 3.0 * (q.y - p0.y)};
  const model::Point c2{p1.x + 2.0 / 3.0 * (q.x - p1.x), p1.y + 2.0 / 3.0 * (q.y - p1.y)};
  sink->Open().segments.push_back({model::PathSegment::Kind::Cubic, c1, c2, p1});
  sink->current = p1;
  return 0;
}

int CubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
  auto* sink = static_cast<OutlineSink*>(user);
  const model::Point end = sink->Map(to);
  sink->Open().segments.push_back(
      {model::PathSegment::Kind::Cubic, sink->Map(c1), sink->Map(c2), end});
  sink->current = end;
  return 0;
}

}  // namespace

GlyphFont& GlyphFont::Shared() {
  // A local static is built on the first call; if the constructor throws, a later call tries
  // again.
  static GlyphFont font;
  return font;
}

GlyphFont::GlyphFont() : handles_(new Handles) {
  if (FT_Init_FreeType(&handles_->library) != 0) {
    // No destructor runs for a constructor that throws, so each failure path frees what it made.
    delete handles_;
    throw model::HostError(E_FAIL, "The font engine cannot start");
  }
  if (FT_New_Face(handles_->library, kGlyphFontFile, 0, &handles_->face) != 0) {
    FT_Done_FreeType(handles_->library);
    delete handles_;
    throw model::HostError(E_FAIL,
                           std::string("The font file ") + kGlyphFontFile + " cannot be read");
  }
}

GlyphFont::~GlyphFont() {
  FT_Done_Face(handles_->face);
  FT_Done_FreeType(handles_->library);
  delete handles_;
}

double GlyphFont::AppendGlyph(char32_t codePoint, double em, model::Point origin,
                              model::Path& path) {
  std::lock_guard lock(mutex_);
  FT_Face face = handles_->face;
  const FT_UInt index = FT_Get_Char_Index(face, codePoint);
  // Unscaled and unhinted: the outline exactly as designed, in font units.
  if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0) return 0;
  // An em of 10 on a 2048-unit face makes each font unit 10/2048 page units.
  const double scale = em / face->units_per_EM;
  // Index 0 is the missing glyph, so an unmapped code point draws nothing but still returns an
  // advance; non-outline glyphs likewise draw nothing.
  if (index != 0 && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
    // A zero shift and delta pass the coordinates through unchanged.
    static const FT_Outline_Funcs funcs{MoveTo, LineTo, ConicTo, CubicTo, 0, 0};
    OutlineSink sink{path, scale, origin, origin};
    FT_Outline_Decompose(&face->glyph->outline, &funcs, &sink);
  }
  return static_cast<double>(face->glyph->advance.x) * scale;
}

}  // namespace hostsim::geometry
