#include "mask_selection.h"

#include "mask_penalty.h"
#include "symbol_layout.h"

namespace qr_layout {

namespace {

// Every mask repeats after twelve modules both ways, so the lines of a mask are twelve
// patterns per direction, each the width of the largest symbol.
constexpr int kPeriod = 12;

struct MaskLines {
  // rows[mask][y % 12]: the modules of row y that the mask inverts, bit x;
  // columns[mask][x % 12]: those of column x, bit y.
  std::uint64_t rows[kMaskCount][kPeriod][PackedGrid::kWordsPerLine];
  std::uint64_t columns[kMaskCount][kPeriod][PackedGrid::kWordsPerLine];
};

MaskLines MakeMaskLines() {
  MaskLines lines{};
  for (int mask = 0; mask < kMaskCount; ++mask)
    for (int phase = 0; phase < kPeriod; ++phase)
      for (int i = 0; i < PackedGrid::kMaxSize; ++i) {
        const std::uint64_t bit = std::uint64_t{1} << (i % 64);
        if (MaskInverts(mask, i, phase)) lines.rows[mask][phase][i / 64] |= bit;
        if (MaskInverts(mask, phase, i)) lines.columns[mask][phase][i / 64] |= bit;
      }
  return lines;
}

const MaskLines& Lines() {
  static const MaskLines lines = MakeMaskLines();
  return lines;
}

// out = unmasked XOR (pattern AND data modules), line by line.
void MaskLinesOf(const PackedGrid& unmasked, const PackedGrid& data,
                 const std::uint64_t (*pattern)[PackedGrid::kWordsPerLine], PackedGrid& out) {
  const int size = unmasked.Size();
  const int used = unmasked.WordsInUse();
  out.Clear(size);
  for (int i = 0; i < size; ++i) {
    const std::uint64_t* from = unmasked.Line(i);
    const std::uint64_t* flips = data.Line(i);
    const std::uint64_t* inverts = pattern[i % kPeriod];
    std::uint64_t* to = out.Line(i);
    for (int k = 0; k < used; ++k) to[k] = from[k] ^ (inverts[k] & flips[k]);
  }
}

}  // namespace

int LevelCode(int level) {
  constexpr int kCodes[] = {1, 0, 3, 2};
  return kCodes[level];
}

void ApplyMask(const TwoWayGrid& unmasked, const SymbolTemplate& layout, int level, int mask,
               TwoWayGrid& out) {
  MaskLinesOf(unmasked.rows, layout.dataModules.rows, Lines().rows[mask], out.rows);
  MaskLinesOf(unmasked.columns, layout.dataModules.columns, Lines().columns[mask], out.columns);
  DrawFormatBits(unmasked.Size(), FormatBits(LevelCode(level), mask),
                 [&](int x, int y, bool dark) { out.Set(x, y, dark); });
}

int ChooseMask(const TwoWayGrid& unmasked, const SymbolTemplate& layout, int level) {
  TwoWayGrid candidate;
  int bestMask = 0;
  long bestScore = 0;
  for (int mask = 0; mask < kMaskCount; ++mask) {
    ApplyMask(unmasked, layout, level, mask, candidate);
    const long score = PenaltyScore(candidate.rows, candidate.columns);
    if (mask == 0 || score < bestScore) {
      bestScore = score;
      bestMask = mask;
    }
  }
  return bestMask;
}

}  // namespace qr_layout
