/*
 * Reads and writes one pixel at a time in the row layouts given in the header, converting to and
 * from 0x00RRGGBB. The direct formats of 32, 24 and 16 bits unpack and repack their channels. The
 * indexed formats read through the colour table and write the index of the nearest entry. A depth
 * other than 32, 24, 16, 8 or 4 is handled as 1 bit.
 */
#include "pixel_codec.h"

namespace gdi {
namespace {

// Widens 5 bits to 8 by repeating the top bits in the low bits. For example, 31 becomes 255, 16
// becomes 128 | 4 = 132, and 0 stays 0.
uint32_t Expand5(uint32_t v) {
  return (v << 3) | (v >> 2);
}

}  // namespace

uint32_t QuadToXrgb(const RGBQUAD& quad) {
  return (uint32_t{quad.rgbRed} << 16) | (uint32_t{quad.rgbGreen} << 8) | quad.rgbBlue;
}

uint32_t ReadPixel(const uint8_t* row, int x, int bitsPerPixel,
                   const std::vector<RGBQUAD>& colors) {
  switch (bitsPerPixel) {
    case 32:
      return (uint32_t{row[x * 4 + 2]} << 16) | (uint32_t{row[x * 4 + 1]} << 8) | row[x * 4];
    case 24:
      return (uint32_t{row[x * 3 + 2]} << 16) | (uint32_t{row[x * 3 + 1]} << 8) | row[x * 3];
    case 16: {
      const uint32_t v = row[x * 2] | (uint32_t{row[x * 2 + 1]} << 8);
      // Red is in bits 10 to 14, green in bits 5 to 9 and blue in bits 0 to 4. Bit 15 is ignored.
      return (Expand5((v >> 10) & 31) << 16) | (Expand5((v >> 5) & 31) << 8) | Expand5(v & 31);
    }
    case 8:
      return QuadToXrgb(colors[row[x]]);
    case 4:
      // An even x takes the high nibble. For example, x = 3 reads the low nibble of byte 1.
      return QuadToXrgb(colors[(row[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0xF]);
    default:
      // For example, x = 10 reads byte 1 at bit 7 - 2 = 5, counting from the low end.
      return QuadToXrgb(colors[(row[x / 8] >> (7 - x % 8)) & 1]);
  }
}

void WritePixel(uint8_t* row, int x, int bitsPerPixel, const std::vector<RGBQUAD>& colors,
                uint32_t xrgb) {
  switch (bitsPerPixel) {
    case 32:
      row[x * 4] = xrgb & 0xFF;
      row[x * 4 + 1] = (xrgb >> 8) & 0xFF;
      row[x * 4 + 2] = (xrgb >> 16) & 0xFF;
      // The fourth byte is always written as zero.
      row[x * 4 + 3] = 0;
      return;
    case 24:
      row[x * 3] = xrgb & 0xFF;
      row[x * 3 + 1] = (xrgb >> 8) & 0xFF;
      row[x * 3 + 2] = (xrgb >> 16) & 0xFF;
      return;
    case 16: {
      // Only the top 5 bits of each channel are kept, so 0xFF becomes 31 and the low 3 bits are
      // lost.
      const uint32_t v =
          (((xrgb >> 19) & 31) << 10) | (((xrgb >> 11) & 31) << 5) | ((xrgb >> 3) & 31);
      row[x * 2] = v & 0xFF;
      row[x * 2 + 1] = (v >> 8) & 0xFF;
      return;
    }
    case 8:
      row[x] = static_cast<uint8_t>(NearestColor(colors, xrgb));
      return;
    case 4: {
      const int shift = x % 2 == 0 ? 4 : 0;
      row[x / 2] = static_cast<uint8_t>((row[x / 2] & ~(0xF << shift)) |
                                        (NearestColor(colors, xrgb) << shift));
      return;
    }
    default: {
      const auto mask = static_cast<uint8_t>(0x80 >> (x % 8));
      // Index 0 clears the bit and any other index sets it, so entries past index 1 of a larger
      // table still write 1.
      row[x / 8] = static_cast<uint8_t>(NearestColor(colors, xrgb) != 0 ? (row[x / 8] | mask)
                                                                        : (row[x / 8] & ~mask));
    }
  }
}

int NearestColor(const std::vector<RGBQUAD>& colors, uint32_t xrgb) {
  int best = 0;
  // A value of -1 means no entry has been seen yet. The strict < keeps the first of equal
  // distances, and an empty table returns 0.
  long bestDistance = -1;
  for (size_t i = 0; i < colors.size(); ++i) {
    const long dr = static_cast<long>((xrgb >> 16) & 0xFF) - colors[i].rgbRed;
    const long dg = static_cast<long>((xrgb >> 8) & 0xFF) - colors[i].rgbGreen;
    const long db = static_cast<long>(xrgb & 0xFF) - colors[i].rgbBlue;
    // The largest distance is 3 × 255² = 195075, which fits in a long.
    const long d = dr * dr + dg * dg + db * db;
    if (bestDistance < 0 || d < bestDistance) {
      bestDistance = d;
      best = static_cast<int>(i);
    }
  }
  return best;
}

}  // namespace gdi
