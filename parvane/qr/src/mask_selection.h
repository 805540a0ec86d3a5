// The automatic mask: the one of the eight with the lowest penalty score, the lowest number on
// a tie, as the standard's rule picks it. Scored on plain byte grids made from one symbol
// encoded with mask 0, which costs a fraction of encoding the symbol eight times.
#pragma once

#include <qrcodegen/qrcodegen.hpp>

#include <cstdint>
#include <vector>

namespace qr_layout {

struct MaskedSymbol {
  int mask = 0;
  std::vector<std::uint8_t> grid;  // row-major, 0 light, 1 dark
};

// The format code (L 1, M 0, Q 3, H 2) of a level.
int LevelCode(qrcodegen::QrCode::Ecc level);

// `symbol` with its data modules under `mask` (0 to 7) and its format bits for that mask.
MaskedSymbol Remask(const qrcodegen::QrCode& symbol, int mask);

// The symbol under the mask of the lowest penalty.
MaskedSymbol ChooseMask(const qrcodegen::QrCode& symbol);

}  // namespace qr_layout
