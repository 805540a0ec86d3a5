// Device-dependent bitmaps and single pixels.
#include <wingdi.h>

#include <algorithm>
#include <cstring>

#include "bitmap.h"
#include "color.h"
#include "device_context.h"
#include "lock.h"
#include "paint.h"

using namespace gdi;

namespace {

// Rows of the bits that CreateBitmap and Get/SetBitmapBits exchange are padded to 2 bytes.
int DdbStride(int width, int bpp) {
  // Example: width 10 at 1 bit gives (10 + 15) / 16 = 1, so 2 bytes, while DibStride gives 4; the
  // loops below walk caller bytes at this stride and copy at most the smaller of the two.
  return ((width * bpp + 15) / 16) * 2;
}

HBITMAP AddBitmap(std::unique_ptr<BitmapObject> bitmap) {
  // A null bitmap from MakeDdb becomes a null handle; otherwise the object table takes ownership.
  if (!bitmap) return nullptr;
  return static_cast<HBITMAP>(ObjectTable::Instance().Add(std::move(bitmap)));
}

std::unique_ptr<BitmapObject> MakeDdb(int width, int height, int bpp) {
  // A zero width or height always gives a 1×1 monochrome bitmap, whatever bpp was asked for.
  if (width == 0 || height == 0)
    return BitmapObject::Make({1, 1, 1, false}, MonochromePalette(), false);
  // Only these depths are accepted here, although BitmapObject itself also keeps 4 and 8 bits.
  if (bpp != 1 && bpp != 16 && bpp != 24 && bpp != 32) return nullptr;
  return BitmapObject::Make({width, height, bpp, false},
                            bpp == 1 ? MonochromePalette() : std::vector<RGBQUAD>{}, false);
}

}  // namespace

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bpp, const void* bits) {
  GdiLock lock;
  if (width < 0 || height < 0 || planes != 1) return nullptr;
  std::unique_ptr<BitmapObject> bitmap = MakeDdb(width, height, static_cast<int>(bpp));
  if (!bitmap) return nullptr;
  // For a zero size the 1×1 bitmap stays zero and `bits` is not read.
  if (bits != nullptr && width > 0 && height > 0) {
    int stride = DdbStride(width, bitmap->BitsPerPixel());
    // Example: width 10 at 1 bit reads 2 caller bytes a row into a 4-byte row, so the copy never
    // goes past the caller's row.
    int copy = std::min(stride, bitmap->Stride());
    for (int y = 0; y < height; ++y)
      std::memcpy(bitmap->Row(y),
                  static_cast<const uint8_t*>(bits) + static_cast<size_t>(y) * stride, copy);
  }
  return AddBitmap(std::move(bitmap));
}

HBITMAP CreateBitmapIndirect(const BITMAP* bm) {
  if (bm == nullptr) return nullptr;
  return CreateBitmap(bm->bmWidth, bm->bmHeight, bm->bmPlanes, bm->bmBitsPixel, bm->bmBits);
}

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height) {
  GdiLock lock;
  DcObject* dc = FindDc(hdc);
  if (dc == nullptr || width < 0 || height < 0) return nullptr;
  // A memory DC is as deep as the bitmap it holds: a fresh one holds a 1-bit bitmap.
  int bpp = dc->IsScreen() ? 32 : dc->Target()->BitsPerPixel();
  // Compatible bitmaps end up either 1 bit (for a memory DC still holding its first bitmap) or 32
  // bits.
  if (bpp != 1) bpp = 32;
  return AddBitmap(MakeDdb(width, height, bpp));
}

LONG GetBitmapBits(HBITMAP handle, LONG size, LPVOID bits) {
  GdiLock lock;
  auto* bitmap = ObjectTable::Instance().Get<BitmapObject>(handle);
  if (bitmap == nullptr || size < 0) return 0;
  int stride = DdbStride(bitmap->Width(), bitmap->BitsPerPixel());
  LONG total = stride * bitmap->Height();
  // A null buffer only asks for the size needed.
  if (bits == nullptr) return total;
  LONG done = 0;
  // Stops when `size` is used up, possibly mid-row: with stride 2 and size 3, row 0 gives 2 bytes,
  // row 1 gives 1, and 3 is returned.
  for (int y = 0; y < bitmap->Height() && done < size; ++y) {
    LONG n = std::min<LONG>(std::min(stride, bitmap->Stride()), size - done);
    std::memcpy(static_cast<uint8_t*>(bits) + done, bitmap->Row(y), n);
    done += std::min<LONG>(stride, size - done);
  }
  return done;
}

LONG SetBitmapBits(HBITMAP handle, DWORD size, const void* bits) {
  GdiLock lock;
  auto* bitmap = ObjectTable::Instance().Get<BitmapObject>(handle);
  if (bitmap == nullptr || bits == nullptr) return 0;
  int stride = DdbStride(bitmap->Width(), bitmap->BitsPerPixel());
  LONG done = 0;
  for (int y = 0; y < bitmap->Height() && static_cast<DWORD>(done) < size; ++y) {
    LONG n = std::min<LONG>(std::min(stride, bitmap->Stride()), static_cast<LONG>(size) - done);
    std::memcpy(bitmap->Row(y), static_cast<const uint8_t*>(bits) + done, n);
    done += std::min<LONG>(stride, static_cast<LONG>(size) - done);
  }
  return done;
}

COLORREF GetPixel(HDC hdc, int x, int y) {
  GdiLock lock;
  std::optional<Canvas> canvas = MakeCanvas(hdc);
  if (!canvas) return CLR_INVALID;
  POINT p = canvas->ToTarget(x, y);
  // A point outside the clip gives CLR_INVALID instead of a read.
  if (!canvas->clip->Contains(p.x, p.y)) return CLR_INVALID;
  return ToColorref(canvas->target->Get(p.x, p.y));
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color) {
  GdiLock lock;
  std::optional<Canvas> canvas = MakeCanvas(hdc);
  if (!canvas) return CLR_INVALID;
  POINT p = canvas->ToTarget(x, y);
  if (!canvas->clip->Contains(p.x, p.y)) return CLR_INVALID;
  canvas->target->Set(p.x, p.y, ToXrgb(color));
  // Returns the colour actually stored, which for indexed targets is the nearest palette entry
  // rather than `color`.
  return ToColorref(canvas->target->Get(p.x, p.y));
}

BOOL SetPixelV(HDC hdc, int x, int y, COLORREF color) {
  return SetPixel(hdc, x, y, color) != CLR_INVALID;
}
