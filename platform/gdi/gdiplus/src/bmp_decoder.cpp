// Windows bitmap files, read with every size checked against the bytes there are.
#include <cstring>

#include "picture.h"

namespace gdiplus_impl {
namespace {

constexpr size_t kFileHeader = 14;
constexpr uint32_t kCoreHeader = 12;
constexpr uint32_t kInfoHeader = 40;
constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiBitfields = 3;
constexpr uint32_t kBiAlphaBitfields = 6;

uint32_t U16(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (uint32_t{b[at + 1]} << 8);
}
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
  return U16(b, at) | (U16(b, at + 2) << 16);
}

// One channel out of a packed pixel by its mask, scaled to 8 bits.
uint32_t Channel(uint32_t value, uint32_t mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1) == 0) ++shift;
  uint32_t bits = mask >> shift;
  uint32_t max = bits;
  uint32_t v = (value & mask) >> shift;
  return max == 0 ? 0 : (v * 255 + max / 2) / max;
}

struct Header {
  int width = 0;
  int height = 0;
  bool bottomUp = true;
  int bpp = 0;
  uint32_t compression = kBiRgb;
  uint32_t colorsUsed = 0;
  uint32_t masks[4] = {0, 0, 0, 0};  // red, green, blue, alpha
  size_t paletteAt = 0;
  size_t paletteEntry = 4;
};

bool ReadHeader(const std::vector<uint8_t>& b, Header* h) {
  if (b.size() < kFileHeader + 4) return false;
  uint32_t size = U32(b, kFileHeader);
  if (size < kCoreHeader || b.size() < kFileHeader + size) return false;
  size_t at = kFileHeader;
  if (size == kCoreHeader) {
    h->width = static_cast<int>(U16(b, at + 4));
    h->height = static_cast<int>(U16(b, at + 6));
    h->bpp = static_cast<int>(U16(b, at + 10));
    h->paletteEntry = 3;
  } else {
    if (size < kInfoHeader) return false;
    int32_t w = static_cast<int32_t>(U32(b, at + 4));
    int32_t hh = static_cast<int32_t>(U32(b, at + 8));
    if (w <= 0 || hh == 0 || hh == INT32_MIN) return false;
    h->width = w;
    h->bottomUp = hh > 0;
    h->height = hh > 0 ? hh : -hh;
    h->bpp = static_cast<int>(U16(b, at + 14));
    h->compression = U32(b, at + 16);
    h->colorsUsed = U32(b, at + 32);
    if (h->compression == kBiBitfields || h->compression == kBiAlphaBitfields) {
      // The masks follow a 40-byte header, or sit inside a larger one.
      size_t masksAt = at + kInfoHeader;
      int count = (h->compression == kBiAlphaBitfields || size >= 56) ? 4 : 3;
      if (b.size() < masksAt + count * 4) return false;
      for (int i = 0; i < count; ++i) h->masks[i] = U32(b, masksAt + i * 4);
      if (size == kInfoHeader) size += static_cast<uint32_t>(count) * 4;
    }
  }
  h->paletteAt = kFileHeader + size;
  return h->width > 0 && h->height > 0 && h->width <= kMaxSide && h->height <= kMaxSide;
}

}  // namespace

std::optional<Gdiplus::GpImage> DecodeBmp(const std::vector<uint8_t>& b) {
  Header h;
  if (!ReadHeader(b, &h)) return std::nullopt;
  if (static_cast<size_t>(h.width) * h.height > kMaxPixels) return std::nullopt;
  bool indexed = h.bpp == 1 || h.bpp == 4 || h.bpp == 8;
  bool packed = h.bpp == 16 || h.bpp == 32;
  if (!indexed && !packed && h.bpp != 24) return std::nullopt;
  bool fields = h.compression == kBiBitfields || h.compression == kBiAlphaBitfields;
  if (h.compression != kBiRgb && !(fields && packed)) return std::nullopt;
  if (!fields && h.bpp == 16) {
    h.masks[0] = 0x7C00;
    h.masks[1] = 0x03E0;
    h.masks[2] = 0x001F;
  } else if (!fields && h.bpp == 32) {
    h.masks[0] = 0xFF0000;
    h.masks[1] = 0x00FF00;
    h.masks[2] = 0x0000FF;  // BI_RGB: the fourth byte is not alpha
  }

  std::vector<uint32_t> palette;
  if (indexed) {
    size_t entries = size_t{1} << h.bpp;
    if (h.colorsUsed != 0 && h.colorsUsed < entries) entries = h.colorsUsed;
    if (b.size() < h.paletteAt + entries * h.paletteEntry) return std::nullopt;
    for (size_t i = 0; i < entries; ++i) {
      size_t at = h.paletteAt + i * h.paletteEntry;
      palette.push_back(0xFF000000u | (uint32_t{b[at + 2]} << 16) | (uint32_t{b[at + 1]} << 8) |
                        b[at]);
    }
  }

  size_t stride = ((static_cast<size_t>(h.width) * h.bpp + 31) / 32) * 4;
  size_t offset = U32(b, 10);
  if (offset > b.size() || (b.size() - offset) / stride < static_cast<size_t>(h.height))
    return std::nullopt;

  Gdiplus::GpImage out;
  out.width = h.width;
  out.height = h.height;
  out.pixels.resize(static_cast<size_t>(h.width) * h.height);
  for (int y = 0; y < h.height; ++y) {
    const uint8_t* row =
        b.data() + offset + stride * static_cast<size_t>(h.bottomUp ? h.height - 1 - y : y);
    for (int x = 0; x < h.width; ++x) {
      uint32_t argb = 0;
      if (indexed) {
        uint32_t index = h.bpp == 8   ? row[x]
                         : h.bpp == 4 ? (row[x / 2] >> (x % 2 ? 0 : 4)) & 0xF
                                      : (row[x / 8] >> (7 - x % 8)) & 1;
        argb = index < palette.size() ? palette[index] : 0xFF000000u;
      } else if (h.bpp == 24) {
        const uint8_t* p = row + x * 3;
        argb = 0xFF000000u | (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0];
      } else {
        uint32_t v = h.bpp == 16
                         ? (row[x * 2] | (uint32_t{row[x * 2 + 1]} << 8))
                         : (row[x * 4] | (uint32_t{row[x * 4 + 1]} << 8) |
                            (uint32_t{row[x * 4 + 2]} << 16) | (uint32_t{row[x * 4 + 3]} << 24));
        uint32_t alpha = h.masks[3] ? Channel(v, h.masks[3]) : 255;
        argb = (alpha << 24) | (Channel(v, h.masks[0]) << 16) | (Channel(v, h.masks[1]) << 8) |
               Channel(v, h.masks[2]);
      }
      out.pixels[static_cast<size_t>(y) * h.width + x] = argb;
    }
  }
  return out;
}

}  // namespace gdiplus_impl
