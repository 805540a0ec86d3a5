// Masking a symbol: a mask's pattern over the data modules with the format bits for that mask,
// and the automatic mask, the one of the eight with the lowest penalty score (the lowest
// number on a tie), as the standard's rule picks it.
#pragma once

#include "packed_grid.h"
#include "symbol_template.h"

namespace qr_layout {

// The format code (L 1, M 0, Q 3, H 2) of a level 0 to 3 (L, M, Q, H).
int LevelCode(int level);

// `unmasked` (a symbol of `layout`'s version) under `mask` (0 to 7), with its format bits for
// `level` (0 to 3), into `out`.
void ApplyMask(const TwoWayGrid& unmasked, const SymbolTemplate& layout, int level, int mask,
               TwoWayGrid& out);

// The mask of the lowest penalty for `unmasked`.
int ChooseMask(const TwoWayGrid& unmasked, const SymbolTemplate& layout, int level);

}  // namespace qr_layout
