// A bitmap's pixels in one of the layouts GDI keeps: 1, 4, 8, 16 (5-5-5), 24 or 32 bits a
// pixel, rows padded to 4 bytes, top-down or (for DIB sections made so) bottom-up.
#pragma once

#include <wingdi.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "objects.h"
#include "zeroed_bytes.h"

namespace gdi {

struct BitmapFormat {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 32;
  bool bottomUp = false;
};

class BitmapObject : public Object {
 public:
  // Makes a bitmap of `format`, every byte zero; a palette is needed for 1 to 8 bits a
  // pixel (a device-dependent 1-bit bitmap has black then white). Returns nothing when
  // the format is not one kept here or too large.
  static std::unique_ptr<BitmapObject> Make(const BitmapFormat& format,
                                            std::vector<RGBQUAD> palette, bool dibSection);

  int Width() const { return format_.width; }
  int Height() const { return format_.height; }
  int BitsPerPixel() const { return format_.bitsPerPixel; }
  int Stride() const { return stride_; }
  bool BottomUp() const { return format_.bottomUp; }
  bool IsDibSection() const { return dibSection_; }
  // A 1-bit device-dependent bitmap: its pixels follow the monochrome rules of blits.
  bool IsMonochromeDdb() const { return format_.bitsPerPixel == 1 && !dibSection_; }
  const std::vector<RGBQUAD>& Palette() const { return palette_; }
  RECT Bounds() const { return {0, 0, format_.width, format_.height}; }

  uint8_t* Bits() { return storage_.data(); }
  size_t SizeBytes() const { return storage_.size(); }
  uint8_t* Row(int y) { return storage_.data() + RowOffset(y); }
  const uint8_t* Row(int y) const { return storage_.data() + RowOffset(y); }

  // Pixel (x, y) as xrgb; the caller keeps (x, y) inside the bitmap.
  uint32_t Get(int x, int y) const;
  // Pixel (x, y) of a 32-bit bitmap with its alpha byte, as 0xAARRGGBB.
  uint32_t GetArgb(int x, int y) const {
    uint32_t v;
    std::memcpy(&v, Row(y) + x * 4, 4);
    return v;
  }
  // Stores an xrgb colour (a 32-bit pixel's alpha byte becomes 0); indexed formats keep the nearest
  // palette entry.
  void Set(int x, int y, uint32_t xrgb);

  // Gives the bitmap a new size, keeping the pixels both sizes share; new ones are zero.
  bool Resize(int width, int height);

  // The DC whose state (current or saved) holds this bitmap; a bitmap lives in one DC at a time.
  const Object* selectedIn = nullptr;

 private:
  BitmapObject(const BitmapFormat& format, std::vector<RGBQUAD> palette, bool dibSection);
  size_t RowOffset(int y) const {
    int row = format_.bottomUp ? format_.height - 1 - y : y;
    return static_cast<size_t>(row) * stride_;
  }

  BitmapFormat format_;
  int stride_ = 0;
  bool dibSection_ = false;
  std::vector<RGBQUAD> palette_;
  ZeroedBytes storage_;
};

// Bytes of one row of `width` pixels at `bitsPerPixel`, padded to 4 bytes.
int DibStride(int width, int bitsPerPixel);
// The palette of a device-dependent 1-bit bitmap: black, then white.
std::vector<RGBQUAD> MonochromePalette();

}  // namespace gdi
