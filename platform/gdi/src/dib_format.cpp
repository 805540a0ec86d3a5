/*
 * Turns a BITMAPINFO into a DibLayout (size, row order, stride, colour table and, for 16 and 32
 * bits, each channel's mask with its shift and width) and reads or writes single pixels in memory
 * of that layout. Depths of 1 to 24 bits, and 16 or 32 bits with the default 5-5-5 or 8-8-8 masks,
 * go through ReadPixel and WritePixel. Any other bit-field masks are unpacked here by scaling each
 * channel to and from 8 bits. Read and Write depend on the masks, shifts and widths that Parse
 * fills in. StandardColors builds the colour tables for 1, 4 and 8 bits.
 */
#include "dib_format.h"

#include <cstring>

#include "bitmap.h"
#include "pixel_codec.h"

namespace gdi {
namespace {

// Parse rejects a width, or a height of either sign, larger than this.
constexpr int kMaxSide = 65535;

// The masks that BI_RGB implies at 16 and 32 bits. StoredAsIs compares a layout's masks against
// them.
constexpr uint32_t kMasks555[3] = {0x7C00, 0x03E0, 0x001F};
constexpr uint32_t kMasks888[3] = {0xFF0000, 0x00FF00, 0x0000FF};

// Header sizes from which the masks are the header's own fields (BITMAPV2INFOHEADER on).
constexpr DWORD kHeaderWithMasks = 52;

// One run of bits, within the pixel, apart from the others.
bool ValidMasks(const uint32_t masks[3], int bpp) {
  // Collects the bits of the masks already checked, so that a later mask that overlaps one of them
  // fails.
  uint32_t seen = 0;
  for (int i = 0; i < 3; ++i) {
    const uint32_t m = masks[i];
    // A mask fails if it is zero, if it reaches above bit 15 in a 16-bit pixel, or if it shares a
    // bit with an earlier mask.
    if (m == 0 || (bpp == 16 && m > 0xFFFF) || (m & seen) != 0) return false;
    // The two's complement keeps only the lowest set bit. For example, m = 0x03E0 gives low =
    // 0x0020.
    const uint32_t low = m & (~m + 1);  // the lowest bit
    // Adding the lowest bit carries through a run of consecutive ones and clears all of it, so any
    // bit left over means the run has a gap. For example, 0x03E0 + 0x20 = 0x0400, which shares no
    // bit with m, so the mask passes. But 0x0500 + 0x100 = 0x0600, which leaves 0x0400, so the
    // mask is rejected.
    if (((m + low) & m) != 0) return false;
    seen |= m;
  }
  return true;
}

// Gives the index of the lowest set bit, so the mask must be non-zero. Parse's loop stops at the
// first zero mask.
int Shift(uint32_t mask) {
  int shift = 0;
  while (((mask >> shift) & 1) == 0) ++shift;
  return shift;
}

// Counts the ones from the lowest set bit upward. For a mask that is one run of bits, that is the
// channel's bit count: 0x03E0 gives a shift of 5 and a width of 5.
int Width(uint32_t mask) {
  int bits = 0;
  for (mask >>= Shift(mask); mask & 1; mask >>= 1) ++bits;
  return bits;
}

// A channel of `bits` bits to 8: its bits repeated (5 bits abcde give abcdeabc), or its top
// 8 bits.
uint32_t ToByte(uint32_t value, int bits) {
  // A channel of 8 or more bits keeps its top 8 bits. For example, the 10-bit value 0x3FF shifted
  // right by 2 gives 0xFF.
  if (bits >= 8) return (value >> (bits - 8)) & 0xFF;
  uint32_t out = 0;
  // For 5 bits with value 10110, shift 3 gives 10110000 and shift -2 gives 101, so the result is
  // 0xB5. Likewise 0x1F becomes 0xFF, so full scale stays full scale.
  for (int shift = 8 - bits; shift > -bits; shift -= bits)
    out |= shift >= 0 ? value << shift : value >> -shift;
  return out & 0xFF;
}

// 8 bits to a channel of `bits`: the top bits, or the byte repeated.
uint32_t FromByte(uint32_t byte, int bits) {
  // For example, 0xB5 reduced to 5 bits is 0x16.
  if (bits <= 8) return byte >> (8 - bits);
  uint32_t out = 0;
  // For 10 bits, 0xB5 gives 0x2D4 (shift 2) ORed with 0x2 (shift -6), which is 0x2D6.
  for (int shift = bits - 8; shift > -8; shift -= 8)
    out |= shift >= 0 ? byte << shift : byte >> -shift;
  return out & ((uint32_t{1} << bits) - 1);
}

}  // namespace

std::optional<DibLayout> DibLayout::Parse(const BITMAPINFO* info, UINT usage, bool withColors) {
  // Only colour tables of RGB values are accepted; tables of palette indices are rejected.
  if (info == nullptr || usage != DIB_RGB_COLORS) return std::nullopt;
  const BITMAPINFOHEADER& h = info->bmiHeader;
  if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biPlanes != 1) return std::nullopt;
  DibLayout layout;
  layout.bitsPerPixel = h.biBitCount;
  int bpp = h.biBitCount;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return std::nullopt;
  if (h.biCompression == BI_BITFIELDS) {
    if (bpp != 16 && bpp != 32) return std::nullopt;
    // A header of 52 bytes or more holds the masks as its own fields right after the 40-byte part.
    // A shorter header is followed by them, at offset biSize.
    const DWORD at = h.biSize >= kHeaderWithMasks ? sizeof(BITMAPINFOHEADER) : h.biSize;
    // Copies 12 bytes from that offset, so the caller's buffer must reach that far.
    std::memcpy(layout.masks, reinterpret_cast<const uint8_t*>(info) + at, sizeof layout.masks);
    if (!ValidMasks(layout.masks, bpp)) return std::nullopt;
  } else if (h.biCompression != BI_RGB) {
    return std::nullopt;
  } else if (bpp == 16 || bpp == 32) {
    // Depths below 16 bits, and 24 bits, keep zero masks.
    std::memcpy(layout.masks, bpp == 16 ? kMasks555 : kMasks888, sizeof layout.masks);
  }
  // Stopping at the first zero mask keeps the shifts and widths at zero for depths without masks,
  // and keeps Shift from seeing a zero.
  for (int i = 0; i < 3 && layout.masks[i] != 0; ++i) {
    layout.shifts[i] = Shift(layout.masks[i]);
    layout.widths[i] = Width(layout.masks[i]);
  }
  // The width must be 1 to 65535. The height must be non-zero and at most 65535 in magnitude; a
  // negative height means rows are stored top-down.
  if (h.biWidth < 1 || h.biWidth > kMaxSide || h.biHeight == 0 || h.biHeight < -kMaxSide ||
      h.biHeight > kMaxSide)
    return std::nullopt;
  layout.width = h.biWidth;
  layout.height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
  layout.bottomUp = h.biHeight > 0;
  layout.stride = DibStride(layout.width, bpp);
  if (bpp <= 8 && withColors) {
    // A full table has 2, 16 or 256 entries for 1, 4 or 8 bits.
    size_t entries = size_t{1} << bpp;
    // biClrUsed counts only when it is non-zero and below the full size. For example, an 8-bit
    // header with biClrUsed 20 reads 20 entries.
    size_t used = h.biClrUsed != 0 && h.biClrUsed < entries ? h.biClrUsed : entries;
    const auto* table =
        reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const uint8_t*>(info) + h.biSize);
    layout.colors.assign(table, table + used);
    // Pads the table with zero (black) entries to the full size, so any pixel index finds an
    // entry. In the example above, 236 entries are added.
    layout.colors.resize(entries, RGBQUAD{0, 0, 0, 0});
  }
  return layout;
}

// True for every depth other than 16 and 32 bits, and for those two when they use the default
// masks.
bool DibLayout::StoredAsIs() const {
  if (bitsPerPixel == 16) return std::memcmp(masks, kMasks555, sizeof masks) == 0;
  if (bitsPerPixel == 32) return std::memcmp(masks, kMasks888, sizeof masks) == 0;
  return true;
}

// Every layout a bitmap stores as it is goes through the pixel codec; what is left are 16- and
// 32-bit bit fields of other masks.
uint32_t DibLayout::Read(const uint8_t* row, int x) const {
  if (StoredAsIs()) return ReadPixel(row, x, bitsPerPixel, colors);
  uint32_t v = 0;
  // Copies the pixel's 2 or 4 bytes into v. v starts at zero, so a 16-bit pixel leaves the upper
  // half clear.
  std::memcpy(&v, row + x * (bitsPerPixel / 8), static_cast<size_t>(bitsPerPixel / 8));
  uint32_t xrgb = 0;
  // Appends red, then green, then blue, each shifting the earlier ones up 8 bits, which gives
  // 0x00RRGGBB. For example, with a 5-6-5 red mask of 0xF800, the pixel 0xF800 gives 0x1F, scaled
  // to 0xFF, so the result is 0xFF0000.
  for (int i = 0; i < 3; ++i) xrgb = (xrgb << 8) | ToByte((v & masks[i]) >> shifts[i], widths[i]);
  return xrgb;
}

void DibLayout::Write(uint8_t* row, int x, uint32_t xrgb) const {
  if (StoredAsIs()) {
    WritePixel(row, x, bitsPerPixel, colors, xrgb);
    return;
  }
  uint32_t v = 0;
  for (int i = 0; i < 3; ++i) {
    // i = 0 takes red from bits 16 to 23, i = 1 takes green from bits 8 to 15, and i = 2 takes
    // blue from bits 0 to 7.
    const uint32_t byte = (xrgb >> (16 - 8 * i)) & 0xFF;
    v |= FromByte(byte, widths[i]) << shifts[i];
  }
  // Only the pixel's 2 or 4 bytes are written, and any bit outside the three masks is written as
  // zero.
  std::memcpy(row + x * (bitsPerPixel / 8), &v, static_cast<size_t>(bitsPerPixel / 8));
}

std::vector<RGBQUAD> StandardColors(int bpp) {
  if (bpp == 1) return MonochromePalette();
  std::vector<RGBQUAD> colors;
  if (bpp == 4) {
    static const BYTE vga[16][3] = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                    {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                                    {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                    {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
    // RGBQUAD stores blue, green, red and a reserved byte, so each (r, g, b) row is reversed.
    for (const auto& c : vga) colors.push_back({c[2], c[1], c[0], 0});
    return colors;
  }
  for (int i = 0; i < 256; ++i) {
    // The top 3 bits of the index give red, the next 3 give green and the low 2 give blue, each
    // scaled to 0 to 255. For example, index 0x20 gives red 1 * 255 / 7 = 36, and index 0xFF gives
    // white.
    BYTE r = static_cast<BYTE>(((i >> 5) & 7) * 255 / 7);
    BYTE g = static_cast<BYTE>(((i >> 2) & 7) * 255 / 7);
    BYTE b = static_cast<BYTE>((i & 3) * 255 / 3);
    colors.push_back({b, g, r, 0});
  }
  return colors;
}

}  // namespace gdi
