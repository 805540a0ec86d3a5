// Windows bitmap files made in a test, byte by byte, so that a test can also tell any lie in
// the headers it wants: little-endian numbers, the usual headers, and pixel rows padded to
// whole 32-bit words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace suite_testing {

class BitmapBytes {
 public:
  BitmapBytes& U8(std::uint32_t v) {
    bytes_.push_back(static_cast<std::uint8_t>(v));
    return *this;
  }
  BitmapBytes& U16(std::uint32_t v) { return U8(v).U8(v >> 8); }
  BitmapBytes& U32(std::uint32_t v) { return U16(v).U16(v >> 16); }
  BitmapBytes& Text(std::string_view text) {
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    return *this;
  }
  BitmapBytes& Fill(std::size_t count, std::uint8_t v) {
    bytes_.insert(bytes_.end(), count, v);
    return *this;
  }
  // Cuts the bytes to `size`, or fills them up to it with `v`.
  BitmapBytes& Resize(std::size_t size, std::uint8_t v) {
    bytes_.resize(size, v);
    return *this;
  }
  // The file header; Done fills in the file's size.
  BitmapBytes& FileHeader(std::uint32_t pixelOffset) {
    return Text("BM").U32(0).U32(0).U32(pixelOffset);
  }
  // An information header of `size` bytes (40 or more; zeros after the first 40).
  BitmapBytes& InfoHeader(std::uint32_t size, std::int32_t width, std::int32_t height, int bpp,
                          std::uint32_t compression, std::uint32_t colours = 0,
                          std::uint32_t imageSize = 0) {
    U32(size)
        .U32(static_cast<std::uint32_t>(width))
        .U32(static_cast<std::uint32_t>(height))
        .U16(1)
        .U16(static_cast<std::uint32_t>(bpp));
    U32(compression).U32(imageSize).U32(2835).U32(2835).U32(colours).U32(0);
    return Fill(size - 40, 0);
  }
  // Rows of `bpp` bits a pixel, bottom row first unless `topDown`. `pixel(x, y)` (y counted from
  // the top) is a colour-table index up to 8 bits a pixel, else the pixel's bytes as a
  // little-endian number (0xRRGGBB: blue first).
  BitmapBytes& Rows(int width, int height, int bpp,
                    const std::function<std::uint32_t(int x, int y)>& pixel, bool topDown = false) {
    const auto stride = static_cast<std::size_t>((width * bpp + 31) / 32 * 4);
    for (int row = 0; row < height; ++row) {
      const int y = topDown ? row : height - 1 - row;
      std::vector<std::uint8_t> line(stride, 0);
      for (int x = 0; x < width; ++x) {
        const std::uint32_t value = pixel(x, y);
        const auto bit = static_cast<std::size_t>(x) * static_cast<std::size_t>(bpp);
        if (bpp < 8) {
          line[bit / 8] |= static_cast<std::uint8_t>(value << (8 - bpp - bit % 8));
        } else {
          for (std::size_t i = 0; i < static_cast<std::size_t>(bpp / 8) && i < 4; ++i)
            line[bit / 8 + i] = static_cast<std::uint8_t>(value >> (8 * i));
        }
      }
      bytes_.insert(bytes_.end(), line.begin(), line.end());
    }
    return *this;
  }
  // The bytes as they are.
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  // The bytes with the file's size in the file header.
  std::vector<std::uint8_t> Done() {
    for (int i = 0; i < 4; ++i)
      bytes_[2 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(bytes_.size() >> (8 * i));
    return bytes_;
  }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace suite_testing
