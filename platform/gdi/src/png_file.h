// Writing pictures as PNG files (libpng).
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace gdi {

// Writes `width` x `height` pixels, 3 bytes each (red, green, blue), rows top-down, as an
// 8-bit RGB PNG. Returns false, leaving no file, when it cannot be written.
bool WriteRgbPng(const std::filesystem::path& path, int width, int height,
                 const std::vector<uint8_t>& rgb);

}  // namespace gdi
