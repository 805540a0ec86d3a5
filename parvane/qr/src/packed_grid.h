// A square grid of modules packed one bit a module, line after line, each line in whole
// 64-bit words (bit x % 64 of word x / 64), so that masks apply and penalties count by words.
#pragma once

#include <cstdint>
#include <vector>

namespace qr_layout {

class PackedGrid {
 public:
  static constexpr int kWordsPerLine = 3;  // 177 modules at most

  PackedGrid() = default;
  explicit PackedGrid(int size)
      : m_size(size), m_words(static_cast<std::size_t>(size * kWordsPerLine), 0) {}

  int size() const { return m_size; }
  const std::uint64_t* line(int index) const { return m_words.data() + index * kWordsPerLine; }
  std::uint64_t* line(int index) { return m_words.data() + index * kWordsPerLine; }

  bool get(int lineIndex, int position) const {
    return (line(lineIndex)[position / 64] >> (position % 64)) & 1;
  }
  void set(int lineIndex, int position, bool dark) {
    std::uint64_t& word = line(lineIndex)[position / 64];
    const std::uint64_t bit = std::uint64_t{1} << (position % 64);
    word = dark ? word | bit : word & ~bit;
  }
  // This grid = `a` XOR `b`, word by word (all three of one size).
  void assignXor(const PackedGrid& a, const PackedGrid& b) {
    for (std::size_t i = 0; i < m_words.size(); ++i) m_words[i] = a.m_words[i] ^ b.m_words[i];
  }

 private:
  int m_size = 0;
  std::vector<std::uint64_t> m_words;
};

}  // namespace qr_layout
