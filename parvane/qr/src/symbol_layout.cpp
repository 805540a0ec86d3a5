#include "symbol_layout.h"

namespace qr_layout {

namespace {

class FunctionMarker {
 public:
  FunctionMarker(std::vector<std::uint8_t>& grid, int size) : m_grid(grid), m_size(size) {}

  // Marks the square of half-side `radius` around (cx, cy), clipped to the symbol.
  void Square(int cx, int cy, int radius) {
    for (int y = cy - radius; y <= cy + radius; ++y)
      for (int x = cx - radius; x <= cx + radius; ++x) Mark(x, y);
  }
  void Mark(int x, int y) {
    if (x >= 0 && y >= 0 && x < m_size && y < m_size) m_grid[y * m_size + x] = 1;
  }

 private:
  std::vector<std::uint8_t>& m_grid;
  int m_size;
};

// Centres of the alignment patterns along one axis, ascending.
std::vector<int> AlignmentPositions(int version) {
  if (version == 1) return {};
  const int count = version / 7 + 2;
  const int step = version == 32 ? 26 : (version * 4 + count * 2 + 1) / (count * 2 - 2) * 2;
  std::vector<int> positions(static_cast<std::size_t>(count));
  positions[0] = 6;
  for (int i = count - 1, pos = SymbolSize(version) - 7; i >= 1; --i, pos -= step)
    positions[static_cast<std::size_t>(i)] = pos;
  return positions;
}

}  // namespace

std::vector<std::uint8_t> FunctionModules(int version) {
  const int size = SymbolSize(version);
  std::vector<std::uint8_t> grid(static_cast<std::size_t>(size * size), 0);
  FunctionMarker marker(grid, size);
  for (int i = 0; i < size; ++i) {  // timing patterns
    marker.Mark(6, i);
    marker.Mark(i, 6);
  }
  marker.Square(3, 3, 4);  // finders with their separators
  marker.Square(size - 4, 3, 4);
  marker.Square(3, size - 4, 4);
  const std::vector<int> align = AlignmentPositions(version);
  const std::size_t last = align.size() - 1;
  for (std::size_t i = 0; i < align.size(); ++i)
    for (std::size_t j = 0; j < align.size(); ++j) {
      const bool finderCorner =
          (i == 0 && j == 0) || (i == 0 && j == last) || (i == last && j == 0);
      if (!finderCorner) marker.Square(align[i], align[j], 2);
    }
  for (int i = 0; i <= 8; ++i) {  // format information, first copy
    marker.Mark(8, i);
    marker.Mark(i, 8);
  }
  for (int i = 0; i < 8; ++i) marker.Mark(size - 1 - i, 8);  // second copy
  for (int i = 0; i < 8; ++i) marker.Mark(8, size - 1 - i);  // second copy and the dark module
  if (version >= 7)
    for (int i = 0; i < 18; ++i) {
      marker.Mark(size - 11 + i % 3, i / 3);
      marker.Mark(i / 3, size - 11 + i % 3);
    }
  return grid;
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
  for (int i = 0; i < 10; ++i) remainder = (remainder << 1) ^ ((remainder >> 9) * 0x537);
  return (data << 10 | remainder) ^ 0x5412;
}

}  // namespace qr_layout
