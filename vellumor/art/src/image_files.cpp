/*
 * Turns a canvas into image files. WritePng hands libpng's simplified writer the straight RGBA
 * from Canvas::At, top row first. WriteBmp24 builds a bottom-up 24-bit bitmap by hand, flattening
 * each pixel over a background colour because that format keeps no alpha. Both convert channels
 * through Byte and throw std::runtime_error when the write fails.
 */
#include "image_files.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace art {
namespace {

// Clamps to 0..1 and rounds to nearest, so 0.5 becomes 128.
std::uint8_t Byte(double value) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
}

void PutLittle(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  // Writes the least significant byte first, as BMP headers need.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

void WritePng(const Canvas& canvas, const std::filesystem::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(canvas.width());
  image.height = static_cast<png_uint_32>(canvas.height());
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> rows;
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      const Colour c = canvas.At(x, y);
      rows.insert(rows.end(), {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)});
    }
  }
  // A row stride of 0 tells libpng the rows are packed, width times 4 bytes each.
  if (!png_image_write_to_file(&image, path.c_str(), 0, rows.data(), 0, nullptr))
    throw std::runtime_error("cannot write " + path.string());
}

void WriteBmp24(const Canvas& canvas, const Colour& background, const std::filesystem::path& path) {
  // Each row is padded to a multiple of 4 bytes; width 105 gives 315 bytes, rounded up to 316.
  const std::uint32_t stride = (static_cast<std::uint32_t>(canvas.width()) * 3 + 3) & ~3u;
  const std::uint32_t pixelBytes = stride * static_cast<std::uint32_t>(canvas.height());
  std::vector<std::uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  // A 14-byte file header comes first, then a 40-byte info header; the pixels follow straight
  // after both.
  PutLittle(out, 14 + 40 + pixelBytes, 4);
  PutLittle(out, 0, 4);
  PutLittle(out, 14 + 40, 4);
  PutLittle(out, 40, 4);
  PutLittle(out, static_cast<std::uint32_t>(canvas.width()), 4);
  // A positive height means rows are stored bottom-up, which is why the pixel loop starts from the
  // last row.
  PutLittle(out, static_cast<std::uint32_t>(canvas.height()), 4);
  PutLittle(out, 1, 2);
  PutLittle(out, 24, 2);
  PutLittle(out, 0, 4);  // BI_RGB
  PutLittle(out, pixelBytes, 4);
  PutLittle(out, 2835, 4);  // 72 dots an inch
  PutLittle(out, 2835, 4);
  PutLittle(out, 0, 4);
  PutLittle(out, 0, 4);
  for (int y = canvas.height() - 1; y >= 0; --y) {
    std::uint32_t written = 0;
    for (int x = 0; x < canvas.width(); ++x) {
      const Colour p = canvas.At(x, y);
      // Mixes the straight colour toward the background by the pixel's alpha: alpha 0 gives the
      // background, alpha 1 gives the pixel.
      const Colour over = Mix(background, Colour{p.r, p.g, p.b, 1}, p.a);
      // BMP stores each pixel as blue, green, red.
      out.insert(out.end(), {Byte(over.b), Byte(over.g), Byte(over.r)});
      written += 3;
    }
    for (; written < stride; ++written) out.push_back(0);
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file.write(reinterpret_cast<const char*>(out.data()),
                  static_cast<std::streamsize>(out.size())))
    throw std::runtime_error("cannot write " + path.string());
}

}  // namespace art
