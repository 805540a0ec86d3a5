// Pixels of 1 to 32 bits in a row of memory, as bitmaps and DIBs store them: 32 and 24 bits
// as blue, green, red bytes (32 with a zero fourth byte), 16 bits as 5-5-5 in a little-endian
// word, 8, 4 and 1 bits as an index into a colour table (the leftmost pixel in the high bits).
// Colours are 0x00RRGGBB.
#pragma once

#include <wingdi.h>

#include <cstdint>
#include <vector>

namespace gdi {

uint32_t QuadToXrgb(const RGBQUAD& quad);

// The pixel `x` of `row`. Up to 8 bits, `colors` must have an entry for every index.
uint32_t ReadPixel(const uint8_t* row, int x, int bitsPerPixel, const std::vector<RGBQUAD>& colors);
// Stores `xrgb` as pixel `x` of `row`, leaving the other pixels that share its byte alone; up
// to 8 bits it stores the index of the nearest colour of `colors`.
void WritePixel(uint8_t* row, int x, int bitsPerPixel, const std::vector<RGBQUAD>& colors,
                uint32_t xrgb);
// The index of the colour of `colors` nearest to `xrgb` (the first of equals); 0 for none.
int NearestColor(const std::vector<RGBQUAD>& colors, uint32_t xrgb);

}  // namespace gdi
