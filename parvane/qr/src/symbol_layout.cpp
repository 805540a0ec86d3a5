/*
 * Computes a version's function patterns into row-major byte grids, decides which modules each
 * mask inverts, and builds the BCH-coded format and version words. FunctionPatterns paints in
 * layers, each Paint overwriting earlier ones: light format areas, timing lines, finders with
 * separators, alignment patterns, version blocks and the dark module.
 */
#include "symbol_layout.h"

#include <algorithm>
#include <cstdlib>

namespace qr_layout {

namespace {

// Draws function modules into a FunctionLayout, clipped to the symbol.
class FunctionPainter {
 public:
  FunctionPainter(FunctionLayout& layout, int size) : layout_(layout), size_(size) {}

  void Paint(int x, int y, bool dark) {
    // Squares centred near an edge run past it, so modules outside the symbol are dropped; the
    // finder at (3, 3) with radius 4 reaches -1.
    if (x < 0 || y < 0 || x >= size_ || y >= size_) return;
    const auto index = static_cast<std::size_t>(y * size_ + x);
    layout_.isFunction[index] = 1;
    layout_.dark[index] = dark ? 1 : 0;
  }
  // The square of half-side `radius` around (cx, cy), coloured by the ring each module lies on
  // (0 the centre).
  template <class RingColour>
  void Square(int cx, int cy, int radius, RingColour dark) {
    for (int dy = -radius; dy <= radius; ++dy)
      for (int dx = -radius; dx <= radius; ++dx)
        Paint(cx + dx, cy + dy, dark(std::max(std::abs(dx), std::abs(dy))));
  }

 private:
  FunctionLayout& layout_;
  int size_;
};

// Centres of the alignment patterns along one axis, ascending.
std::vector<int> AlignmentPositions(int version) {
  if (version == 1) return {};
  const int count = version / 7 + 2;
  // Example: version 7 has 3 centres and step (28 + 6 + 1) / 4 * 2 = 16, filled down from size - 7
  // = 38, giving 6, 22, 38. Version 32 takes 26 outright.
  const int step = version == 32 ? 26 : (version * 4 + count * 2 + 1) / (count * 2 - 2) * 2;
  std::vector<int> positions(static_cast<std::size_t>(count));
  positions[0] = 6;
  for (int i = count - 1, pos = SymbolSize(version) - 7; i >= 1; --i, pos -= step)
    positions[static_cast<std::size_t>(i)] = pos;
  return positions;
}

}  // namespace

FunctionLayout FunctionPatterns(int version) {
  const int size = SymbolSize(version);
  const auto cells = static_cast<std::size_t>(size * size);
  FunctionLayout layout{std::vector<std::uint8_t>(cells, 0), std::vector<std::uint8_t>(cells, 0)};
  FunctionPainter painter(layout, size);
  // The format areas first, light: the timing patterns cross the first copy.
  DrawFormatBits(size, 0, [&](int x, int y, bool) { painter.Paint(x, y, false); });
  for (int i = 0; i < size; ++i) {
    painter.Paint(6, i, i % 2 == 0);
    painter.Paint(i, 6, i % 2 == 0);
  }
  // Rings 0, 1 and 3 are dark; ring 2 and the separator are light.
  const auto finder = [](int ring) { return ring != 2 && ring != 4; };  // 4: the separator
  painter.Square(3, 3, 4, finder);
  painter.Square(size - 4, 3, 4, finder);
  painter.Square(3, size - 4, 4, finder);
  const std::vector<int> align = AlignmentPositions(version);
  const std::size_t last = align.size() - 1;
  for (std::size_t i = 0; i < align.size(); ++i)
    for (std::size_t j = 0; j < align.size(); ++j) {
      // The alignment positions that fall on the three finder corners are skipped.
      const bool finderCorner =
          (i == 0 && j == 0) || (i == 0 && j == last) || (i == last && j == 0);
      if (!finderCorner) painter.Square(align[i], align[j], 2, [](int ring) { return ring != 1; });
    }
  if (version >= 7) {
    const int bits = VersionBits(version);
    for (int i = 0; i < 18; ++i) {
      const bool dark = ((bits >> i) & 1) != 0;
      // Bit i goes to row i / 3, column size - 11 + i % 3, and is mirrored across the diagonal;
      // for example, bit 4 lands at (size - 10, 1) and (1, size - 10).
      painter.Paint(size - 11 + i % 3, i / 3, dark);
      painter.Paint(i / 3, size - 11 + i % 3, dark);
    }
  }
  painter.Paint(8, size - 8, true);
  return layout;
}

bool MaskInverts(int mask, int x, int y) {
  switch (mask) {
    case 0:
      return (x + y) % 2 == 0;
    case 1:
      return y % 2 == 0;
    case 2:
      return x % 3 == 0;
    case 3:
      return (x + y) % 3 == 0;
    case 4:
      return (x / 3 + y / 2) % 2 == 0;
    case 5:
      return x * y % 2 + x * y % 3 == 0;
    case 6:
      return (x * y % 2 + x * y % 3) % 2 == 0;
    case 7:
      return ((x + y) % 2 + x * y % 3) % 2 == 0;
    default:
      return false;
  }
}

int FormatBits(int levelCode, int mask) {
  const int data = levelCode << 3 | mask;
  int remainder = data;
  // Each step shifts once and XORs in the generator 0x537 when the shift carries into bit 10,
  // which leaves the 10-bit remainder. Example: L with mask 5 starts from data 1 << 3 | 5 = 13.
  for (int i = 0; i < 10; ++i) remainder = (remainder << 1) ^ ((remainder >> 9) * 0x537);
  return (data << 10 | remainder) ^ 0x5412;
}

int VersionBits(int version) {
  int remainder = version;
  // This is the same division with generator 0x1F25 over 12 steps, and the version sits above the
  // 12-bit remainder.
  for (int i = 0; i < 12; ++i) remainder = (remainder << 1) ^ ((remainder >> 11) * 0x1F25);
  return version << 12 | remainder;
}

}  // namespace qr_layout
