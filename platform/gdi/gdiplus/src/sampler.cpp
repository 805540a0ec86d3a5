/*
 * Maps each visible destination pixel's centre back into the source rectangle and reads it either
 * nearest-neighbour or bilinearly. Pixels are premultiplied before mixing and the result stays
 * premultiplied for AlphaBlend. Reads stay inside the source rectangle cut to the picture, so no
 * colour from outside bleeds in. Destination pixels whose sample point lies outside that area stay
 * 0, fully transparent.
 */
#include "sampler.h"

#include <algorithm>
#include <cmath>

namespace gdiplus_impl {
namespace {

uint32_t Premultiply(uint32_t argb) {
  uint32_t a = argb >> 24;
  // Opaque pixels pass through unchanged. 0x80FF0000 becomes 0x80800000, since (255*128+127)/255 =
  // 128.
  if (a == 255) return argb;
  uint32_t out = a << 24;
  for (int shift = 0; shift <= 16; shift += 8)
    out |= ((((argb >> shift) & 0xFF) * a + 127) / 255) << shift;
  return out;
}

// The readable source: the source rectangle cut to the picture.
struct Area {
  int left, top, right, bottom;
  bool Empty() const { return left >= right || top >= bottom; }
};

uint32_t Bilinear(const Gdiplus::GpImage& image, const Area& area, double u, double v) {
  double fu = std::floor(u), fv = std::floor(v);
  double wx = u - fu, wy = v - fv;
  // u and v arrive shifted by half a pixel, so integer values are pixel centres. Neighbours are
  // clamped to the area, so at its right edge x1 falls back to x0 and the edge pixel repeats.
  int x0 = std::clamp(static_cast<int>(fu), area.left, area.right - 1);
  int x1 = std::clamp(static_cast<int>(fu) + 1, area.left, area.right - 1);
  int y0 = std::clamp(static_cast<int>(fv), area.top, area.bottom - 1);
  int y1 = std::clamp(static_cast<int>(fv) + 1, area.top, area.bottom - 1);
  uint32_t p[4] = {Premultiply(image.At(x0, y0)), Premultiply(image.At(x1, y0)),
                   Premultiply(image.At(x0, y1)), Premultiply(image.At(x1, y1))};
  double w[4] = {(1 - wx) * (1 - wy), wx * (1 - wy), (1 - wx) * wy, wx * wy};
  uint32_t out = 0;
  // All four channels, alpha included, are mixed with the same weights.
  for (int shift = 0; shift <= 24; shift += 8) {
    double c = 0;
    for (int i = 0; i < 4; ++i) c += w[i] * ((p[i] >> shift) & 0xFF);
    out |= static_cast<uint32_t>(std::clamp(std::lround(c), 0L, 255L)) << shift;
  }
  return out;
}

}  // namespace

std::vector<uint32_t> Resample(const SampleJob& job) {
  const Gdiplus::GpImage& image = *job.image;
  std::vector<uint32_t> out(static_cast<size_t>(job.outWidth) * job.outHeight, 0);
  Area area{std::max(job.srcX, 0), std::max(job.srcY, 0),
            std::min(job.srcX + job.srcWidth, image.width),
            std::min(job.srcY + job.srcHeight, image.height)};
  if (area.Empty()) return out;
  // For srcWidth 10 drawn into dstWidth 20, sx is 0.5, and destination column 0 samples u = srcX +
  // 0.25.
  double sx = static_cast<double>(job.srcWidth) / job.dstWidth;
  double sy = static_cast<double>(job.srcHeight) / job.dstHeight;
  for (int j = 0; j < job.outHeight; ++j) {
    int dy = job.outY + j - job.dstY;
    double v = job.srcY + (dy + 0.5) * sy;  // the sample point, in continuous source coordinates
    for (int i = 0; i < job.outWidth; ++i) {
      int dx = job.outX + i - job.dstX;
      double u = job.srcX + (dx + 0.5) * sx;
      // The area is half-open: u equal to area.right is outside.
      if (u < area.left || u >= area.right || v < area.top || v >= area.bottom)
        continue;  // beyond the picture
      uint32_t& px = out[static_cast<size_t>(j) * job.outWidth + i];
      if (job.bilinear) {
        px = Bilinear(image, area, u - 0.5, v - 0.5);
      } else {
        // u and v are at least 0 here, so truncation is the same as floor.
        px = Premultiply(image.At(static_cast<int>(u), static_cast<int>(v)));
      }
    }
  }
  return out;
}

}  // namespace gdiplus_impl
