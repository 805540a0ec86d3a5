/*
 * Reads a PNG file into a packed RGB buffer of three bytes per pixel, row by row, using libpng's
 * simplified API; it returns nullopt when the file cannot be opened or decoded.
 */
#include "png_reader.h"

#include <png.h>

namespace desktop_test {

std::optional<PngImage> ReadPng(const std::filesystem::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
  image.format = PNG_FORMAT_RGB;
  PngImage out{static_cast<int>(image.width), static_cast<int>(image.height), {}};
  out.rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return out;
}

}  // namespace desktop_test
