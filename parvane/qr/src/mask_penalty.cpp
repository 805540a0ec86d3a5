#include "mask_penalty.h"

#include <cstdlib>

namespace qr_layout {

namespace {

constexpr int kRunPenalty = 3;      // N1
constexpr int kBlockPenalty = 3;    // N2
constexpr int kFinderPenalty = 40;  // N3
constexpr int kBalancePenalty = 10; // N4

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
    const bool core = n > 0 && m_runs[2] == n && m_runs[3] == n * 3 && m_runs[4] == n && m_runs[5] == n;
    return (core && m_runs[0] >= n * 4 && m_runs[6] >= n ? 1 : 0) +
           (core && m_runs[6] >= n * 4 && m_runs[0] >= n ? 1 : 0);
  }
  // Closes the line: a dark run ends, the border after it joins the final light run.
  int TerminateAndCount(bool dark, int length) {
    if (dark) {
      Add(length);
      length = 0;
    }
    Add(length + m_size);
    return CountFinderPatterns();
  }

 private:
  int m_size;
  int m_runs[7] = {};
};

// Runs and finder-like patterns along one line of `size` modules, `step` bytes apart.
long LinePenalty(const std::uint8_t* line, int step, int size) {
  long result = 0;
  bool colour = false;
  int length = 0;
  RunHistory history(size);
  for (int i = 0; i < size; ++i) {
    const bool dark = line[i * step] != 0;
    if (dark == colour) {
      ++length;
      if (length == 5)
        result += kRunPenalty;
      else if (length > 5)
        ++result;
    } else {
      history.Add(length);
      if (!colour) result += history.CountFinderPatterns() * kFinderPenalty;
      colour = dark;
      length = 1;
    }
  }
  return result + history.TerminateAndCount(colour, length) * kFinderPenalty;
}

long BlockPenalty(const std::uint8_t* grid, int size) {
  long result = 0;
  for (int y = 0; y + 1 < size; ++y) {
    const std::uint8_t* top = grid + y * size;
    const std::uint8_t* bottom = top + size;
    for (int x = 0; x + 1 < size; ++x) {
      const std::uint8_t c = top[x];
      if (c == top[x + 1] && c == bottom[x] && c == bottom[x + 1]) result += kBlockPenalty;
    }
  }
  return result;
}

// Ten points for each full 5 % by which the dark share strays from 45 % to 55 %.
long BalancePenalty(const std::uint8_t* grid, int size) {
  long dark = 0;
  const long total = static_cast<long>(size) * size;
  for (long i = 0; i < total; ++i) dark += grid[i] != 0;
  const long k = (std::labs(dark * 20 - total * 10) + total - 1) / total - 1;
  return k * kBalancePenalty;
}

}  // namespace

long PenaltyScore(const std::uint8_t* grid, int size) {
  long result = 0;
  for (int y = 0; y < size; ++y) result += LinePenalty(grid + y * size, 1, size);
  for (int x = 0; x < size; ++x) result += LinePenalty(grid + x, size, size);
  return result + BlockPenalty(grid, size) + BalancePenalty(grid, size);
}

}  // namespace qr_layout
