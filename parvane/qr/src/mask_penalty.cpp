#include "mask_penalty.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace qr_layout {

namespace {

constexpr int kRunPenalty = 3;       // N1
constexpr int kBlockPenalty = 3;     // N2
constexpr int kFinderPenalty = 40;   // N3
constexpr int kBalancePenalty = 10;  // N4

// The bits of word `k` that stand for positions below `limit`.
std::uint64_t Below(int limit, int k) {
  const int first = k * 64;
  if (limit >= first + 64) return ~std::uint64_t{0};
  if (limit <= first) return 0;
  return (std::uint64_t{1} << (limit - first)) - 1;
}

// Word k of a line of a PackedGrid moved by `kOffset` modules: its bit j is module
// 64k + j + kOffset, light past either end of the line.
template <int kOffset>
std::uint64_t Shifted(const std::uint64_t* line, int k) {
  static_assert(kOffset > -64 && kOffset < 64);
  if constexpr (kOffset == 0)
    return line[k];
  else if constexpr (kOffset > 0)
    return (line[k] >> kOffset) | (line[k + 1] << (64 - kOffset));
  else
    return (line[k] << -kOffset) | (line[k - 1] >> (64 + kOffset));
}

// Length, up to `limit`, of the run of `dark` modules from `position` on, forwards or
// backwards; the border is an endless light run.
int RunLength(const std::uint64_t* line, int size, int position, bool forwards, bool dark,
              int limit) {
  int length = 0;
  int p = position;
  while (length < limit) {
    if (p < 0 || p >= size) return dark ? length : limit;
    const std::uint64_t word = dark ? line[p / 64] : ~line[p / 64];
    const int bit = p % 64;
    // Modules of the run in this word, and how many the word holds in that direction.
    const int run = forwards ? std::countr_one(word >> bit) : std::countl_one(word << (63 - bit));
    const int room = forwards ? 64 - bit : bit + 1;
    const int taken = std::min(run, room);
    length += taken;
    p += forwards ? taken : -taken;
    if (taken < room) break;
  }
  return std::min(length, limit);
}

// The finder-like patterns around a dark run [start, start + 3n) of exactly 3n modules: dark
// n, light n, that run, light n, dark n, with light runs a before and b after; each of
// "a >= 4n and b >= n" and "b >= 4n and a >= n" that holds counts once.
int FindersAroundRun(const std::uint64_t* line, int size, int start, int n) {
  const auto exactly = [&](int from, bool forwards, bool dark) {
    return RunLength(line, size, from, forwards, dark, n + 1) == n;
  };
  if (!exactly(start - 1, false, false) || !exactly(start - n - 1, false, true) ||
      !exactly(start + 3 * n, true, false) || !exactly(start + 4 * n, true, true))
    return 0;
  const int before = RunLength(line, size, start - 2 * n - 1, false, false, 4 * n);
  const int after = RunLength(line, size, start + 5 * n, true, false, 4 * n);
  return (before >= 4 * n && after >= n ? 1 : 0) + (after >= 4 * n && before >= n ? 1 : 0);
}

// Runs of five or more and finder-like patterns along one line, word by word.
//
// A run of n >= 5 costs kRunPenalty + n - 5: one for each of its n - 4 windows of five equal
// modules, and kRunPenalty - 1 more at its first window.
//
// Finder-like patterns of scale 1 match bit by bit: dark, light, three dark, light, dark, light
// on both ends, and three more light modules on one side or the other. Larger scales start
// from their middle run, a dark run of six or more, which masked data seldom has.
long LinePenalty(const std::uint64_t* line, int size, int words) {
  long windows = 0;
  long firstWindows = 0;
  long finders = 0;
  std::uint64_t previousWindows = 0;
  for (int k = 0; k < words; ++k) {
    const std::uint64_t m0 = Shifted<0>(line, k);
    const std::uint64_t m1 = Shifted<1>(line, k);
    const std::uint64_t m2 = Shifted<2>(line, k);
    const std::uint64_t m3 = Shifted<3>(line, k);
    const std::uint64_t m4 = Shifted<4>(line, k);
    const std::uint64_t m5 = Shifted<5>(line, k);
    const std::uint64_t before = Shifted<-1>(line, k);

    const std::uint64_t five =
        ~(m0 ^ m1) & ~(m1 ^ m2) & ~(m2 ^ m3) & ~(m3 ^ m4) & Below(size - 4, k);
    windows += std::popcount(five);
    firstWindows += std::popcount(five & ~((five << 1) | (previousWindows >> 63)));
    previousWindows = five;

    const std::uint64_t m6 = Shifted<6>(line, k);
    const std::uint64_t core = m0 & ~m1 & m2 & m3 & m4 & ~m5 & m6 & ~before & ~Shifted<7>(line, k);
    if (core) {
      const std::uint64_t lightBefore =
          ~(Shifted<-4>(line, k) | Shifted<-3>(line, k) | Shifted<-2>(line, k));
      const std::uint64_t lightAfter =
          ~(Shifted<8>(line, k) | Shifted<9>(line, k) | Shifted<10>(line, k));
      finders += std::popcount(core & lightBefore) + std::popcount(core & lightAfter);
    }
    for (std::uint64_t longRuns = m0 & m1 & m2 & m3 & m4 & m5 & ~before; longRuns;
         longRuns &= longRuns - 1) {
      const int start = k * 64 + std::countr_zero(longRuns);
      const int length = RunLength(line, size, start, true, true, size);
      if (length % 3 == 0) finders += FindersAroundRun(line, size, start, length / 3);
    }
  }
  return windows + firstWindows * (kRunPenalty - 1) + finders * kFinderPenalty;
}

// 2 x 2 blocks of one colour: for each pair of neighbouring rows, the positions x where
// (x, y), (x + 1, y), (x, y + 1) and (x + 1, y + 1) agree.
long BlockPenalty(const PackedGrid& rows) {
  const int size = rows.Size();
  const int words = rows.WordsInUse();
  long blocks = 0;
  for (int y = 0; y + 1 < size; ++y) {
    const std::uint64_t* top = rows.Line(y);
    const std::uint64_t* bottom = rows.Line(y + 1);
    for (int k = 0; k < words; ++k) {
      const std::uint64_t same = ~(top[k] ^ Shifted<1>(top, k)) & ~(top[k] ^ bottom[k]) &
                                 ~(bottom[k] ^ Shifted<1>(bottom, k));
      blocks += std::popcount(same & Below(size - 1, k));
    }
  }
  return blocks * kBlockPenalty;
}

// Ten points for each 5 %, or part of it, by which the dark share strays beyond 45 % to 55 %.
long BalancePenalty(const PackedGrid& rows) {
  long dark = 0;
  for (int y = 0; y < rows.Size(); ++y)
    for (int k = 0; k < rows.WordsInUse(); ++k) dark += std::popcount(rows.Line(y)[k]);
  const long total = static_cast<long>(rows.Size()) * rows.Size();
  const long k = (std::labs(dark * 20 - total * 10) + total - 1) / total - 1;
  return k * kBalancePenalty;
}

}  // namespace

long PenaltyScore(const PackedGrid& rows, const PackedGrid& columns) {
  const int size = rows.Size();
  const int words = rows.WordsInUse();
  long result = 0;
  for (int i = 0; i < size; ++i)
    result += LinePenalty(rows.Line(i), size, words) + LinePenalty(columns.Line(i), size, words);
  return result + BlockPenalty(rows) + BalancePenalty(rows);
}

}  // namespace qr_layout
