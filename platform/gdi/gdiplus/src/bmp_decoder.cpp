// Windows bitmap files, read as GDI reads them, so that GDI+ and GDI see the same pictures:
// GDI+ keeps no alpha from a bitmap file either.
#include <gdi/dib_file.h>

#include "picture.h"

namespace gdiplus_impl {

std::optional<Gdiplus::GpImage> DecodeBmp(const std::vector<uint8_t>& bytes) {
  const std::optional<gdi::DibFile> dib = gdi::ReadDibFile(bytes.data(), bytes.size(), true);
  if (!dib || static_cast<size_t>(dib->Width()) * dib->Height() > kMaxPixels) return std::nullopt;
  Gdiplus::GpImage image;
  image.width = dib->Width();
  image.height = dib->Height();
  image.pixels = gdi::DibPixels(*dib);
  return image;
}

}  // namespace gdiplus_impl
