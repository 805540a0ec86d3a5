// Resampling a source rectangle of a picture onto a destination rectangle.
#pragma once

#include <cstdint>
#include <vector>

#include "picture.h"

namespace gdiplus_impl {

struct SampleJob {
  const Gdiplus::GpImage* image = nullptr;
  // The source rectangle in picture pixels; may reach past the picture.
  int srcX = 0, srcY = 0, srcWidth = 1, srcHeight = 1;
  // The destination rectangle, and the part of it to produce (inside it).
  int dstX = 0, dstY = 0, dstWidth = 1, dstHeight = 1;
  int outX = 0, outY = 0, outWidth = 0, outHeight = 0;
  bool bilinear = true;
};

// Pixels of the produced part, premultiplied 0xAARRGGBB, rows top-down. A destination
// pixel samples at its centre; bilinear sampling only reads pixels inside both the source
// rectangle and the picture (edges are clamped there), so equal scales copy exactly and
// neighbouring pieces never bleed into each other; where the source rectangle lies beyond
// the picture the result is transparent.
std::vector<uint32_t> Resample(const SampleJob& job);

}  // namespace gdiplus_impl
