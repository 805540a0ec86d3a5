// The fixed layout of a QR Code symbol that masking must respect: which modules are function
// modules, the mask patterns and the format information. Grids here are row-major bytes,
// module (x, y) at y * size + x, nonzero dark.
#pragma once

#include <cstdint>
#include <vector>

namespace qr_layout {

// Modules per side of `version` (1 to 40).
constexpr int SymbolSize(int version) { return version * 4 + 17; }

// 1 for every function module of `version` (finders with separators, timing, alignment,
// format and version information, the dark module), 0 for data modules.
std::vector<std::uint8_t> FunctionModules(int version);

// Whether mask `mask` (0 to 7) inverts the data module at column x, row y.
bool MaskInverts(int mask, int x, int y);

// The 15 format bits (BCH code, XOR pattern applied) for the level's format code (L 1, M 0,
// Q 3, H 2) and `mask`.
int FormatBits(int levelCode, int mask);

// Writes both copies of `formatBits` and the dark module into `grid` of `size` modules.
void DrawFormatBits(std::uint8_t* grid, int size, int formatBits);

}  // namespace qr_layout
