// Where a check-box cell draws its box and where a click toggles it.
#pragma once

#include <afx.h>

namespace ListCtrlEx {

// The drawn box: a square 7 px from the cell's left, 2 px inside its top and bottom.
inline CRect DrawnCheckBox(const CRect& cell) {
  const int left = cell.left + 7;
  const int top = cell.top + 2;
  const int bottom = cell.bottom - 2;
  return CRect(left, top, left + (bottom - top), bottom);
}

// The box a click toggles: from 7 px right of the cell's left, as wide as the cell is high,
// the cell's full height. It is larger than the drawn box.
inline CRect CheckClickBox(const CRect& cell) {
  const int left = cell.left + 7;
  return CRect(left, cell.top, left + cell.Height(), cell.bottom);
}

}  // namespace ListCtrlEx
