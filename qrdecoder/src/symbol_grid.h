// The modules of a symbol sampled from a picture, given the corners of the symbol (the outer
// corners of its module grid, in picture coordinates where pixel (x, y) covers x to x + 1).
#pragma once

#include <array>
#include <cstdint>

#include "grey_picture.h"

struct PicturePoint {
  double x = 0;
  double y = 0;
};

// Top-left, top-right, bottom-right, bottom-left, as the symbol reads.
using SymbolCorners = std::array<PicturePoint, 4>;

class SymbolGrid {
 public:
  // A grid of `side` x `side` modules over the corners; a pixel is dark below `threshold`.
  SymbolGrid(const GreyPicture& picture, const SymbolCorners& corners, int side,
             std::uint8_t threshold);

  int Side() const { return side_; }
  // Module (column, row) read at its centre; outside the picture counts as light.
  bool Dark(int column, int row) const;
  // How many of the function modules that every symbol of this side has (the three finder
  // patterns with their separators and both timing patterns) read as they should, of how many.
  double FunctionPatternMatch() const;

 private:
  const GreyPicture& picture_;
  SymbolCorners corners_;
  int side_;
  std::uint8_t threshold_;
};

// The threshold between the darkest and the lightest pixel inside the corners' bounds.
std::uint8_t MiddleThreshold(const GreyPicture& picture, const SymbolCorners& corners);
