// A picture drawn as a nine-grid: the corners keep their size, the edges stretch along their
// length and the centre stretches both ways.
#pragma once

#include <windows.h>

#include <gdiplus.h>

struct NineGrid {
  Gdiplus::Rect source;  // the part of the picture to draw, in picture pixels
  // Widths of the fixed borders of `source`: left, top, right, bottom.
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// Draws the nine pieces row by row, left to right, into `target`.
void DrawNineGrid(Gdiplus::Graphics& graphics, Gdiplus::Image* picture, const NineGrid& grid,
                  const Gdiplus::Rect& target);
