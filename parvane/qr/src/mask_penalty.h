// The standard's penalty score of a masked symbol (ISO/IEC 18004, 7.8.3): runs of five or
// more modules of one colour, 2 x 2 blocks of one colour, finder-like 1:1:3:1:1 patterns with
// four light modules beside them (the symbol's border counts as light), and the balance of
// dark modules. The lowest score picks the mask.
#pragma once

#include "packed_grid.h"

namespace qr_layout {

// `rows`: the symbol line by line; `columns`: the same symbol column by column.
long PenaltyScore(const PackedGrid& rows, const PackedGrid& columns);

}  // namespace qr_layout
