/*
 * Picks a decoder by the leading bytes: the 8-byte PNG signature goes to libpng's simplified API,
 * BM goes to DecodeBmp, and anything else is unknown. PNG is checked first. Decoded pictures above
 * kMaxSide per side or kMaxPixels in all are refused. An allocation failure anywhere becomes
 * OutOfMemory rather than an exception.
 */
#include <png.h>

#include <cstring>
#include <new>

#include "picture.h"

namespace gdiplus_impl {
namespace {

bool IsPng(const std::vector<uint8_t>& bytes) {
  static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  return bytes.size() >= 8 && std::memcmp(bytes.data(), signature, 8) == 0;
}

bool IsBmp(const std::vector<uint8_t>& bytes) {
  return bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
}

std::optional<Gdiplus::GpImage> DecodePng(const std::vector<uint8_t>& bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  // A picture with a zero side, a side over 32768, or more than 1<<28 pixels is refused before any
  // pixel memory is taken.
  if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide ||
      static_cast<size_t>(image.width) * image.height > kMaxPixels) {
    png_image_free(&image);
    return std::nullopt;
  }
  // BGRA bytes are 0xAARRGGBB as little-endian 32-bit words.
  image.format = PNG_FORMAT_BGRA;
  Gdiplus::GpImage out;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.pixels.resize(static_cast<size_t>(out.width) * out.height);
  // Row stride 0 lets libpng use width times 4 bytes, which matches the packed vector.
  if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return out;
}

}  // namespace

std::optional<Gdiplus::GpImage> DecodePicture(const std::vector<uint8_t>& bytes,
                                              Gdiplus::Status* status) {
  try {
    std::optional<Gdiplus::GpImage> image;
    if (IsPng(bytes))
      image = DecodePng(bytes);
    else if (IsBmp(bytes))
      image = DecodeBmp(bytes);
    *status = image ? Gdiplus::Ok : Gdiplus::UnknownImageFormat;
    // A PNG or BMP that does not decode reports UnknownImageFormat as well.
    return image;
  } catch (const std::bad_alloc&) {
    *status = Gdiplus::OutOfMemory;
    return std::nullopt;
  }
}

}  // namespace gdiplus_impl
