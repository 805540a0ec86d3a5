/*
 * Draws text glyphs onto a canvas. SelectedFont looks up the font object selected into the DC,
 * falling back to the stock system font, and realises it on first use, caching the result in the
 * object. DrawGlyphs then places each glyph's coverage image relative to a baseline one ascent
 * below `top`. BlendGlyph mixes that coverage into the target inside each rectangle of the canvas
 * clip, using a row-pointer path for 32-bit targets, a coverage threshold for 1-bit ones and
 * Get/Set for other depths. Underline and strike-out are drawn last, as solid bars across the
 * caller's width.
 */
#include "text_render.h"

#include <cstdio>
#include <cstring>

#include "color.h"
#include "paint.h"
#include "stock.h"

namespace gdi {
namespace {

void ReportMissingFont(const std::string& error) {
  // Static, so the message appears at most once per process, however many later calls also fail.
  static bool reported = false;
  if (reported) return;
  reported = true;
  std::fprintf(stderr, "gdi: text cannot be drawn or measured: %s\n", error.c_str());
}

// Fast path of BlendGlyph for 32-bit targets, the common case.
void BlendGlyph32(BitmapObject& t, const GlyphImage& glyph, const RECT& r, int gx, int gy,
                  uint32_t color) {
  // `r` is the clip rectangle cut to the glyph box, so y - gy and x - gx index the glyph's
  // coverage. Coverage 0 leaves the pixel alone and 255 stores `color` without reading the pixel.
  // Any other value reads the pixel, drops its top byte and passes it to MixXrgb with the coverage
  // as the weight.
  for (int y = r.top; y < r.bottom; ++y) {
    const uint8_t* cov = glyph.coverage.data() + static_cast<size_t>(y - gy) * glyph.width;
    uint8_t* row = t.Row(y);
    for (int x = r.left; x < r.right; ++x) {
      uint32_t c = cov[x - gx];
      if (c == 0) continue;
      uint32_t v = color;
      if (c != 255) {
        std::memcpy(&v, row + x * 4, 4);
        v = MixXrgb(v & 0xFFFFFF, color, c);
      }
      std::memcpy(row + x * 4, &v, 4);
    }
  }
}

void BlendGlyph(const Canvas& canvas, const GlyphImage& glyph, int gx, int gy, uint32_t color) {
  BitmapObject& t = *canvas.target;
  bool mono = t.BitsPerPixel() == 1;
  RECT box{gx, gy, gx + glyph.width, gy + glyph.rows};
  for (const RECT& clip : canvas.clip->Rects()) {
    RECT r = RectIntersection(clip, box);
    // Only 32-bit targets take the fast path; every other depth goes through Get and Set pixel by
    // pixel.
    if (t.BitsPerPixel() == 32) {
      BlendGlyph32(t, glyph, r, gx, gy, color);
      continue;
    }
    for (int y = r.top; y < r.bottom; ++y) {
      const uint8_t* cov = glyph.coverage.data() + static_cast<size_t>(y - gy) * glyph.width;
      for (int x = r.left; x < r.right; ++x) {
        uint32_t c = cov[x - gx];
        if (c == 0) continue;
        // A 1-bit target cannot show a mix, so coverage of 128 or more sets the pixel and anything
        // lower leaves it. On other depths, full coverage is stored without reading the pixel.
        if (mono || c == 255) {
          if (!mono || c >= 128) t.Set(x, y, color);
          continue;
        }
        t.Set(x, y, MixXrgb(t.Get(x, y), color, c));
      }
    }
  }
}

}  // namespace

const LOGFONTW& SelectedLogFont(const DcObject& dc) {
  ObjectTable& table = ObjectTable::Instance();
  // Falls back to the stock system font in the same way as SelectedFont, so the LOGFONTW and the
  // realised font describe one object.
  if (auto* font = table.Get<FontObject>(dc.state.font)) return font->font;
  return table.Get<FontObject>(StockObject(SYSTEM_FONT))->font;
}

FontInstance* SelectedFont(const DcObject& dc) {
  ObjectTable& table = ObjectTable::Instance();
  auto* font = table.Get<FontObject>(dc.state.font);
  if (font == nullptr) font = table.Get<FontObject>(StockObject(SYSTEM_FONT));
  // The realised font is cached in the object. A failure leaves it null, so later calls try again,
  // while ReportMissingFont still prints only once.
  if (font->realized == nullptr) font->realized = FontEngine::Instance().Realize(font->font);
  if (font->realized == nullptr) ReportMissingFont(FontEngine::Instance().Error());
  return font->realized;
}

void DrawBar(const Canvas& canvas, int x0, int x1, int y, int thickness, uint32_t color) {
  FillTargetRect(canvas, {x0, y, x1, y + thickness}, BrushPaint::Solid(color), 0xF0);
}

void DrawGlyphs(const Canvas& canvas, FontInstance& font, const LOGFONTW& log,
                const std::vector<PlacedGlyph>& glyphs, int left, int top, int width,
                uint32_t color) {
  const FontMetrics& m = font.Metrics();
  // Glyphs hang from the baseline: image.top rises above it and image.left shifts right of the
  // pen. With top 10, ascent 12 and image.top 7, the image starts at row 15.
  int baseline = top + m.ascent;
  for (const PlacedGlyph& g : glyphs) {
    const GlyphImage& image = font.Image(g.c);
    if (image.width == 0) continue;
    BlendGlyph(canvas, image, left + g.x + image.left, baseline - image.top, color);
  }
  // Both bars span [left, left + width) as given by the caller, not the glyphs' own extent. The
  // underline lies underlineOffset below the baseline and the strike-out strikeoutOffset above it.
  if (log.lfUnderline)
    DrawBar(canvas, left, left + width, baseline + m.underlineOffset, m.underlineThickness, color);
  if (log.lfStrikeOut)
    DrawBar(canvas, left, left + width, baseline - m.strikeoutOffset, m.strikeoutThickness, color);
}

}  // namespace gdi
