#include "hostsim/geometry/text_outlines.h"

#include "glyph_font.h"

namespace hostsim::geometry {

namespace {

constexpr double kMillimetresPerPoint = 25.4 / 72.0;

bool isHighSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
bool isLowSurrogate(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

// Lays out one line from `origin`, glyph after glyph.
void appendLine(std::u16string_view line, double em, model::Point origin, model::Path& path) {
  GlyphFont& font = GlyphFont::shared();
  for (std::size_t i = 0; i < line.size(); ++i) {
    char32_t c = line[i];
    if (isHighSurrogate(line[i]) && i + 1 < line.size() && isLowSurrogate(line[i + 1])) {
      c = 0x10000 + ((static_cast<char32_t>(line[i]) - 0xD800) << 10) + (line[i + 1] - 0xDC00);
      ++i;
    }
    origin.x += font.appendGlyph(c, em, origin, path);
  }
}

}  // namespace

double emOf(const model::TextData& text) {
  return text.fontSize * kMillimetresPerPoint;
}

model::Point firstBaseline(const model::Rect& box, const model::TextData& text) {
  return {box.left, box.top - kAscentInEm * emOf(text)};
}

model::Path textOutline(const model::TextData& text, model::Point baseline) {
  const double em = emOf(text);
  model::Path path;
  for (std::u16string_view line : model::splitLines(text.contents)) {
    appendLine(line, em, baseline, path);
    baseline.y -= kLineStepInEm * em;
  }
  return path;
}

}  // namespace hostsim::geometry
