// The fixed layout of a QR Code symbol: its size, the function patterns and their colours, the
// mask patterns, and the format and version information. Byte grids here are row-major,
// module (x, y) at y * size + x, nonzero dark.
#pragma once

#include <cstdint>
#include <vector>

namespace qr_layout {

constexpr int kMinVersion = 1;
constexpr int kMaxVersion = 40;
constexpr int kMaskCount = 8;

// Modules per side of `version` (1 to 40).
constexpr int SymbolSize(int version) {
  return version * 4 + 17;
}

// The function modules of a version (finders with separators, timing, alignment, format and
// version information, the dark module) and their colours; the format areas are light until
// the format bits of a mask are drawn.
struct FunctionLayout {
  std::vector<std::uint8_t> isFunction;  // 1 for a function module, 0 for a data module
  std::vector<std::uint8_t> dark;        // 1 for a dark function module
};
FunctionLayout FunctionPatterns(int version);

// Whether mask `mask` (0 to 7) inverts the data module at column x, row y.
bool MaskInverts(int mask, int x, int y);

// The 15 format bits (BCH code, XOR pattern applied) for the level's format code (L 1, M 0,
// Q 3, H 2) and `mask`.
int FormatBits(int levelCode, int mask);

// The 18 version bits (BCH code) of `version`, 7 or above.
int VersionBits(int version);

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
