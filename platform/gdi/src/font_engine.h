// Text rendering with FreeType: one installed face stands for every face name (the
// WenQuanYi Zen Hei font, CJK included), realised at the sizes and styles asked for, with
// glyph advances and images cached.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include <wingdi.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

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

// One font at one size and style.
class FontInstance {
 public:
  struct Style {
    int pixelSize;  // the em square in pixels
    bool bold;
    bool italic;
    bool monochrome;
    auto operator<=>(const Style&) const = default;
  };

  // Takes ownership of `size`, a size object of `face` already set to the style's size.
  FontInstance(FT_Face face, FT_Size size, Style style, const FontMetrics& metrics);
  ~FontInstance();
  FontInstance(const FontInstance&) = delete;
  FontInstance& operator=(const FontInstance&) = delete;

  const FontMetrics& Metrics() const { return metrics_; }
  void SetAverageWidth(int width) { metrics_.averageWidth = width; }
  // The advance of `c` in whole pixels; control characters advance nothing.
  int Advance(char32_t c);
  const GlyphImage& Image(char32_t c);

 private:
  // Loads the glyph of `c` into the face's slot (styled); false when FreeType fails.
  bool Load(char32_t c);
  FT_Face face_;  // shared, owned by the engine
  FT_Size size_;
  Style style_;
  FontMetrics metrics_;
  std::array<int, 128> asciiAdvances_;
  std::unordered_map<char32_t, int> advances_;
  std::unordered_map<char32_t, GlyphImage> images_;
};

class FontEngine {
 public:
  static FontEngine& Instance();

  // The realised font of a LOGFONTW, or null when the font file could not be loaded (the
  // reason is in Error()).
  FontInstance* Realize(const LOGFONTW& font);
  const std::string& Error() const { return error_; }

 private:
  FontEngine();
  ~FontEngine();
  int PixelSize(LONG height) const;

  FontMetrics MetricsFor(int pixelSize);
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
  std::string error_;
  int unitsPerEm_ = 1;
  int winAscent_ = 0;
  int winDescent_ = 0;
  int strikeoutPosition_ = 0;
  int strikeoutSize_ = 0;
  std::map<FontInstance::Style, std::unique_ptr<FontInstance>> instances_;
};

// The font file used for every face; GDI_FONT_FILE in the environment overrides it.
std::string FontFilePath();

}  // namespace gdi
