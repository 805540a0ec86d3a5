// Windows bitmap files made in a test: the file header, a 40-byte information header and
// the rows bottom first, with any lie in the headers a test wants to tell.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct BitmapSpec {
  std::int32_t width = 10;
  std::int32_t height = 10;
  std::uint16_t bitCount = 24;
  std::uint32_t pixelOffset = 54;
  std::uint32_t headerSize = 40;  // as the information header tells it; 40 bytes are written
  std::string type = "BM";
  // The picture's pixel (x, y), y counted from the top, as 0xRRGGBB; a 32-bit pixel's fourth
  // byte is 0x5A.
  std::function<std::uint32_t(int x, int y)> pixel = [](int x, int y) {
    return static_cast<std::uint32_t>(x * 20) << 16 | static_cast<std::uint32_t>(y * 20) << 8 | 7u;
  };
};

// The file's bytes: headers, then (from the pixel offset on) the rows as the width, height and
// bit count say, each padded to a multiple of 4.
std::string BitmapFileOf(const BitmapSpec& spec);
