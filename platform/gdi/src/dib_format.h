// The layout of a device-independent bitmap as a BITMAPINFO describes it, and pixel
// access on memory in that layout.
#pragma once

#include <wingdi.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace gdi {

struct DibLayout {
  int width = 0;
  int height = 0;  // rows, always positive
  bool bottomUp = true;
  int bitsPerPixel = 0;
  int stride = 0;
  std::vector<RGBQUAD> colors;  // the colour table of 1 to 8 bits a pixel
  // Red, green and blue of a 16- or 32-bit pixel (BI_BITFIELDS, or 5-5-5 and 8-8-8 without),
  // and where each starts and how many bits it has.
  uint32_t masks[3] = {0, 0, 0};
  int shifts[3] = {0, 0, 0};
  int widths[3] = {0, 0, 0};

  // Reads a BITMAPINFO: uncompressed 1, 4, 8, 16 or 24 bits a pixel, and 16 or 32 bits
  // with bit fields too (each mask one run of bits, the three apart; after a 40-byte header,
  // inside a larger one). Returns nothing for anything else or a table that is not RGB
  // colours. `withColors` false skips the colour table (for GetDIBits, which writes it
  // rather than reads it).
  static std::optional<DibLayout> Parse(const BITMAPINFO* info, UINT usage, bool withColors = true);

  // Whether a bitmap of this depth holds these pixels as they are: every layout but bit
  // fields other than 5-5-5 and 8-8-8.
  bool StoredAsIs() const;

  size_t ImageBytes() const { return static_cast<size_t>(stride) * height; }
  // Offset of memory row `row` (0 is the first row stored) for pixel column 0.
  size_t RowOffset(int row) const { return static_cast<size_t>(row) * stride; }
  // The memory row holding picture row `y` (0 is the top).
  int MemoryRow(int y) const { return bottomUp ? height - 1 - y : y; }

  // A pixel as xrgb; a channel of fewer than 8 bits has its bits repeated to fill 8.
  uint32_t Read(const uint8_t* row, int x) const;
  void Write(uint8_t* row, int x, uint32_t xrgb) const;
};

// The colour table GetDIBits gives for a depth: black and white for 1 bit, the 16 VGA
// colours for 4 bits, 3-3-2 levels for 8 bits.
std::vector<RGBQUAD> StandardColors(int bitsPerPixel);

}  // namespace gdi
