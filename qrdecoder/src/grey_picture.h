// A picture as luminance, one byte a pixel (0 black to 255 white), rows top first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct GreyPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height

  std::uint8_t At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};
