// A square grid of modules packed one bit a module, line after line, each line in whole
// 64-bit words (bit x % 64 of word x / 64), so that masks apply and penalties count by words.
// A clear word lies before the first line and after each line, and the bits past the size are
// clear, so a module's neighbours read across word ends and past the line's ends (as light)
// without a copy. The storage holds the largest symbol in place: making and clearing a grid
// touches only the lines of its own size, and nothing is allocated.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace qr_layout {

class PackedGrid {
 public:
  static constexpr int kMaxSize = 177;
  static constexpr int kWordsPerLine = 3;
  static constexpr int kStride = kWordsPerLine + 1;

  PackedGrid() = default;
  explicit PackedGrid(int size) { Clear(size); }
  PackedGrid(const PackedGrid&) = delete;
  PackedGrid& operator=(const PackedGrid&) = delete;

  // Makes this a light grid of `size` (1 to kMaxSize) lines.
  void Clear(int size) {
    size_ = size;
    std::fill_n(words_.begin(), 1 + size * kStride, std::uint64_t{0});
  }

  // Makes this a copy of `other`, touching only its lines.
  void Assign(const PackedGrid& other) {
    size_ = other.size_;
    std::copy_n(other.words_.begin(), 1 + size_ * kStride, words_.begin());
  }

  int Size() const { return size_; }
  // Words of a line that hold modules.
  int WordsInUse() const { return (size_ + 63) / 64; }
  // Line(i)[-1] to Line(i)[kWordsPerLine] may be read; only words 0 to kWordsPerLine - 1 are
  // written, and only below the size.
  const std::uint64_t* Line(int index) const { return words_.data() + 1 + index * kStride; }
  std::uint64_t* Line(int index) { return words_.data() + 1 + index * kStride; }

  bool Get(int lineIndex, int position) const {
    return (Line(lineIndex)[position / 64] >> (position % 64)) & 1;
  }
  void Set(int lineIndex, int position, bool dark) {
    std::uint64_t& word = Line(lineIndex)[position / 64];
    const std::uint64_t bit = std::uint64_t{1} << (position % 64);
    word = dark ? word | bit : word & ~bit;
  }

 private:
  int size_ = 0;
  std::array<std::uint64_t, 1 + kMaxSize * kStride> words_;
};

// A symbol kept twice, by rows and by columns, so that the penalty rules read whole words
// along both directions.
struct TwoWayGrid {
  TwoWayGrid() = default;
  explicit TwoWayGrid(int size) : rows(size), columns(size) {}

  void Clear(int size) {
    rows.Clear(size);
    columns.Clear(size);
  }
  void Assign(const TwoWayGrid& other) {
    rows.Assign(other.rows);
    columns.Assign(other.columns);
  }
  int Size() const { return rows.Size(); }
  bool Get(int x, int y) const { return rows.Get(y, x); }
  void Set(int x, int y, bool dark) {
    rows.Set(y, x, dark);
    columns.Set(x, y, dark);
  }

  PackedGrid rows;     // line y, position x
  PackedGrid columns;  // line x, position y
};

}  // namespace qr_layout
