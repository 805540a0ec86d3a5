/*
 * Turns LOGFONTW requests into FontInstance objects built on FreeType. The single FontEngine opens
 * each face design once and caches the result, including a failed open. Realize takes the
 * requested design or the first fallback that loads, derives a pixel size and metrics by the
 * design's cell rule, and keeps one instance per style. Each instance owns an FT_Size for each of
 * its sources (the chosen face first, then the fallback faces at the same pixel size), and Load
 * takes a character from the first source that maps it. Advances and rendered coverage are cached
 * per character, so repeated layout does not reload glyphs.
 */
#include "font_engine.h"

#include FT_SIZES_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace gdi {
namespace {

// The height used when lfHeight is 0.
constexpr LONG kDefaultCellHeight = 16;
constexpr int kMaxPixelSize = 2048;

// 宋体 keeps 220 of the 256 units of its em above the baseline and the rest below.
constexpr int kMingAscentUnits = 220;
// With 220 ascent units, this splits a pixel size. For example, 16 pixels give an ascent of
// lround(13.75) = 14 and a descent of 2.
constexpr int kMingUnitsPerEm = 256;

// Windows has MS Sans Serif only as a bitmap font, in these cells at 96 dots an inch (8, 10,
// 12, 14, 18 and 24 points). Its font mapper takes the largest cell whose height (a positive
// request) or em (a negative one) the request holds, else the smallest cell.
struct BitmapCell {
  // The whole cell height in pixels, ascent plus descent.
  LONG cell;
  int ascent;
  // The em, which becomes the pixel size.
  LONG em;
};
// Sorted by cell and by em, so the last candidate that fits in SansSerifCell is the largest.
constexpr BitmapCell SansSerifCells[] = {{13, 11, 11}, {16, 13, 13}, {20, 16, 16},
                                         {23, 19, 19}, {29, 24, 24}, {37, 30, 32}};

// For example, a height of 18 fits cells 13 and 16 but not 20, so it gives cell 16. A height of
// -12 compares ems: 11 fits and 13 does not, so it gives cell 13. A height of 5 fits none, so it
// gives the first cell.
const BitmapCell& SansSerifCell(LONG height) {
  const BitmapCell* chosen = &SansSerifCells[0];
  for (const BitmapCell& candidate : SansSerifCells) {
    if ((height < 0 ? candidate.em : candidate.cell) <= std::abs(height)) chosen = &candidate;
  }
  return *chosen;
}

// For example, 1854 units at 16 pixels with a 2048-unit em gives lround(14.48) = 14.
int Scale(long units, int pixelSize, int unitsPerEm) {
  return static_cast<int>(std::lround(static_cast<double>(units) * pixelSize / unitsPerEm));
}

int ClampedPixelSize(long size) {
  return static_cast<int>(std::clamp<long>(size, 1, kMaxPixelSize));
}

// The face's Windows ascent and descent, and its strike-out line, in font units.
struct FaceUnits {
  int unitsPerEm;
  int ascent;
  int descent;
  int strikeoutPosition;
  int strikeoutSize;
};

FaceUnits UnitsOf(FT_Face face) {
  // FreeType's descender is negative below the baseline, so it is negated. The strike-out defaults
  // to a quarter of the em, with the underline's thickness. unitsPerEm is at least 1, so Scale
  // never divides by zero.
  FaceUnits u{std::max<int>(1, face->units_per_EM), face->ascender, -face->descender,
              std::max<int>(1, face->units_per_EM) / 4, face->underline_thickness};
  // An OS/2 table with a positive usWinAscent replaces the ascent and descent; its strike-out is
  // taken only when its size is positive.
  if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
      os2 && os2->usWinAscent > 0) {
    u.ascent = os2->usWinAscent;
    u.descent = os2->usWinDescent;
    if (os2->yStrikeoutSize > 0) {
      u.strikeoutPosition = os2->yStrikeoutPosition;
      u.strikeoutSize = os2->yStrikeoutSize;
    }
  }
  return u;
}

}  // namespace

FontInstance::FontInstance(std::vector<GlyphSource> sources, Style style,
                           const FontMetrics& metrics)
    : sources_(std::move(sources)), style_(style), metrics_(metrics) {
  // -1 marks an ASCII advance that has not been measured yet.
  asciiAdvances_.fill(-1);
}

FontInstance::~FontInstance() {
  // The instance releases only its own sizes; the faces belong to the engine.
  for (GlyphSource& source : sources_) FT_Done_Size(source.size);
}

FT_GlyphSlot FontInstance::Load(char32_t c) {
  // When no source maps c, the first source is used with glyph index 0.
  const GlyphSource* source = &sources_.front();
  FT_UInt index = 0;
  for (const GlyphSource& candidate : sources_) {
    if (FT_UInt found = FT_Get_Char_Index(candidate.face, c); found != 0) {
      source = &candidate;
      index = found;
      break;
    }
  }
  // Faces are shared between instances of different pixel sizes, so this source's size must be
  // made active before loading.
  FT_Activate_Size(source->size);
  // Embedded bitmaps come upright only; an italic takes the outlines.
  const bool bitmaps = source->bitmaps && !style_.italic;
  FT_Int32 flags = (bitmaps ? 0 : FT_LOAD_NO_BITMAP) |
                   (style_.monochrome ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL);
  if (FT_Load_Glyph(source->face, index, flags) != 0) return nullptr;
  FT_GlyphSlot slot = source->face->glyph;
  // Italic and bold are synthesized on the loaded slot. The slot belongs to the face and is
  // overwritten by the face's next load.
  if (style_.italic) FT_GlyphSlot_Oblique(slot);
  if (style_.bold) FT_GlyphSlot_Embolden(slot);
  return slot;
}

int FontInstance::Advance(char32_t c) {
  // Control characters and DEL have zero width and are never loaded.
  if (c < 0x20 || c == 0x7F) return 0;
  if (c < 128 && asciiAdvances_[c] >= 0) return asciiAdvances_[c];
  if (c >= 128) {
    if (auto it = advances_.find(c); it != advances_.end()) return it->second;
  }
  FT_GlyphSlot slot = Load(c);
  // Rounds the 26.6 fixed-point advance to pixels. For example, 480 (7.5 pixels) + 32 = 512,
  // shifted right by 6, gives 8.
  int advance = slot ? static_cast<int>((slot->advance.x + 32) >> 6) : 0;
  // ASCII advances go into the array and others into the map; a failed load is cached as 0.
  if (c < 128) {
    asciiAdvances_[c] = advance;
  } else {
    advances_[c] = advance;
  }
  return advance;
}

const GlyphImage& FontInstance::Image(char32_t c) {
  if (auto it = images_.find(c); it != images_.end()) return it->second;
  // The entry is inserted before loading, so control characters and failed renders cache an empty
  // image.
  GlyphImage& image = images_[c];
  if (c < 0x20 || c == 0x7F) return image;
  FT_GlyphSlot slot = Load(c);
  if (slot == nullptr ||
      FT_Render_Glyph(slot, style_.monochrome ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) != 0)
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
  // The message is kept in error_, and Face checks library_ before opening any file.
  if (FT_Init_FreeType(&library_) != 0) error_ = "FreeType could not start";
}

FontEngine::~FontEngine() {
  // Instances are cleared before the faces are closed, since their destructors release sizes
  // belonging to those faces.
  instances_.clear();
  for (auto& [design, face] : faces_) {
    if (face) FT_Done_Face(face);
  }
  if (library_) FT_Done_FreeType(library_);
}

FT_Face FontEngine::Face(Design design) {
  // A cached nullptr stands for a face that failed, so its file is not tried again.
  if (auto it = faces_.find(design); it != faces_.end()) return it->second;
  const FaceDesign& wanted = FaceOf(design);
  FT_Face face = nullptr;
  if (library_ &&
      (FT_New_Face(library_, wanted.path, wanted.faceIndex, &face) != 0 || !FT_IS_SCALABLE(face))) {
    if (face) FT_Done_Face(face);
    face = nullptr;
  }
  faces_[design] = face;
  return face;
}

const FaceDesign* FontEngine::Available(Design design) {
  // Returns the requested design, or else the first fallback that loads; the result is nullptr
  // only when none loads.
  if (Face(design)) return &FaceOf(design);
  for (Design fallback : kFallbacks) {
    if (Face(fallback)) return &FaceOf(fallback);
  }
  // The message is built only when error_ is still empty and names every path tried.
  if (error_.empty()) {
    error_ = "no font file could be loaded (" + std::string(FaceOf(design).path);
    for (Design fallback : kFallbacks) error_ += std::string(", ") + FaceOf(fallback).path;
    error_ += ")";
  }
  return nullptr;
}

FontMetrics FontEngine::MetricsFor(const FaceDesign& design, FT_Face face, LONG height,
                                   int* pixelSize) {
  const LONG asked = height == 0 ? kDefaultCellHeight : height;
  const FaceUnits units = UnitsOf(face);
  FontMetrics m;
  switch (design.rule) {
    case CellRule::EmSquare:
    case CellRule::SansSerifEms:
      *pixelSize = ClampedPixelSize(design.rule == CellRule::EmSquare ? std::abs(asked)
                                                                      : SansSerifCell(asked).em);
      m.ascent = Scale(kMingAscentUnits, *pixelSize, kMingUnitsPerEm);
      m.descent = *pixelSize - m.ascent;
      break;
    case CellRule::SansSerifCells: {
      // Uses the cell's own ascent and height, unclamped. For example, a height of 16 gives em 13,
      // ascent 13 and descent 3.
      const BitmapCell& cell = SansSerifCell(asked);
      *pixelSize = static_cast<int>(cell.em);
      m.ascent = cell.ascent;
      m.descent = static_cast<int>(cell.cell) - cell.ascent;
      break;
    }
    case CellRule::FontTables:
      // Negative: the em square; positive: the whole cell (ascent plus descent).
      *pixelSize =
          ClampedPixelSize(asked < 0 ? -asked
                                     : std::lround(static_cast<double>(asked) * units.unitsPerEm /
                                                   std::max(1, units.ascent + units.descent)));
      m.ascent = Scale(units.ascent, *pixelSize, units.unitsPerEm);
      m.descent = Scale(units.descent, *pixelSize, units.unitsPerEm);
      break;
  }
  const int px = *pixelSize;
  // The cell height above the pixel size, never below zero.
  m.internalLeading = std::max(0, m.Height() - px);
  m.maxWidth = Scale(face->max_advance_width, px, units.unitsPerEm);
  // FreeType's underline position is negative below the baseline, so it is negated. Each of these
  // measures is at least 1 pixel.
  m.underlineOffset = std::max(1, Scale(-face->underline_position, px, units.unitsPerEm));
  m.underlineThickness = std::max(1, Scale(face->underline_thickness, px, units.unitsPerEm));
  m.strikeoutOffset = std::max(1, Scale(units.strikeoutPosition, px, units.unitsPerEm));
  m.strikeoutThickness = std::max(1, Scale(units.strikeoutSize, px, units.unitsPerEm));
  return m;
}

FontInstance* FontEngine::Realize(const LOGFONTW& font) {
  const FaceDesign* design = Available(DesignForFace(font.lfFaceName));
  if (design == nullptr) return nullptr;
  int pixelSize = 0;
  const FontMetrics metrics = MetricsFor(*design, Face(design->design), font.lfHeight, &pixelSize);
  // A weight of FW_SEMIBOLD (600) or more is bold, and NONANTIALIASED_QUALITY gives monochrome
  // rendering.
  FontInstance::Style style{design->design, pixelSize, font.lfWeight >= FW_SEMIBOLD,
                            font.lfItalic != 0, font.lfQuality == NONANTIALIASED_QUALITY};
  // The cache key is the style alone, so requests that differ in anything else share one instance.
  if (auto it = instances_.find(style); it != instances_.end()) return it->second.get();
  // The face itself, then the faces linked behind it, at the same em, for the characters it
  // lacks.
  std::vector<GlyphSource> sources;
  auto add = [&](const FaceDesign& linked) {
    FT_Face face = Face(linked.design);
    // Missing faces and faces already listed are skipped, so each face appears at most once.
    if (face == nullptr ||
        std::any_of(sources.begin(), sources.end(), [&](auto& s) { return s.face == face; }))
      return;
    FT_Size size = nullptr;
    // Each instance has its own FT_Size, so instances of different pixel sizes can share a face.
    if (FT_New_Size(face, &size) != 0) return;
    FT_Activate_Size(size);
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
      FT_Done_Size(size);
      return;
    }
    sources.push_back({face, size, linked.bitmaps});
  };
  add(*design);
  for (Design linked : kFallbacks) add(FaceOf(linked));
  // The requested face must be the first source; otherwise the sizes made so far are released and
  // Realize fails.
  if (sources.empty() || sources.front().face != Face(design->design)) {
    for (GlyphSource& source : sources) FT_Done_Size(source.size);
    return nullptr;
  }
  auto instance = std::make_unique<FontInstance>(std::move(sources), style, metrics);
  // The average width of the lower-case Latin letters, as dialog units expect it.
  int total = 0;
  // Measuring through Advance also fills the ASCII advance cache.
  for (char32_t c = U'a'; c <= U'z'; ++c) total += instance->Advance(c);
  // Adding 13 (half of 26) rounds to the nearest integer: a total of 170 gives 183 / 26 = 7.
  instance->SetAverageWidth((total + 13) / 26);
  FontInstance* result = instance.get();
  instances_.emplace(style, std::move(instance));
  return result;
}

}  // namespace gdi
