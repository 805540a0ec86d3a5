// Raster operations on xrgb pixels, bit by bit as GDI defines them.
#pragma once

#include <cstdint>

namespace gdi {

// A ternary raster operation: `code` is bits 16..23 of a ROP3 value (SRCCOPY is 0xCC). Bit
// (p << 2 | s << 1 | d) of the code is the result for pattern bit p, source bit s and
// destination bit d.
inline uint32_t Rop3(uint8_t code, uint32_t p, uint32_t s, uint32_t d) {
  switch (code) {
    case 0xCC:
      return s;
    case 0xF0:
      return p;
    case 0x00:
      return 0;
    case 0xFF:
      return 0xFFFFFF;
    default:
      break;
  }
  uint32_t out = 0;
  for (int bit = 0; bit < 8; ++bit) {
    if (((code >> bit) & 1) == 0) continue;
    uint32_t pm = (bit & 4) ? p : ~p;
    uint32_t sm = (bit & 2) ? s : ~s;
    uint32_t dm = (bit & 1) ? d : ~d;
    out |= pm & sm & dm;
  }
  return out & 0xFFFFFF;
}

// Whether a ROP3 code reads the source, and whether it reads the pattern.
constexpr bool RopUsesSource(uint8_t code) {
  return ((code >> 2) ^ code) & 0x33;
}
constexpr bool RopUsesPattern(uint8_t code) {
  return ((code >> 4) ^ code) & 0x0F;
}

// A binary raster operation (R2_BLACK .. R2_WHITE) of pen and destination.
inline uint32_t Rop2(int mode, uint32_t pen, uint32_t d) {
  if (mode == 13) return pen;  // R2_COPYPEN, by far the most common
  int table = (mode - 1) & 15;
  uint32_t out = 0;
  for (int bit = 0; bit < 4; ++bit) {
    if (((table >> bit) & 1) == 0) continue;
    uint32_t pm = (bit & 2) ? pen : ~pen;
    uint32_t dm = (bit & 1) ? d : ~d;
    out |= pm & dm;
  }
  return out & 0xFFFFFF;
}

// The ROP3 code that does what a ROP2 mode does, with the pen as the pattern.
constexpr uint8_t Rop2AsRop3(int mode) {
  int table = (mode - 1) & 15;
  int code = 0;
  for (int bit = 0; bit < 8; ++bit) {
    int p = (bit >> 2) & 1;
    int d = bit & 1;
    if ((table >> (p << 1 | d)) & 1) code |= 1 << bit;
  }
  return static_cast<uint8_t>(code);
}

}  // namespace gdi
