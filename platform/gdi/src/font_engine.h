// Text rendering with FreeType: each face name is drawn with the Debian font of its design
// (font_faces.h), realised at the sizes and styles asked for, with glyph advances and images
// cached. Characters that the face lacks come from the linked CJK faces, as Windows links
// 宋体 behind its Western faces.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include <wingdi.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "font_faces.h"

namespace gdi {

struct GlyphImage {
  int left = 0;  // from the pen position to the first column
  int top = 0;   // from the baseline up to the first row
  int width = 0;
  int rows = 0;
  std::vector<uint8_t> coverage;  // width x rows, 0 (none) to 255 (full)
};

struct FontMetrics {
  int ascent = 0;
  int descent = 0;
  int internalLeading = 0;
  int externalLeading = 0;
  int averageWidth = 0;
  int maxWidth = 0;
  int underlineOffset = 0;  // below the baseline, to the line's top row
  int underlineThickness = 1;
  int strikeoutOffset = 0;  // above the baseline, to the line's top row
  int strikeoutThickness = 1;
  int Height() const { return ascent + descent; }
};

// A face at one pixel size: the face is shared, the size object is this source's own.
struct GlyphSource {
  FT_Face face = nullptr;
  FT_Size size = nullptr;
  bool bitmaps = false;
};

// One font at one size and style: its own face first, then the linked faces.
class FontInstance {
 public:
  struct Style {
    Design design;  // the design actually drawn, after any fallback
    int pixelSize;  // the em square in pixels
    bool bold;
    bool italic;
    bool monochrome;
    auto operator<=>(const Style&) const = default;
  };

  // Takes ownership of the sources' size objects, each already set to the style's size.
  FontInstance(std::vector<GlyphSource> sources, Style style, const FontMetrics& metrics);
  ~FontInstance();
  FontInstance(const FontInstance&) = delete;
  FontInstance& operator=(const FontInstance&) = delete;

  const FontMetrics& Metrics() const { return metrics_; }
  void SetAverageWidth(int width) { metrics_.averageWidth = width; }
  // The advance of `c` in whole pixels; control characters advance nothing.
  int Advance(char32_t c);
  const GlyphImage& Image(char32_t c);

 private:
  // Loads the glyph of `c` (styled) into the slot of the face that has it; returns that
  // face's slot, or null when FreeType fails.
  FT_GlyphSlot Load(char32_t c);
  std::vector<GlyphSource> sources_;
  Style style_;
  FontMetrics metrics_;
  std::array<int, 128> asciiAdvances_;
  std::unordered_map<char32_t, int> advances_;
  std::unordered_map<char32_t, GlyphImage> images_;
};

class FontEngine {
 public:
  static FontEngine& Instance();

  // The realised font of a LOGFONTW, or null when no font file could be loaded (the reason
  // is in Error()).
  FontInstance* Realize(const LOGFONTW& font);
  const std::string& Error() const { return error_; }

 private:
  FontEngine();
  ~FontEngine();
  // The loaded face of `design`, or null when its file is missing or unreadable.
  FT_Face Face(Design design);
  // `design` when its face loads, else the first fallback that does.
  const FaceDesign* Available(Design design);
  // The em in pixels and the cell around it for a height as LOGFONTW gives it.
  FontMetrics MetricsFor(const FaceDesign& design, FT_Face face, LONG height, int* pixelSize);

  FT_Library library_ = nullptr;
  std::map<Design, FT_Face> faces_;  // null: tried and missing
  std::string error_;
  std::map<FontInstance::Style, std::unique_ptr<FontInstance>> instances_;
};

}  // namespace gdi
