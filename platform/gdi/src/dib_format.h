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

  // Reads a BITMAPINFO: uncompressed 1, 4, 8, 16 (5-5-5), 24 or 32 bits a pixel (32 also
  // with the usual 8-8-8 bit fields). Returns nothing for anything else or a table that
  // is not RGB colours. `withColors` false skips the colour table (for GetDIBits, which
  // writes it rather than reads it).
  static std::optional<DibLayout> Parse(const BITMAPINFO* info, UINT usage, bool withColors = true);

  size_t ImageBytes() const { return static_cast<size_t>(stride) * height; }
  // Offset of memory row `row` (0 is the first row stored) for pixel column 0.
  size_t RowOffset(int row) const { return static_cast<size_t>(row) * stride; }
  // The memory row holding picture row `y` (0 is the top).
  int MemoryRow(int y) const { return bottomUp ? height - 1 - y : y; }

  uint32_t Read(const uint8_t* row, int x) const;
  void Write(uint8_t* row, int x, uint32_t xrgb) const;
};

// The colour table GetDIBits gives for a depth: black and white for 1 bit, the 16 VGA
// colours for 4 bits, 3-3-2 levels for 8 bits.
std::vector<RGBQUAD> StandardColors(int bitsPerPixel);

}  // namespace gdi
