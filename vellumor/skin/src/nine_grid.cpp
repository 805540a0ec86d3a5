/*
 * Draws a picture into a rectangle as a nine-grid. Source and target are each split into three
 * columns and three rows with the same fixed borders, and each source piece is stretched into its
 * matching target piece. As a result only the middle bands change size.
 */
#include "nine_grid.h"

namespace {

// Starts and widths of the three bands of a span: fixed, stretched, fixed.
struct Bands {
  int start[3];
  int size[3];
};

Bands Split(int origin, int length, int first, int last) {
  // Origin 0, length 100 and borders of 5 and 5 give starts 0, 5, 95 and widths 5, 90, 5.
  return Bands{{origin, origin + first, origin + length - last},
               {first, length - first - last, last}};
}

}  // namespace

void DrawNineGrid(Gdiplus::Graphics& graphics, Gdiplus::Image* picture, const NineGrid& grid,
                  const Gdiplus::Rect& target) {
  const Bands sourceColumns = Split(grid.source.X, grid.source.Width, grid.left, grid.right);
  const Bands sourceRows = Split(grid.source.Y, grid.source.Height, grid.top, grid.bottom);
  const Bands targetColumns = Split(target.X, target.Width, grid.left, grid.right);
  const Bands targetRows = Split(target.Y, target.Height, grid.top, grid.bottom);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      graphics.DrawImage(picture,
                         Gdiplus::Rect(targetColumns.start[column], targetRows.start[row],
                                       targetColumns.size[column], targetRows.size[row]),
                         sourceColumns.start[column], sourceRows.start[row],
                         sourceColumns.size[column], sourceRows.size[row], Gdiplus::UnitPixel);
    }
  }
}
