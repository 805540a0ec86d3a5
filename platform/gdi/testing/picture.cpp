/*
 * Reads PNG screenshots back for tests through libpng's simplified API. It converts every file to
 * 8-bit RGB and stores each pixel as a COLORREF, then counts colours in a rectangle or compares
 * the pixels with the live surface.
 */
#include "gdi_testing/picture.h"

#include <gdi/surface.h>
#include <png.h>

#include <algorithm>

namespace gdi_testing {

int Picture::Count(COLORREF colour, RECT r) const {
  int count = 0;
  // Both ranges are clamped to the picture, so a rectangle partly outside counts only the overlap,
  // and one wholly outside counts 0.
  for (int y = std::max(0, r.top); y < std::min(height, r.bottom); ++y) {
    for (int x = std::max(0, r.left); x < std::min(width, r.right); ++x)
      count += At(x, y) == colour ? 1 : 0;
  }
  return count;
}

std::optional<Picture> ReadPicture(const std::filesystem::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
  // Requesting PNG_FORMAT_RGB makes libpng convert any stored format to three bytes per pixel,
  // which the loop below depends on.
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  Picture picture{static_cast<int>(image.width), static_cast<int>(image.height), {}};
  picture.pixels.reserve(rgb.size() / 3);
  for (size_t i = 0; i + 2 < rgb.size(); i += 3)
    picture.pixels.push_back(RGB(rgb[i], rgb[i + 1], rgb[i + 2]));
  return picture;
}

int DifferencesFromScreen(const Picture& picture, POINT origin) {
  int count = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      // Each picture pixel is compared with the surface at origin plus its offset; the result is
      // the number of mismatches.
      const COLORREF screen = gdi::GetSurfacePixel({origin.x + x, origin.y + y});
      count += picture.At(x, y) == screen ? 0 : 1;
    }
  }
  return count;
}

}  // namespace gdi_testing
