/*
 * Builds and validates bitmap objects whose pixels live in one buffer of stride times height
 * bytes, with rows padded to 4 bytes by DibStride. Make is the only way to construct one: it
 * rejects bad sizes, depths and totals, pads indexed palettes and drops direct-format ones, and
 * turns allocation failure into a null result. Get and Set pass the row chosen by the bitmap's
 * orientation to the pixel codec. Resize builds a replacement through Make and moves its storage
 * in, so a failed resize leaves the bitmap as it was.
 */
#include "bitmap.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "pixel_codec.h"

namespace gdi {
namespace {

// Caps pixel storage at 1 GiB, checked against stride times height before anything is allocated.
constexpr size_t kMaxBitmapBytes = size_t{1} << 30;
constexpr int kMaxSide = 65535;

bool SupportedDepth(int bpp) {
  return bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32;
}

}  // namespace

// Example: width 3 at 24 bits is 72 bits, (72 + 31) / 32 = 3 words, so 12 bytes; the 64-bit
// product keeps 65535 * 32 from overflowing int.
int DibStride(int width, int bitsPerPixel) {
  return static_cast<int>(((static_cast<int64_t>(width) * bitsPerPixel + 31) / 32) * 4);
}

std::vector<RGBQUAD> MonochromePalette() {
  return {{0, 0, 0, 0}, {255, 255, 255, 0}};
}

std::unique_ptr<BitmapObject> BitmapObject::Make(const BitmapFormat& format,
                                                 std::vector<RGBQUAD> palette, bool dibSection) {
  if (format.width < 1 || format.height < 1 || format.width > kMaxSide || format.height > kMaxSide)
    return nullptr;
  if (!SupportedDepth(format.bitsPerPixel)) return nullptr;
  // An indexed palette is padded with black to 2^bpp entries, so a 2-entry palette at 4 bits gains
  // 14 zero entries and any index a pixel holds has an entry; an empty palette is refused.
  if (format.bitsPerPixel <= 8) {
    size_t entries = size_t{1} << format.bitsPerPixel;
    if (palette.empty()) return nullptr;
    palette.resize(entries, RGBQUAD{0, 0, 0, 0});
  } else {
    // Direct formats keep no palette even when one is passed.
    palette.clear();
  }
  size_t bytes = static_cast<size_t>(DibStride(format.width, format.bitsPerPixel)) * format.height;
  // With the 1 GiB cap, a 65535 by 65535 bitmap at 32 bits is refused here.
  if (bytes > kMaxBitmapBytes) return nullptr;
  try {
    // Reached only after the checks above, so the private constructor always sees a validated
    // format.
    return std::unique_ptr<BitmapObject>(new BitmapObject(format, std::move(palette), dibSection));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

BitmapObject::BitmapObject(const BitmapFormat& format, std::vector<RGBQUAD> palette,
                           bool dibSection)
    : Object(OBJ_BITMAP),
      format_(format),
      stride_(DibStride(format.width, format.bitsPerPixel)),
      dibSection_(dibSection),
      palette_(std::move(palette)),
      storage_(static_cast<size_t>(stride_) * format.height) {}

uint32_t BitmapObject::Get(int x, int y) const {
  return ReadPixel(Row(y), x, format_.bitsPerPixel, palette_);
}

void BitmapObject::Set(int x, int y, uint32_t xrgb) {
  WritePixel(Row(y), x, format_.bitsPerPixel, palette_, xrgb);
}

bool BitmapObject::Resize(int width, int height) {
  BitmapFormat format = format_;
  format.width = width;
  format.height = height;
  // Make re-validates the new size and allocates the buffer; on failure this bitmap is untouched.
  std::unique_ptr<BitmapObject> resized = Make(format, palette_, dibSection_);
  if (!resized) return false;
  // Rows and bytes are both limited to what the two sizes share; Row(y) maps logical rows, so
  // bottom-up bitmaps keep pixels in place.
  int commonRows = std::min(height, format_.height);
  size_t commonBytes = std::min(resized->stride_, stride_);
  for (int y = 0; y < commonRows; ++y) std::memcpy(resized->Row(y), Row(y), commonBytes);
  format_ = format;
  // stride_ must change together with storage_, because RowOffset multiplies by it.
  stride_ = resized->stride_;
  storage_ = std::move(resized->storage_);
  return true;
}

}  // namespace gdi
