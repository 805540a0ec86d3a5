// The flat API of pictures: loading, copying, sizes and pixels.
#include <gdiplus.h>
#include <machine/prefix.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>

#include "picture.h"
#include "startup.h"

using namespace Gdiplus;
using gdiplus_impl::Started;

namespace {

// Streams longer than 256 MiB are refused.
constexpr size_t kMaxFileBytes = size_t{256} << 20;
// Each stream Read asks for at most 64 KiB.
constexpr ULONG kChunk = 64 * 1024;

// Reads the stream from its current position to its end.
Status ReadAll(IStream* stream, std::vector<uint8_t>* bytes) {
  // Bytes are appended to whatever `bytes` already holds. Reading stops when Read gives 0 bytes or
  // S_FALSE.
  std::vector<uint8_t> chunk(kChunk);
  for (;;) {
    ULONG got = 0;
    HRESULT hr = stream->Read(chunk.data(), kChunk, &got);
    if (FAILED(hr)) return Win32Error;
    // The limit is checked before the chunk is appended. A stream of exactly 256 MiB loads; one
    // more byte gives OutOfMemory.
    if (bytes->size() + got > kMaxFileBytes) return OutOfMemory;
    bytes->insert(bytes->end(), chunk.begin(), chunk.begin() + got);
    if (got == 0 || hr == S_FALSE) return Ok;
  }
}

// On failure *image is left as the caller set it, null, and DecodePicture's status is returned:
// UnknownImageFormat or OutOfMemory.
Status Finish(const std::vector<uint8_t>& bytes, GpImage** image) {
  Status status = Ok;
  std::optional<GpImage> decoded = gdiplus_impl::DecodePicture(bytes, &status);
  if (!decoded) return status;
  *image = new (std::nothrow) GpImage(std::move(*decoded));
  return *image ? Ok : OutOfMemory;
}

// Bounds test for pixel access: 0 <= x < width and 0 <= y < height.
bool Inside(const GpImage* image, INT x, INT y) {
  return x >= 0 && y >= 0 && x < image->width && y < image->height;
}

}  // namespace

namespace Gdiplus::DllExports {

Status WINAPI GdipLoadImageFromStream(IStream* stream, GpImage** image) {
  if (image == nullptr) return InvalidParameter;
  *image = nullptr;
  if (!Started()) return GdiplusNotInitialized;
  if (stream == nullptr) return InvalidParameter;
  std::vector<uint8_t> bytes;
  if (Status s = ReadAll(stream, &bytes); s != Ok) return s;
  return Finish(bytes, image);
}

Status WINAPI GdipLoadImageFromFile(const WCHAR* filename, GpImage** image) {
  if (image == nullptr) return InvalidParameter;
  *image = nullptr;
  if (!Started()) return GdiplusNotInitialized;
  if (filename == nullptr) return InvalidParameter;
  // A name with no host path gives InvalidParameter, and a path that cannot be opened gives
  // FileNotFound.
  std::optional<std::filesystem::path> path = machine::HostPath(filename);
  if (!path) return InvalidParameter;
  std::ifstream file(*path, std::ios::binary);
  if (!file) return FileNotFound;
  // The whole file is read into memory before decoding.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                             std::istreambuf_iterator<char>());
  return Finish(bytes, image);
}

Status WINAPI GdipCloneImage(GpImage* image, GpImage** clone) {
  if (image == nullptr || clone == nullptr) return InvalidParameter;
  *clone = new (std::nothrow) GpImage(*image);
  return *clone ? Ok : OutOfMemory;
}

Status WINAPI GdipDisposeImage(GpImage* image) {
  delete image;
  // Deleting null does nothing; null just reports InvalidParameter.
  return image ? Ok : InvalidParameter;
}

Status WINAPI GdipGetImageWidth(GpImage* image, UINT* width) {
  if (image == nullptr || width == nullptr) return InvalidParameter;
  *width = static_cast<UINT>(image->width);
  return Ok;
}

Status WINAPI GdipGetImageHeight(GpImage* image, UINT* height) {
  if (image == nullptr || height == nullptr) return InvalidParameter;
  *height = static_cast<UINT>(image->height);
  return Ok;
}

Status WINAPI GdipCreateBitmapFromScan0(INT width, INT height, INT stride, PixelFormat format,
                                        BYTE* scan0, GpBitmap** bitmap) {
  if (bitmap == nullptr) return InvalidParameter;
  *bitmap = nullptr;
  if (!Started()) return GdiplusNotInitialized;
  // Each side must be 1 to 32768 pixels.
  if (width <= 0 || height <= 0 || width > gdiplus_impl::kMaxSide ||
      height > gdiplus_impl::kMaxSide)
    return InvalidParameter;
  if (format != PixelFormat32bppARGB) return NotImplemented;
  // The magnitude of the stride must cover a row: for width 10, strides 40 and -40 pass and 39 is
  // refused. A negative stride walks rows upward from scan0. The stride is ignored when scan0 is
  // null.
  if (scan0 != nullptr && stride < width * 4 && -stride < width * 4) return InvalidParameter;
  auto* image = new (std::nothrow) GpImage;
  if (image == nullptr) return OutOfMemory;
  image->width = width;
  image->height = height;
  try {
    // All zeros is transparent black, what a bitmap without scan0 starts as.
    image->pixels.assign(static_cast<size_t>(width) * height, 0);
  } catch (const std::bad_alloc&) {
    delete image;
    return OutOfMemory;
  }
  if (scan0 != nullptr) {
    for (INT y = 0; y < height; ++y) {
      const BYTE* row = scan0 + static_cast<ptrdiff_t>(y) * stride;
      for (INT x = 0; x < width; ++x) {
        const BYTE* p = row + x * 4;
        // Bytes B, G, R, A in memory become 0xAARRGGBB.
        image->pixels[static_cast<size_t>(y) * width + x] =
            p[0] | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
      }
    }
  }
  *bitmap = image;
  return Ok;
}

Status WINAPI GdipBitmapGetPixel(GpBitmap* bitmap, INT x, INT y, ARGB* color) {
  if (bitmap == nullptr || color == nullptr || !Inside(bitmap, x, y)) return InvalidParameter;
  *color = bitmap->At(x, y);
  return Ok;
}

Status WINAPI GdipBitmapSetPixel(GpBitmap* bitmap, INT x, INT y, ARGB color) {
  if (bitmap == nullptr || !Inside(bitmap, x, y)) return InvalidParameter;
  // Stored as given, not premultiplied, like every GpImage pixel.
  bitmap->pixels[static_cast<size_t>(y) * bitmap->width + x] = color;
  return Ok;
}

Status WINAPI GdipCreateHBITMAPFromBitmap(GpBitmap* bitmap, HBITMAP* result, ARGB background) {
  if (bitmap == nullptr || result == nullptr) return InvalidParameter;
  BITMAPINFO info{};
  info.bmiHeader = {
      sizeof(BITMAPINFOHEADER), bitmap->width, -bitmap->height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  *result = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (*result == nullptr) return OutOfMemory;
  auto* out = static_cast<uint32_t*>(bits);
  // Each of blue, green and red is composed over the background and rounded. For alpha 128, red
  // 255 and background 0: (255*128+127)/255 = 128. The alpha byte of the result is 0.
  for (size_t i = 0; i < bitmap->pixels.size(); ++i) {
    uint32_t p = bitmap->pixels[i];
    uint32_t a = p >> 24;
    uint32_t v = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
      uint32_t c = ((p >> shift) & 0xFF) * a + ((background >> shift) & 0xFF) * (255 - a);
      v |= ((c + 127) / 255) << shift;
    }
    out[i] = v;
  }
  return Ok;
}

}  // namespace Gdiplus::DllExports
