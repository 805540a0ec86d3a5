#include "mask_penalty.h"

#include <bit>
#include <cstdlib>

namespace qr_layout {

namespace {

constexpr int kRunPenalty = 3;       // N1
constexpr int kBlockPenalty = 3;     // N2
constexpr int kFinderPenalty = 40;   // N3
constexpr int kBalancePenalty = 10;  // N4
constexpr int kWords = PackedGrid::kWordsPerLine;

// The last seven run lengths of one line, newest first; the border before the line counts as
// part of the first light run.
class RunHistory {
 public:
  explicit RunHistory(int size) : m_size(size) {}

  void Add(int length) {
    if (m_runs[0] == 0) length += m_size;
    for (int i = 6; i > 0; --i) m_runs[i] = m_runs[i - 1];
    m_runs[0] = length;
  }
  // Finder-like patterns ending at the newest light run: dark n, light n, dark 3n, light n,
  // dark n, with four light modules on one side and at least one on the other.
  int CountFinderPatterns() const {
    const int n = m_runs[1];
    const bool core =
        n > 0 && m_runs[2] == n && m_runs[3] == n * 3 && m_runs[4] == n && m_runs[5] == n;
    return (core && m_runs[0] >= n * 4 && m_runs[6] >= n ? 1 : 0) +
           (core && m_runs[6] >= n * 4 && m_runs[0] >= n ? 1 : 0);
  }

 private:
  int m_size;
  int m_runs[7] = {};
};

// Five modules of one colour in a row cost 3, each further one 1.
int RunLengthPenalty(int length) {
  return length >= 5 ? kRunPenalty + length - 5 : 0;
}

// Bits of `line` where a module differs from the one before it (never bit 0).
void Transitions(const std::uint64_t* line, int size, std::uint64_t* out) {
  for (int k = 0; k < kWords; ++k) {
    const std::uint64_t previous = (line[k] << 1) | (k > 0 ? line[k - 1] >> 63 : 0);
    out[k] = line[k] ^ previous;
  }
  out[0] &= ~std::uint64_t{1};
  for (int k = 0; k < kWords; ++k) {
    const int first = k * 64;
    if (size <= first)
      out[k] = 0;
    else if (size < first + 64)
      out[k] &= (std::uint64_t{1} << (size - first)) - 1;
  }
}

// Runs and finder-like patterns along one line, run by run: the line starts with a light run
// (empty when its first module is dark), and after each light run ends the finder patterns
// that it closes are counted.
long LinePenalty(const std::uint64_t* line, int size) {
  std::uint64_t transitions[kWords];
  Transitions(line, size, transitions);
  RunHistory history(size);
  long result = 0;
  bool dark = line[0] & 1;
  if (dark) {
    history.Add(0);
    result += history.CountFinderPatterns() * kFinderPenalty;
  }
  int start = 0;
  for (int k = 0; k < kWords; ++k)
    for (std::uint64_t bits = transitions[k]; bits; bits &= bits - 1) {
      const int end = k * 64 + std::countr_zero(bits);
      const int length = end - start;
      result += RunLengthPenalty(length);
      history.Add(length);
      if (!dark) result += history.CountFinderPatterns() * kFinderPenalty;
      dark = !dark;
      start = end;
    }
  const int last = size - start;
  result += RunLengthPenalty(last);
  // The border after the line joins the final light run; a final dark run ends first.
  int light = 0;
  if (dark)
    history.Add(last);
  else
    light = last;
  history.Add(light + size);
  return result + history.CountFinderPatterns() * kFinderPenalty;
}

// 2 x 2 blocks of one colour: for each pair of neighbouring rows, the positions x where
// (x, y), (x + 1, y), (x, y + 1) and (x + 1, y + 1) agree.
long BlockPenalty(const PackedGrid& rows) {
  const int size = rows.size();
  long blocks = 0;
  for (int y = 0; y + 1 < size; ++y) {
    const std::uint64_t* top = rows.line(y);
    const std::uint64_t* bottom = rows.line(y + 1);
    for (int k = 0; k < kWords; ++k) {
      const int first = k * 64;
      if (first >= size - 1) break;
      const std::uint64_t topNext = (top[k] >> 1) | (k + 1 < kWords ? top[k + 1] << 63 : 0);
      const std::uint64_t bottomNext =
          (bottom[k] >> 1) | (k + 1 < kWords ? bottom[k + 1] << 63 : 0);
      std::uint64_t same = ~(top[k] ^ topNext) & ~(top[k] ^ bottom[k]) & ~(bottom[k] ^ bottomNext);
      if (size - 1 < first + 64) same &= (std::uint64_t{1} << (size - 1 - first)) - 1;
      blocks += std::popcount(same);
    }
  }
  return blocks * kBlockPenalty;
}

// Ten points for each full 5 % by which the dark share strays from 45 % to 55 %.
long BalancePenalty(const PackedGrid& rows) {
  long dark = 0;
  for (int y = 0; y < rows.size(); ++y)
    for (int k = 0; k < kWords; ++k) dark += std::popcount(rows.line(y)[k]);
  const long total = static_cast<long>(rows.size()) * rows.size();
  const long k = (std::labs(dark * 20 - total * 10) + total - 1) / total - 1;
  return k * kBalancePenalty;
}

}  // namespace

long PenaltyScore(const PackedGrid& rows, const PackedGrid& columns) {
  const int size = rows.size();
  long result = 0;
  for (int i = 0; i < size; ++i)
    result += LinePenalty(rows.line(i), size) + LinePenalty(columns.line(i), size);
  return result + BlockPenalty(rows) + BalancePenalty(rows);
}

}  // namespace qr_layout
