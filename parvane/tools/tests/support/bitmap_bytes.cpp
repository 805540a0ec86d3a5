#include "bitmap_bytes.h"

namespace {

void Put(std::string& bytes, std::size_t at, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i)
    bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i));
}

}  // namespace

std::string BitmapBytes(const BitmapSpec& spec) {
  std::string bytes(spec.pixelOffset > 54 ? spec.pixelOffset : 54, '\x33');
  bytes.replace(0, 2, spec.type.substr(0, 2));
  Put(bytes, 10, spec.pixelOffset, 4);
  Put(bytes, 14, spec.headerSize, 4);
  Put(bytes, 18, static_cast<std::uint32_t>(spec.width), 4);
  Put(bytes, 22, static_cast<std::uint32_t>(spec.height), 4);
  Put(bytes, 26, 1, 2);
  Put(bytes, 28, spec.bitCount, 2);
  bytes.resize(spec.pixelOffset, '\x33');
  const int bytesPerPixel = spec.bitCount / 8;
  const int stride = (spec.width * bytesPerPixel + 3) / 4 * 4;
  for (int stored = 0; stored < spec.height; ++stored) {
    std::string row(static_cast<std::size_t>(stride), '\0');
    const int y = spec.height - 1 - stored;
    for (int x = 0; x < spec.width; ++x) {
      const std::uint32_t rgb = spec.pixel(x, y);
      const std::size_t at = static_cast<std::size_t>(x * bytesPerPixel);
      row[at] = static_cast<char>(rgb & 0xFF);
      row[at + 1] = static_cast<char>(rgb >> 8 & 0xFF);
      row[at + 2] = static_cast<char>(rgb >> 16 & 0xFF);
      if (bytesPerPixel == 4) row[at + 3] = '\x5A';
    }
    bytes += row;
  }
  return bytes;
}
