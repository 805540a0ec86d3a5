/*
 * Writes a bitmap file from a BitmapSpec with the suite's byte writer: the two type letters,
 * unread size and reserved fields, the spec's offset and header values, filler up to the pixel
 * offset, then the rows.
 */
#include "bitmap_bytes.h"

#include <suite_testing/bitmap_bytes.h>

std::string BitmapFileOf(const BitmapSpec& spec) {
  constexpr std::uint8_t kFiller = 0x33;  // header fields the reader has no need of
  constexpr std::uint32_t kUnread = 0x33333333;
  suite_testing::BitmapBytes bytes;
  // The information header is 4 + 4 + 4 + 2 + 2 = 16 written bytes plus 24 of filler, 40 in all,
  // whatever headerSize claims.
  bytes.Text(spec.type.substr(0, 2))
      .U32(kUnread)  // the file's size
      .U32(kUnread)
      .U32(spec.pixelOffset)
      .U32(spec.headerSize)
      .U32(static_cast<std::uint32_t>(spec.width))
      .U32(static_cast<std::uint32_t>(spec.height))
      .U16(1)
      .U16(spec.bitCount)
      .Fill(24, kFiller)
      .Resize(spec.pixelOffset, kFiller)
      .Rows(spec.width, spec.height, spec.bitCount, [&](int x, int y) {
        return spec.pixel(x, y) | (spec.bitCount == 32 ? 0x5A000000u : 0u);
      });
  return {bytes.Bytes().begin(), bytes.Bytes().end()};
}
