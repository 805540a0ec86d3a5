// The pictures of cursors and icons: a module's cursor and icon resources read as Windows
// stores them, and the desktop's own arrow. DrawIconEx and screenshots draw from them.
#pragma once

#include <windef.h>

#include <optional>
#include <vector>

namespace user {

struct CursorPicture {
  int width = 0;
  int height = 0;
  POINT hotspot{};
  // Per pixel, rows top first: the screen is kept where `transparent`; elsewhere the pixel
  // becomes `colour`, or, where `invert`, the screen is inverted.
  std::vector<bool> transparent;
  std::vector<bool> invert;
  std::vector<COLORREF> colours;
};

// The picture of a cursor or icon handle: the first image of its group resource, or the
// desktop's own picture of the arrow. None for other desktop cursors, for unknown handles
// and for images this does not read (PNG images, compressed bitmaps).
std::optional<CursorPicture> PictureOf(HICON icon);

}  // namespace user
