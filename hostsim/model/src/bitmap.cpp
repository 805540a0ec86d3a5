/*
 * Decodes an uncompressed device-independent bitmap block into RGBA rows, top row first, and a
 * physical size in millimetres. The block holds an info header of at least 40 bytes, an optional
 * palette and the pixel rows, with no file header. Every field is read little-endian through U32
 * and U16, and every rejection goes through Bad as an E_INVALIDARG HostError.
 */
#include "hostsim/model/bitmap.h"

#include <string>

#include "hostsim/model/host_error.h"

namespace hostsim::model {

namespace {

constexpr std::uint32_t kBiRgb = 0;
// 96 dots per inch over 0.0254 metres per inch, about 3779.5 pixels a metre, used when the header
// gives no resolution.
constexpr double kDefaultPixelsPerMetre = 96.0 / 0.0254;
constexpr std::int64_t kMaxPixels = 64LL * 1024 * 1024;

std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
  // The top byte is widened before shifting so that a value of 0x80 or more does not shift into
  // the sign of int.
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
         (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

[[noreturn]] void Bad(const std::string& why) {
  throw HostError(E_INVALIDARG, "Unreadable bitmap: " + why);
}

}  // namespace

DibImage DecodeDib(std::span<const std::uint8_t> block) {
  if (block.size() < 40) Bad("the header is incomplete");
  const std::uint32_t headerSize = U32(block, 0);
  // Larger headers are accepted, and the palette then starts after the whole header.
  if (headerSize < 40 || headerSize > block.size())
    Bad("header size " + std::to_string(headerSize));
  const auto width = static_cast<std::int32_t>(U32(block, 4));
  const auto rawHeight = static_cast<std::int32_t>(U32(block, 8));
  const int bits = U16(block, 14);
  const std::uint32_t compression = U32(block, 16);
  const auto xPerMetre = static_cast<std::int32_t>(U32(block, 24));
  const auto yPerMetre = static_cast<std::int32_t>(U32(block, 28));
  std::uint32_t coloursUsed = U32(block, 32);
  if (compression != kBiRgb)
    Bad("compression " + std::to_string(compression) + " is not supported");
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
    Bad(std::to_string(bits) + " bits a pixel");
  if (width <= 0 || rawHeight == 0 || rawHeight == INT32_MIN) Bad("empty size");
  const bool topDown = rawHeight < 0;
  // A negative height marks rows stored top first; the 64-bit negation keeps the magnitude exact.
  const std::int64_t height = topDown ? -static_cast<std::int64_t>(rawHeight) : rawHeight;
  if (static_cast<std::int64_t>(width) * height > kMaxPixels) Bad("too large");

  std::size_t paletteEntries = 0;
  if (bits <= 8) {
    const std::uint32_t maximum = 1u << bits;
    // A count of 0 or one above 2^bits means the full palette, so a 4-bit image with 0 reads 16
    // entries, 64 bytes.
    paletteEntries = coloursUsed == 0 || coloursUsed > maximum ? maximum : coloursUsed;
  }
  const std::size_t paletteAt = headerSize;
  const std::size_t pixelsAt = paletteAt + paletteEntries * 4;
  // Rows are padded to whole 32-bit words; width 3 at 24 bits gives (72 + 31) / 32 = 3 words, 12
  // bytes.
  const std::size_t stride = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
  if (pixelsAt + stride * static_cast<std::size_t>(height) > block.size())
    Bad("the pixel rows are incomplete");

  DibImage image;
  image.pixels.width = width;
  image.pixels.height = static_cast<int>(height);
  image.pixels.rgba.resize(static_cast<std::size_t>(width) * height * 4);
  for (std::int64_t row = 0; row < height; ++row) {
    // Bottom-up files store the top output row last.
    const std::int64_t stored = topDown ? row : height - 1 - row;
    const std::uint8_t* src = block.data() + pixelsAt + stride * stored;
    std::uint8_t* dst = image.pixels.rgba.data() + static_cast<std::size_t>(row) * width * 4;
    for (int x = 0; x < width; ++x) {
      std::uint8_t b = 0, g = 0, r = 0;
      if (bits >= 24) {
        const std::uint8_t* p = src + static_cast<std::size_t>(x) * (bits / 8);
        b = p[0], g = p[1], r = p[2];
      } else {
        const std::size_t bit = static_cast<std::size_t>(x) * bits;
        // Pixels are packed from the most significant bit: at 4 bits, x = 1 has bit 4 and shift 8
        // - 4 - 4 = 0, the low nibble.
        const int shift = 8 - bits - static_cast<int>(bit % 8);
        const std::size_t index = (src[bit / 8] >> shift) & ((1u << bits) - 1);
        // An index past the palette leaves the pixel black.
        if (index < paletteEntries) {
          const std::uint8_t* entry = block.data() + paletteAt + index * 4;
          b = entry[0], g = entry[1], r = entry[2];
        }
      }
      // Colours are stored B, G, R; a 32-bit pixel's fourth byte is ignored and alpha is always
      // 255.
      dst[x * 4] = r, dst[x * 4 + 1] = g, dst[x * 4 + 2] = b, dst[x * 4 + 3] = 255;
    }
  }
  const double xRes = xPerMetre > 0 ? xPerMetre : kDefaultPixelsPerMetre;
  const double yRes = yPerMetre > 0 ? yPerMetre : kDefaultPixelsPerMetre;
  // Pixels over pixels a metre, in millimetres: 96 pixels at the default resolution give 25.4 mm.
  image.widthMm = width * 1000.0 / xRes;
  image.heightMm = static_cast<double>(height) * 1000.0 / yRes;
  return image;
}

}  // namespace hostsim::model
