// How a symbol's codewords divide into error correction blocks: the standard's table of blocks
// and correction codewords per block for each version and level.
#pragma once

namespace qr_layout {

struct BlockLayout {
  int totalCodewords = 0;  // data and correction codewords of the whole symbol
  int dataCodewords = 0;
  int blocks = 0;
  int eccPerBlock = 0;  // correction codewords of each block
};

// Modules of `version` (1 to 40) that carry codewords or remainder bits.
int DataModuleCount(int version);

// `level` 0 to 3 (L, M, Q, H).
BlockLayout BlocksOf(int version, int level);

}  // namespace qr_layout
