// Screenshots read back: a PNG file as RGB pixels.
#pragma once

#include <windows.h>

#include <filesystem>
#include <optional>
#include <vector>

namespace desktop_test {

struct PngImage {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;
  COLORREF At(int x, int y) const {
    const size_t i =
        (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
    return RGB(rgb[i], rgb[i + 1], rgb[i + 2]);
  }
};

std::optional<PngImage> ReadPng(const std::filesystem::path& path);

}  // namespace desktop_test
