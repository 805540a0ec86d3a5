// The fixed layout of a QR Code symbol that masking must respect: which modules are function
// modules, the mask patterns and the format information. Grids here are row-major bytes,
// module (x, y) at y * size + x, nonzero dark.
#pragma once

#include <cstdint>
#include <vector>

namespace qr_layout {

// Modules per side of `version` (1 to 40).
constexpr int SymbolSize(int version) {
  return version * 4 + 17;
}

// 1 for every function module of `version` (finders with separators, timing, alignment,
// format and version information, the dark module), 0 for data modules.
std::vector<std::uint8_t> FunctionModules(int version);

// Whether mask `mask` (0 to 7) inverts the data module at column x, row y.
bool MaskInverts(int mask, int x, int y);

// The 15 format bits (BCH code, XOR pattern applied) for the level's format code (L 1, M 0,
// Q 3, H 2) and `mask`.
int FormatBits(int levelCode, int mask);

// Calls set(x, y, dark) for both copies of `formatBits` and for the dark module of a symbol of
// `size` modules.
template <class Set>
void DrawFormatBits(int size, int formatBits, Set set) {
  const auto bit = [&](int x, int y, int index) { set(x, y, ((formatBits >> index) & 1) != 0); };
  for (int i = 0; i <= 5; ++i) bit(8, i, i);
  bit(8, 7, 6);
  bit(8, 8, 7);
  bit(7, 8, 8);
  for (int i = 9; i < 15; ++i) bit(14 - i, 8, i);
  for (int i = 0; i < 8; ++i) bit(size - 1 - i, 8, i);
  for (int i = 8; i < 15; ++i) bit(8, size - 15 + i, i);
  set(8, size - 8, true);
}

}  // namespace qr_layout
