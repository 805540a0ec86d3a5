/*
 * Samples a symbol's modules from a grey picture and scores how well a guessed side fits it. Dark
 * maps each module centre to one pixel by blending the four corners and compares that pixel with
 * the threshold. FunctionPatternMatch scores a side by calling Dark over the modules that every
 * symbol of that side shares. MiddleThreshold derives a threshold to give the constructor, and the
 * grid keeps only a reference to the picture, which must outlive it.
 */
#include "symbol_grid.h"

#include <algorithm>
#include <cmath>

namespace {

// Whether module (column, row) of a finder pattern whose top-left module is at (0, 0) is dark,
// with its separator (the light ring around it) at -1 and 7.
bool FinderDark(int column, int row) {
  // The ring is the distance from the centre module (3, 3) along the farther axis: rings 0 and 1
  // form the dark 3 x 3 core, ring 2 is light, ring 3 is the dark outer square and ring 4 the
  // light separator.
  const int ring = std::max(std::abs(column - 3), std::abs(row - 3));
  return ring != 2 && ring != 4;
}

}  // namespace

SymbolGrid::SymbolGrid(const GreyPicture& picture, const SymbolCorners& corners, int side,
                       std::uint8_t threshold)
    : picture_(picture), corners_(corners), side_(side), threshold_(threshold) {}

bool SymbolGrid::Dark(int column, int row) const {
  // Bilinear between the four corners, which also follows a slight perspective.
  const double u = (column + 0.5) / side_;
  const double v = (row + 0.5) / side_;
  const auto& [tl, tr, br, bl] = corners_;
  const double x =
      (1 - u) * (1 - v) * tl.x + u * (1 - v) * tr.x + u * v * br.x + (1 - u) * v * bl.x;
  const double y =
      (1 - u) * (1 - v) * tl.y + u * (1 - v) * tr.y + u * v * br.y + (1 - u) * v * bl.y;
  // floor rather than a cast, so a centre at x = -0.3 becomes pixel -1 and is rejected below
  // instead of reading pixel 0.
  const int px = static_cast<int>(std::floor(x));
  const int py = static_cast<int>(std::floor(y));
  if (px < 0 || py < 0 || px >= picture_.width || py >= picture_.height) return false;
  return picture_.At(px, py) < threshold_;
}

double SymbolGrid::FunctionPatternMatch() const {
  int right = 0, all = 0;
  const auto expect = [&](int column, int row, bool dark) {
    ++all;
    if (Dark(column, row) == dark) ++right;
  };
  // far - 1 is the far finders' separator line: with side 21 it is 13, so the top-right pattern
  // covers columns 13 to 20, its FinderDark column shifted by one so the separator sits at -1.
  const int far = side_ - 7;
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 8; ++column) {
      expect(column, row, FinderDark(column, row));                // top left
      expect(far - 1 + column, row, FinderDark(column - 1, row));  // top right
      expect(column, far - 1 + row, FinderDark(column, row - 1));  // bottom left
    }
  }
  for (int i = 8; i < side_ - 8; ++i) {
    expect(i, 6, i % 2 == 0);
    expect(6, i, i % 2 == 0);
  }
  return static_cast<double>(right) / all;
}

std::uint8_t MiddleThreshold(const GreyPicture& picture, const SymbolCorners& corners) {
  double left = corners[0].x, right = left, top = corners[0].y, bottom = top;
  for (const PicturePoint& p : corners) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  const int x0 = std::clamp(static_cast<int>(left), 0, picture.width);
  const int x1 = std::clamp(static_cast<int>(std::ceil(right)), 0, picture.width);
  const int y0 = std::clamp(static_cast<int>(top), 0, picture.height);
  const int y1 = std::clamp(static_cast<int>(std::ceil(bottom)), 0, picture.height);
  int darkest = 255, lightest = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      darkest = std::min<int>(darkest, picture.At(x, y));
      lightest = std::max<int>(lightest, picture.At(x, y));
    }
  }
  // An empty box leaves darkest 255 above lightest 0 and gives 128; otherwise the midpoint rounds
  // up, so 40 and 200 give 120.
  return static_cast<std::uint8_t>(darkest > lightest ? 128 : (darkest + lightest + 1) / 2);
}
