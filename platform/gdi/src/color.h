// Pixel colours. Inside GDI a pixel is 0x00RRGGBB ("xrgb"), the byte order of a 32-bit
// DIB; COLORREF is 0x00BBGGRR.
#pragma once

#include <windef.h>

#include <cstdint>

namespace gdi {

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;

constexpr uint32_t ToXrgb(COLORREF c) {
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

constexpr COLORREF ToColorref(uint32_t xrgb) {
  return ((xrgb >> 16) & 0xFF) | (xrgb & 0xFF00) | ((xrgb & 0xFF) << 16);
}

// Mixes `over` onto `under` with coverage 0..255 (255 = only `over`), per channel, rounded.
inline uint32_t MixXrgb(uint32_t under, uint32_t over, uint32_t coverage) {
  uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    uint32_t u = (under >> shift) & 0xFF;
    uint32_t o = (over >> shift) & 0xFF;
    uint32_t v = (u * (255 - coverage) + o * coverage + 127) / 255;
    out |= v << shift;
  }
  return out;
}

}  // namespace gdi
