// The flat API of Graphics on a DC: pictures are resampled here and blended onto the DC
// with AlphaBlend, so GDI's clip and coordinates apply.
#include <gdiplus.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "picture.h"
#include "sampler.h"
#include "startup.h"

namespace Gdiplus {

// Per-Graphics state: the DC drawn on and the interpolation mode. Every draw reads both.
struct GpGraphics {
  HDC dc = nullptr;
  InterpolationMode mode = InterpolationModeBilinear;
};

}  // namespace Gdiplus

using namespace Gdiplus;

namespace {

// Blends premultiplied pixels (rows top-down) onto the DC at (x, y).
Status Blend(HDC dc, int x, int y, int width, int height, const std::vector<uint32_t>& pixels) {
  BITMAPINFO info{};
  // A negative height makes the DIB rows top-down, matching the order Resample writes them in.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (dib == nullptr) return OutOfMemory;
  // pixels must hold width times height entries. Resample sizes its output as outWidth times
  // outHeight, and those are the values passed here.
  std::memcpy(bits, pixels.data(), pixels.size() * sizeof(uint32_t));
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(memory, dib);
  // AC_SRC_ALPHA with constant alpha 255 blends per pixel and expects premultiplied colour, which
  // is why Resample premultiplies.
  BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  BOOL ok = AlphaBlend(dc, x, y, width, height, memory, 0, 0, width, height, blend);
  // The old bitmap is selected back before the DC and DIB are deleted, so the DIB is not deleted
  // while still selected.
  SelectObject(memory, old);
  DeleteDC(memory);
  DeleteObject(dib);
  return ok ? Ok : GenericError;
}

}  // namespace

namespace Gdiplus::DllExports {

Status WINAPI GdipCreateFromHDC(HDC dc, GpGraphics** graphics) {
  // The out-parameter is cleared after this check, so on every later failure the caller sees null.
  if (graphics == nullptr) return InvalidParameter;
  *graphics = nullptr;
  if (!gdiplus_impl::Started()) return GdiplusNotInitialized;
  // GetObjectType gives 0 for a handle that is not a GDI object.
  if (dc == nullptr || GetObjectType(dc) == 0) return InvalidParameter;
  *graphics = new (std::nothrow) GpGraphics{dc, InterpolationModeBilinear};
  return *graphics ? Ok : OutOfMemory;
}

// Deleting null does nothing, so null only turns into InvalidParameter.
Status WINAPI GdipDeleteGraphics(GpGraphics* graphics) {
  delete graphics;
  return graphics ? Ok : InvalidParameter;
}

Status WINAPI GdipSetInterpolationMode(GpGraphics* graphics, InterpolationMode mode) {
  if (graphics == nullptr || mode < InterpolationModeDefault ||
      mode > InterpolationModeHighQualityBicubic)
    return InvalidParameter;
  // Default is stored as Bilinear, so GdipGetInterpolationMode never reports Default. Every mode
  // except NearestNeighbor samples bilinearly.
  graphics->mode = mode == InterpolationModeDefault ? InterpolationModeBilinear : mode;
  return Ok;
}

Status WINAPI GdipGetInterpolationMode(GpGraphics* graphics, InterpolationMode* mode) {
  if (graphics == nullptr || mode == nullptr) return InvalidParameter;
  *mode = graphics->mode;
  return Ok;
}

Status WINAPI GdipDrawImageI(GpGraphics* graphics, GpImage* image, INT x, INT y) {
  if (image == nullptr) return InvalidParameter;
  // Destination and source are both the whole picture, so each pixel maps one to one.
  return GdipDrawImageRectRectI(graphics, image, x, y, image->width, image->height, 0, 0,
                                image->width, image->height, UnitPixel, nullptr, nullptr, nullptr);
}

Status WINAPI GdipDrawImageRectI(GpGraphics* graphics, GpImage* image, INT x, INT y, INT width,
                                 INT height) {
  if (image == nullptr) return InvalidParameter;
  // The whole picture is scaled into width x height at (x, y).
  return GdipDrawImageRectRectI(graphics, image, x, y, width, height, 0, 0, image->width,
                                image->height, UnitPixel, nullptr, nullptr, nullptr);
}

Status WINAPI GdipDrawImageRectRectI(GpGraphics* graphics, GpImage* image, INT dstX, INT dstY,
                                     INT dstWidth, INT dstHeight, INT srcX, INT srcY, INT srcWidth,
                                     INT srcHeight, Unit srcUnit, const GpImageAttributes*,
                                     DrawImageAbort callback, VOID* callbackData) {
  if (graphics == nullptr || image == nullptr) return InvalidParameter;
  if (srcUnit != UnitPixel && srcUnit != UnitWorld) return NotImplemented;
  if (dstWidth <= 0 || dstHeight <= 0 || srcWidth <= 0 || srcHeight <= 0) return InvalidParameter;
  // The abort callback is asked only once, before anything is drawn; a nonzero answer draws
  // nothing.
  if (callback && callback(callbackData)) return Aborted;
  // Only the part of the destination the DC can show is resampled.
  RECT clip{};
  // The clip box is in logical coordinates, the same units as the destination rectangle.
  if (GetClipBox(graphics->dc, &clip) == ERROR) return InvalidParameter;
  int64_t left = std::max<int64_t>(dstX, clip.left);
  int64_t top = std::max<int64_t>(dstY, clip.top);
  // The sums are done in 64 bits so that dstX plus dstWidth cannot overflow; for example
  // INT_MAX-10 plus 100 still clips correctly.
  int64_t right = std::min<int64_t>(int64_t{dstX} + dstWidth, clip.right);
  int64_t bottom = std::min<int64_t>(int64_t{dstY} + dstHeight, clip.bottom);
  // A destination wholly outside the clip draws nothing and still succeeds.
  if (left >= right || top >= bottom) return Ok;

  gdiplus_impl::SampleJob job;
  job.image = image;
  job.srcX = srcX;
  job.srcY = srcY;
  job.srcWidth = srcWidth;
  job.srcHeight = srcHeight;
  job.dstX = dstX;
  job.dstY = dstY;
  job.dstWidth = dstWidth;
  job.dstHeight = dstHeight;
  // dst keeps the full mapping, so the scale stays srcWidth/dstWidth, and out is only its visible
  // part. With dst (0,0,200,100) and clip (50,0,100,100), out is (50,0,50,100), and its pixels
  // sample the same source points as an unclipped draw.
  job.outX = static_cast<int>(left);
  job.outY = static_cast<int>(top);
  job.outWidth = static_cast<int>(right - left);
  job.outHeight = static_cast<int>(bottom - top);
  job.bilinear = graphics->mode != InterpolationModeNearestNeighbor;
  try {
    return Blend(graphics->dc, job.outX, job.outY, job.outWidth, job.outHeight,
                 gdiplus_impl::Resample(job));
  } catch (const std::bad_alloc&) {
    return OutOfMemory;
  }
}

}  // namespace Gdiplus::DllExports
