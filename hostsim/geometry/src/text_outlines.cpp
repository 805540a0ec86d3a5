#include "hostsim/geometry/text_outlines.h"

#include "glyph_font.h"

namespace hostsim::geometry {

namespace {

constexpr double kMillimetresPerPoint = 25.4 / 72.0;

bool IsHighSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

// Lays out one line from `origin`, glyph after glyph.
void AppendLine(std::u16string_view line, double em, model::Point origin, model::Path& path) {
  GlyphFont& font = GlyphFont::Shared();
  for (std::size_t i = 0; i < line.size(); ++i) {
    char32_t c = line[i];
    if (IsHighSurrogate(line[i]) && i + 1 < line.size() && IsLowSurrogate(line[i + 1])) {
      c = 0x10000 + ((static_cast<char32_t>(line[i]) - 0xD800) << 10) + (line[i + 1] - 0xDC00);
      ++i;
    }
    origin.x += font.AppendGlyph(c, em, origin, path);
  }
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
    baseline.y -= kLineStepInEm * em;
  }
  return path;
}

}  // namespace hostsim::geometry
