#include "font_engine.h"

#include FT_SIZES_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace gdi {
namespace {

constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc";
constexpr int kDefaultCellHeight = 16;
constexpr int kMaxPixelSize = 2048;

// Windows has "MS Sans Serif" only as a bitmap font, in cells of these heights at 96 dots an
// inch; its font mapper takes the largest cell that the height asked for holds, else the
// smallest cell. Other faces scale to any height.
constexpr LONG kSansSerifCells[] = {13, 16, 20, 23, 29, 37};

LONG MappedHeight(const LOGFONTW& font) {
  std::u16string face(font.lfFaceName);
  for (char16_t& c : face) c = (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c;
  if (face != u"MS SANS SERIF" || font.lfHeight == 0) return font.lfHeight;
  const LONG asked = std::abs(font.lfHeight);
  LONG cell = kSansSerifCells[0];
  for (LONG candidate : kSansSerifCells) {
    if (candidate <= asked) cell = candidate;
  }
  return cell;
}

int Scale(long units, int pixelSize, int unitsPerEm) {
  return static_cast<int>(std::lround(static_cast<double>(units) * pixelSize / unitsPerEm));
}

}  // namespace

std::string FontFilePath() {
  const char* path = std::getenv("GDI_FONT_FILE");
  return path && *path ? path : kDefaultFontFile;
}

FontInstance::FontInstance(FT_Face face, FT_Size size, Style style, const FontMetrics& metrics)
    : face_(face), size_(size), style_(style), metrics_(metrics) {
  asciiAdvances_.fill(-1);
}

FontInstance::~FontInstance() {
  FT_Done_Size(size_);
}

bool FontInstance::Load(char32_t c) {
  FT_Activate_Size(size_);
  FT_UInt index = FT_Get_Char_Index(face_, c);
  FT_Int32 flags =
      FT_LOAD_NO_BITMAP | (style_.monochrome ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL);
  if (FT_Load_Glyph(face_, index, flags) != 0) return false;
  if (style_.italic) FT_GlyphSlot_Oblique(face_->glyph);
  if (style_.bold) FT_GlyphSlot_Embolden(face_->glyph);
  return true;
}

int FontInstance::Advance(char32_t c) {
  if (c < 0x20 || c == 0x7F) return 0;
  if (c < 128 && asciiAdvances_[c] >= 0) return asciiAdvances_[c];
  if (c >= 128) {
    if (auto it = advances_.find(c); it != advances_.end()) return it->second;
  }
  int advance = Load(c) ? static_cast<int>((face_->glyph->advance.x + 32) >> 6) : 0;
  if (c < 128) {
    asciiAdvances_[c] = advance;
  } else {
    advances_[c] = advance;
  }
  return advance;
}

const GlyphImage& FontInstance::Image(char32_t c) {
  if (auto it = images_.find(c); it != images_.end()) return it->second;
  GlyphImage& image = images_[c];
  if (c < 0x20 || c == 0x7F || !Load(c)) return image;
  FT_GlyphSlot slot = face_->glyph;
  if (FT_Render_Glyph(slot, style_.monochrome ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) != 0)
    return image;
  const FT_Bitmap& b = slot->bitmap;
  image.left = slot->bitmap_left;
  image.top = slot->bitmap_top;
  image.width = static_cast<int>(b.width);
  image.rows = static_cast<int>(b.rows);
  image.coverage.resize(static_cast<size_t>(image.width) * image.rows);
  for (int y = 0; y < image.rows; ++y) {
    const unsigned char* row = b.buffer + static_cast<ptrdiff_t>(y) * b.pitch;
    for (int x = 0; x < image.width; ++x) {
      uint8_t v =
          b.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x / 8] >> (7 - x % 8)) & 1 ? 255 : 0) : row[x];
      image.coverage[static_cast<size_t>(y) * image.width + x] = v;
    }
  }
  return image;
}

FontEngine& FontEngine::Instance() {
  static FontEngine& engine = *new FontEngine;  // never destroyed, as the object table
  return engine;
}

FontEngine::FontEngine() {
  std::string path = FontFilePath();
  if (FT_Init_FreeType(&library_) != 0) {
    error_ = "FreeType could not start";
    return;
  }
  if (FT_New_Face(library_, path.c_str(), 0, &face_) != 0 || !FT_IS_SCALABLE(face_)) {
    error_ = "cannot load the font file " + path;
    if (face_) FT_Done_Face(face_);
    face_ = nullptr;
    return;
  }
  unitsPerEm_ = std::max<int>(1, face_->units_per_EM);
  winAscent_ = face_->ascender;
  winDescent_ = -face_->descender;
  strikeoutPosition_ = unitsPerEm_ / 4;
  strikeoutSize_ = face_->underline_thickness;
  if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
      os2 && os2->usWinAscent > 0) {
    winAscent_ = os2->usWinAscent;
    winDescent_ = os2->usWinDescent;
    if (os2->yStrikeoutSize > 0) {
      strikeoutPosition_ = os2->yStrikeoutPosition;
      strikeoutSize_ = os2->yStrikeoutSize;
    }
  }
}

FontEngine::~FontEngine() {
  instances_.clear();
  if (face_) FT_Done_Face(face_);
  if (library_) FT_Done_FreeType(library_);
}

int FontEngine::PixelSize(LONG height) const {
  // Negative: the em square; positive: the whole cell (ascent plus descent).
  long cell = height == 0 ? kDefaultCellHeight : height;
  long size =
      cell < 0 ? -cell
               : std::lround(static_cast<double>(cell) * unitsPerEm_ / (winAscent_ + winDescent_));
  return static_cast<int>(std::clamp<long>(size, 1, kMaxPixelSize));
}

FontMetrics FontEngine::MetricsFor(int pixelSize) {
  FontMetrics m;
  m.ascent = Scale(winAscent_, pixelSize, unitsPerEm_);
  m.descent = Scale(winDescent_, pixelSize, unitsPerEm_);
  m.internalLeading = std::max(0, m.Height() - pixelSize);
  m.maxWidth = Scale(face_->max_advance_width, pixelSize, unitsPerEm_);
  m.underlineOffset = std::max(1, Scale(-face_->underline_position, pixelSize, unitsPerEm_));
  m.underlineThickness = std::max(1, Scale(face_->underline_thickness, pixelSize, unitsPerEm_));
  m.strikeoutOffset = std::max(1, Scale(strikeoutPosition_, pixelSize, unitsPerEm_));
  m.strikeoutThickness = std::max(1, Scale(strikeoutSize_, pixelSize, unitsPerEm_));
  return m;
}

FontInstance* FontEngine::Realize(const LOGFONTW& font) {
  if (face_ == nullptr) return nullptr;
  FontInstance::Style style{PixelSize(MappedHeight(font)), font.lfWeight >= FW_SEMIBOLD,
                            font.lfItalic != 0, font.lfQuality == NONANTIALIASED_QUALITY};
  if (auto it = instances_.find(style); it != instances_.end()) return it->second.get();
  FT_Size size = nullptr;
  if (FT_New_Size(face_, &size) != 0) return nullptr;
  FT_Activate_Size(size);
  if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(style.pixelSize)) != 0) {
    FT_Done_Size(size);
    return nullptr;
  }
  auto instance = std::make_unique<FontInstance>(face_, size, style, MetricsFor(style.pixelSize));
  // The average width of the lower-case Latin letters, as dialog units expect it.
  int total = 0;
  for (char32_t c = U'a'; c <= U'z'; ++c) total += instance->Advance(c);
  instance->SetAverageWidth((total + 13) / 26);
  FontInstance* result = instance.get();
  instances_.emplace(style, std::move(instance));
  return result;
}

}  // namespace gdi
