/*
 * Wraps one FreeType library and one face, opened in the constructor and freed in the destructor.
 * Every measure or draw call goes through Load, which sets the size and loads one character into
 * the face's single glyph slot. Slot data is therefore only good until the next Load. Width and
 * Draw advance the pen by the same amount, which keeps centred text in step with what is drawn.
 */
#include "lettering.h"

#include FT_OUTLINE_H

#include <cmath>
#include <stdexcept>

namespace art {

Lettering::Lettering(const std::string& fontFile) {
  if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("FreeType does not start");
  if (FT_New_Face(library_, fontFile.c_str(), 0, &face_) != 0) {
    // The destructor does not run when the constructor throws, so the library is freed here.
    FT_Done_FreeType(library_);
    throw std::runtime_error("cannot open the font " + fontFile);
  }
}

Lettering::~Lettering() {
  FT_Done_Face(face_);
  FT_Done_FreeType(library_);
}

bool Lettering::Load(char32_t c, int pixelSize, bool bold) {
  // A width of 0 takes the same value as the height.
  FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize));
  // Loads the outline rather than an embedded bitmap, so it can be emboldened. The strength is in
  // 1/64 pixel, so 20 px gives 64, one whole pixel.
  if (FT_Load_Char(face_, c, FT_LOAD_NO_BITMAP) != 0) return false;
  // A bold weight thickens the outline by a twentieth of the size.
  if (bold) FT_Outline_Embolden(&face_->glyph->outline, pixelSize * 64 / 20);
  return true;
}

double Lettering::Width(const std::u32string& text, int pixelSize, bool bold) {
  double width = 0;
  for (char32_t c : text) {
    // Advances are in 1/64 pixel; bold adds the same twentieth of the size that Draw adds.
    // Characters that fail to load add nothing.
    if (Load(c, pixelSize, bold))
      width += static_cast<double>(face_->glyph->advance.x) / 64.0 + (bold ? pixelSize / 20.0 : 0);
  }
  return width;
}

void Lettering::Draw(Canvas& canvas, const std::u32string& text, int pixelSize, bool bold,
                     double left, double baseline, const Colour& colour) {
  double pen = left;
  for (char32_t c : text) {
    if (!Load(c, pixelSize, bold)) continue;
    FT_GlyphSlot slot = face_->glyph;
    // Renders the loaded outline into an 8-bit coverage bitmap; a failure skips the glyph without
    // moving the pen.
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) continue;
    const FT_Bitmap& bitmap = slot->bitmap;
    // bitmap_left and bitmap_top place the bitmap relative to the pen on the baseline; y grows
    // down, so the top is subtracted.
    const int originX = static_cast<int>(std::lround(pen)) + slot->bitmap_left;
    const int originY = static_cast<int>(std::lround(baseline)) - slot->bitmap_top;
    for (unsigned row = 0; row < bitmap.rows; ++row) {
      for (unsigned column = 0; column < bitmap.width; ++column) {
        // Rows are pitch bytes apart, which may be more than the width.
        const unsigned char value =
            bitmap.buffer[row * static_cast<unsigned>(bitmap.pitch) + column];
        // Each coverage byte becomes the Blend coverage; pixels off the canvas are dropped by
        // Blend.
        if (value > 0)
          canvas.Blend(originX + static_cast<int>(column), originY + static_cast<int>(row), colour,
                       value / 255.0);
      }
    }
    pen += static_cast<double>(slot->advance.x) / 64.0 + (bold ? pixelSize / 20.0 : 0);
  }
}

void Lettering::DrawCentred(Canvas& canvas, const std::u32string& text, int pixelSize, bool bold,
                            double centreX, double centreY, const Colour& colour) {
  // Example: at 18 px the baseline goes 0.38 × 18 = 6.84 px below centreY.
  const double width = Width(text, pixelSize, bold);
  // CJK glyphs fill most of the em square; their middle sits about 0.38 em above the baseline.
  Draw(canvas, text, pixelSize, bold, centreX - width / 2, centreY + pixelSize * 0.38, colour);
}

}  // namespace art
