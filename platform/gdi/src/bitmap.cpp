#include "bitmap.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace gdi {
namespace {

constexpr size_t kMaxBitmapBytes = size_t{1} << 30;
constexpr int kMaxSide = 65535;

bool SupportedDepth(int bpp) {
  return bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32;
}

uint32_t QuadToXrgb(const RGBQUAD& q) {
  return (uint32_t{q.rgbRed} << 16) | (uint32_t{q.rgbGreen} << 8) | q.rgbBlue;
}

}  // namespace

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
  if (format.bitsPerPixel <= 8) {
    size_t entries = size_t{1} << format.bitsPerPixel;
    if (palette.empty()) return nullptr;
    palette.resize(entries, RGBQUAD{0, 0, 0, 0});
  } else {
    palette.clear();
  }
  size_t bytes = static_cast<size_t>(DibStride(format.width, format.bitsPerPixel)) * format.height;
  if (bytes > kMaxBitmapBytes) return nullptr;
  try {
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
      storage_(static_cast<size_t>(stride_) * format.height, 0) {}

uint32_t BitmapObject::Get(int x, int y) const {
  const uint8_t* row = Row(y);
  switch (format_.bitsPerPixel) {
    case 32: {
      uint32_t v;
      std::memcpy(&v, row + x * 4, 4);
      return v & 0xFFFFFF;
    }
    case 24: {
      const uint8_t* p = row + x * 3;
      return (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0];
    }
    case 16: {
      uint32_t v = row[x * 2] | (uint32_t{row[x * 2 + 1]} << 8);
      uint32_t r = (v >> 10) & 31, g = (v >> 5) & 31, b = v & 31;
      return (((r << 3) | (r >> 2)) << 16) | (((g << 3) | (g >> 2)) << 8) | ((b << 3) | (b >> 2));
    }
    case 8:
      return QuadToXrgb(palette_[row[x]]);
    case 4:
      return QuadToXrgb(palette_[(row[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0xF]);
    default:
      return QuadToXrgb(palette_[(row[x / 8] >> (7 - x % 8)) & 1]);
  }
}

void BitmapObject::Set(int x, int y, uint32_t xrgb) {
  uint8_t* row = Row(y);
  switch (format_.bitsPerPixel) {
    case 32: {
      uint32_t v = xrgb & 0xFFFFFF;
      std::memcpy(row + x * 4, &v, 4);
      return;
    }
    case 24: {
      uint8_t* p = row + x * 3;
      p[0] = xrgb & 0xFF;
      p[1] = (xrgb >> 8) & 0xFF;
      p[2] = (xrgb >> 16) & 0xFF;
      return;
    }
    case 16: {
      uint32_t v = (((xrgb >> 19) & 31) << 10) | (((xrgb >> 11) & 31) << 5) | ((xrgb >> 3) & 31);
      row[x * 2] = v & 0xFF;
      row[x * 2 + 1] = (v >> 8) & 0xFF;
      return;
    }
    case 8:
      row[x] = static_cast<uint8_t>(NearestIndex(xrgb));
      return;
    case 4: {
      int shift = x % 2 == 0 ? 4 : 0;
      row[x / 2] =
          static_cast<uint8_t>((row[x / 2] & ~(0xF << shift)) | (NearestIndex(xrgb) << shift));
      return;
    }
    default: {
      uint8_t mask = static_cast<uint8_t>(0x80 >> (x % 8));
      if (NearestIndex(xrgb) != 0) {
        row[x / 8] |= mask;
      } else {
        row[x / 8] &= static_cast<uint8_t>(~mask);
      }
    }
  }
}

int BitmapObject::NearestIndex(uint32_t xrgb) const {
  int best = 0;
  long bestDistance = -1;
  for (size_t i = 0; i < palette_.size(); ++i) {
    long dr = static_cast<long>((xrgb >> 16) & 0xFF) - palette_[i].rgbRed;
    long dg = static_cast<long>((xrgb >> 8) & 0xFF) - palette_[i].rgbGreen;
    long db = static_cast<long>(xrgb & 0xFF) - palette_[i].rgbBlue;
    long d = dr * dr + dg * dg + db * db;
    if (bestDistance < 0 || d < bestDistance) {
      bestDistance = d;
      best = static_cast<int>(i);
    }
  }
  return best;
}

bool BitmapObject::Resize(int width, int height) {
  BitmapFormat format = format_;
  format.width = width;
  format.height = height;
  std::unique_ptr<BitmapObject> resized = Make(format, palette_, dibSection_);
  if (!resized) return false;
  int commonRows = std::min(height, format_.height);
  size_t commonBytes = std::min(resized->stride_, stride_);
  for (int y = 0; y < commonRows; ++y) std::memcpy(resized->Row(y), Row(y), commonBytes);
  format_ = format;
  stride_ = resized->stride_;
  storage_ = std::move(resized->storage_);
  return true;
}

}  // namespace gdi
