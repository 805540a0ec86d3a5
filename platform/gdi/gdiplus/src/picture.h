// The pixels behind a GDI+ image, and decoding them from file bytes.
#pragma once

#include <gdiplus.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace Gdiplus {

// A picture: 32-bit ARGB pixels (0xAARRGGBB, not premultiplied), rows top-down.
struct GpImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

}  // namespace Gdiplus

namespace gdiplus_impl {

constexpr int kMaxSide = 32768;
constexpr size_t kMaxPixels = size_t{1} << 28;

// Decodes PNG (through libpng, alpha kept) or BMP bytes. Nothing for any other format or
// for data that does not decode; `status` then says which (UnknownImageFormat,
// OutOfMemory).
std::optional<Gdiplus::GpImage> DecodePicture(const std::vector<uint8_t>& bytes,
                                              Gdiplus::Status* status);

// BMP alone: what the DIB calls of GDI take, with the pixels GDI reads.
std::optional<Gdiplus::GpImage> DecodeBmp(const std::vector<uint8_t>& bytes);

}  // namespace gdiplus_impl
