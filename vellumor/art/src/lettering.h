// Text for the pictures, drawn with FreeType from the suite's CJK font.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

#include "canvas.h"

namespace art {

class Lettering {
 public:
  // Throws std::runtime_error when the font cannot be opened.
  explicit Lettering(const std::string& fontFile);
  ~Lettering();
  Lettering(const Lettering&) = delete;
  Lettering& operator=(const Lettering&) = delete;

  // The advance width of the text in pixels.
  double Width(const std::u32string& text, int pixelSize, bool bold);
  // Draws the text with its baseline at `baseline`, starting at `left`.
  void Draw(Canvas& canvas, const std::u32string& text, int pixelSize, bool bold, double left,
            double baseline, const Colour& colour);
  // Draws the text centred on `centreX`, its capital height centred on `centreY`.
  void DrawCentred(Canvas& canvas, const std::u32string& text, int pixelSize, bool bold,
                   double centreX, double centreY, const Colour& colour);

 private:
  bool Load(char32_t c, int pixelSize, bool bold);
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};

}  // namespace art
