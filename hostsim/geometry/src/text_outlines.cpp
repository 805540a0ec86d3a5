/*
 * Converts text into glyph outlines in millimetres. The font size in points becomes an em. Each
 * line from SplitLines is laid out glyph by glyph from its baseline, and each later baseline drops
 * by a fixed step of ems.
 */
#include "hostsim/geometry/text_outlines.h"

#include <unicode/utf.h>

#include "glyph_font.h"

namespace hostsim::geometry {

namespace {

// A point is 1/72 inch and an inch is 25.4 mm, so a 10 pt font gives an em of about 3.528 mm.
constexpr double kMillimetresPerPoint = 25.4 / 72.0;

// Lays out one line from `origin`, glyph after glyph.
void AppendLine(std::u16string_view line, double em, model::Point origin, model::Path& path) {
  GlyphFont& font = GlyphFont::Shared();
  for (std::size_t i = 0; i < line.size();)
    origin.x += font.AppendGlyph(unicode::NextCodePoint(line, i), em, origin, path);
}

}  // namespace

double EmOf(const model::TextData& text) {
  return text.fontSize * kMillimetresPerPoint;
}

model::Point FirstBaseline(const model::Rect& box, const model::TextData& text) {
  return {box.left, box.top - kAscentInEm * EmOf(text)};
}

model::Path TextOutline(const model::TextData& text, model::Point baseline) {
  const double em = EmOf(text);
  model::Path path;
  for (std::u16string_view line : model::SplitLines(text.contents)) {
    AppendLine(line, em, baseline, path);
    // The step applies to empty lines too, so a blank line still takes its room.
    baseline.y -= kLineStepInEm * em;
  }
  return path;
}

}  // namespace hostsim::geometry
