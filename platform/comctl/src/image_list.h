// The image list behind an HIMAGELIST: images of one size as 32-bit pixels with a
// transparency flag per pixel and, for 32-bit images that carry it, alpha.
#pragma once

#include <commctrl.h>

#include <cstdint>
#include <vector>

struct _IMAGELIST {
  struct Image {
    std::vector<uint32_t> pixels;      // 0xAARRGGBB, rows top-down, cx * cy
    std::vector<uint8_t> transparent;  // 1 where the mask hides the pixel
    bool hasAlpha = false;             // blend by the pixels' alpha
  };

  int cx = 0;
  int cy = 0;
  UINT flags = 0;
  int grow = 0;
  COLORREF background = CLR_NONE;
  std::vector<Image> images;
};

namespace comctl {

// The list behind `himl`, or null when it is not a live image list.
_IMAGELIST* LiveImageList(HIMAGELIST himl);

}  // namespace comctl
