// The text of a text shape: type 0 artistic, 1 paragraph; one font for the whole text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "hostsim/model/geometry.h"

namespace hostsim::model {

inline constexpr int kArtisticText = 0;
inline constexpr int kParagraphText = 1;

struct TextData {
  int type = kArtisticText;
  std::u16string contents;
  std::u16string fontName = u"Arial";
  double fontSize = 24;  // points
  int languageId = 1033;

  bool operator==(const TextData&) const = default;
};

// The box an artistic text occupies with its first baseline starting at `origin`: an estimate
// of the glyph extents from the font size (full-width characters one em, others 0.55 em,
// lines 1.2 em apart). Lines break at CR or LF.
Rect EstimateArtisticTextBox(Point origin, const TextData& text);

// The lines of a text, split at CR, LF or CR LF.
std::vector<std::u16string_view> SplitLines(std::u16string_view text);

}  // namespace hostsim::model
