// A whole symbol from segments: the smallest version that holds them, the codewords placed,
// and the mask asked for or the automatic one. Every step works on packed grids in place, so
// the cost of a symbol follows its size.
#pragma once

#include <qrcodegen/qrcodegen.hpp>

#include <vector>

#include "packed_grid.h"

namespace qr_layout {

struct EncodedSymbol {
  int version = 0;
  int mask = 0;
  TwoWayGrid modules;
};

// `level` 0 to 3 (L, M, Q, H); versions 1 to 40 with minVersion <= maxVersion; `mask` -1
// (automatic) or 0 to 7. False, with `out` untouched, when no version of the range holds the
// segments.
bool EncodeSegments(const std::vector<qrcodegen::QrSegment>& segments, int level, int minVersion,
                    int maxVersion, int mask, EncodedSymbol& out);

}  // namespace qr_layout
