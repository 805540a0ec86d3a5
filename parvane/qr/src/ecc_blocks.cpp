#include "ecc_blocks.h"

#include "symbol_layout.h"

namespace qr_layout {

namespace {

// Index 0 unused; then versions 1 to 40, per level L, M, Q, H.
constexpr signed char kEccPerBlock[4][41] = {
    {-1, 7,  10, 15, 20, 26, 18, 20, 24, 30, 18, 20, 24, 26, 30, 22, 24, 28, 30, 28, 28,
     28, 28, 30, 30, 26, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    {-1, 10, 16, 26, 18, 24, 16, 18, 22, 22, 26, 30, 22, 22, 24, 24, 28, 28, 26, 26, 26,
     26, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28},
    {-1, 13, 22, 18, 26, 18, 24, 18, 22, 20, 24, 28, 26, 24, 20, 30, 24, 28, 28, 26, 30,
     28, 30, 30, 30, 30, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    {-1, 17, 28, 22, 16, 22, 28, 26, 26, 24, 28, 24, 28, 22, 24, 24, 30, 28, 28, 26, 28,
     30, 24, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
};

constexpr signed char kBlocks[4][41] = {
    {-1, 1, 1, 1,  1,  1,  2,  2,  2,  2,  4,  4,  4,  4,  4,  6,  6,  6,  6,  7, 8,
     8,  9, 9, 10, 12, 12, 12, 13, 14, 15, 16, 17, 18, 19, 19, 20, 21, 22, 24, 25},
    {-1, 1,  1,  1,  2,  2,  4,  4,  4,  5,  5,  5,  8,  9,  9,  10, 10, 11, 13, 14, 16,
     17, 17, 18, 20, 21, 23, 25, 26, 28, 29, 31, 33, 35, 37, 38, 40, 43, 45, 47, 49},
    {-1, 1,  1,  2,  2,  4,  4,  6,  6,  8,  8,  8,  10, 12, 16, 12, 17, 16, 18, 21, 20,
     23, 23, 25, 27, 29, 34, 34, 35, 38, 40, 43, 45, 48, 51, 53, 56, 59, 62, 65, 68},
    {-1, 1,  1,  2,  4,  4,  4,  5,  6,  8,  8,  11, 11, 16, 16, 18, 16, 19, 21, 25, 25,
     25, 34, 30, 32, 35, 37, 40, 42, 45, 48, 51, 54, 57, 60, 63, 66, 70, 74, 77, 81},
};

}  // namespace

int DataModuleCount(int version) {
  const int size = SymbolSize(version);
  // Three finders with separators (8 x 8 each), both format copies with the dark module, and
  // the timing patterns between the separators.
  int result = size * size - 3 * 64 - 31 - 2 * (size - 16);
  if (version >= 2) {
    // Alignment patterns (5 x 5) but the three at the finders; those on the timing patterns
    // share five modules with them.
    const int count = version / 7 + 2;
    result -= 25 * (count * count - 3) - 2 * 5 * (count - 2);
  }
  if (version >= 7) result -= 2 * 18;  // version information
  return result;
}

BlockLayout BlocksOf(int version, int level) {
  BlockLayout layout;
  layout.totalCodewords = DataModuleCount(version) / 8;
  layout.blocks = kBlocks[level][version];
  layout.eccPerBlock = kEccPerBlock[level][version];
  layout.dataCodewords = layout.totalCodewords - layout.blocks * layout.eccPerBlock;
  return layout;
}

}  // namespace qr_layout
