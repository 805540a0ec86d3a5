/*
 * Estimates the box of artistic text from its font size and its characters, without font metrics.
 * Each line's width comes from a fixed per-character width in em, and the height from a fixed
 * ascent, descent and line spacing.
 */
#include "hostsim/model/text.h"

#include <algorithm>

namespace hostsim::model {

namespace {

// A point is 1/72 inch, converted here to millimetres.
constexpr double kMillimetresPerPoint = 25.4 / 72.0;

// Full-width scripts (CJK, kana, hangul, full-width forms) take a whole em.
bool IsFullWidth(char16_t c) {
  // Any UTF-16 code unit outside these ranges counts as 0.55 em.
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6);
}

double LineWidthInEm(std::u16string_view line) {
  double width = 0;
  for (char16_t c : line) width += IsFullWidth(c) ? 1.0 : 0.55;
  return width;
}

}  // namespace

// CR, LF and CRLF each end a line. Text that ends with a break gives an empty last line, and empty
// text gives a single empty line.
std::vector<std::u16string_view> SplitLines(std::u16string_view text) {
  std::vector<std::u16string_view> lines;
  std::size_t begin = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'\r' && text[i] != u'\n') continue;
    lines.push_back(text.substr(begin, i - begin));
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    begin = i + 1;
  }
  lines.push_back(text.substr(begin));
  return lines;
}

Rect EstimateArtisticTextBox(Point origin, const TextData& text) {
  const double em = text.fontSize * kMillimetresPerPoint;
  const auto lines = SplitLines(text.contents);
  double widest = 0;
  for (auto line : lines) widest = std::max(widest, LineWidthInEm(line));
  // The origin is the first baseline. The box reaches 0.8 em above it, 0.2 em below the last
  // baseline, and each further line adds 1.2 em. At 72 pt, em is 25.4 mm: two lines span from
  // y-35.56 to y+20.32, and "AB" is 27.94 mm wide.
  const double top = origin.y + 0.8 * em;
  const double bottom = origin.y - 0.2 * em - 1.2 * em * static_cast<double>(lines.size() - 1);
  return {origin.x, bottom, origin.x + widest * em, top};
}

}  // namespace hostsim::model
