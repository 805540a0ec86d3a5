// Writing a canvas as the files the resource script takes: a PNG with alpha, or a 24-bit
// Windows bitmap composed over a background colour.
#pragma once

#include <filesystem>

#include "canvas.h"

namespace art {

// Throws std::runtime_error when the file cannot be written.
void WritePng(const Canvas& canvas, const std::filesystem::path& path);
void WriteBmp24(const Canvas& canvas, const Colour& background, const std::filesystem::path& path);

}  // namespace art
