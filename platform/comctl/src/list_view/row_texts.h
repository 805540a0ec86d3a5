// The sub-item texts of one list-view row, packed into one block: each text is its length
// (one unit below 0x8000, else two units with the top bit set) followed by its characters.
// A row of short cells takes one allocation instead of one object (and maybe one block)
// for each cell.
#pragma once

#include <string>
#include <string_view>

namespace comctl {

class RowTexts {
 public:
  // The number of texts held; texts past it read as empty.
  size_t Count() const { return count_; }
  std::u16string_view At(size_t index) const;
  // Sets text `index`, adding empty texts before it as needed.
  void Set(size_t index, std::u16string_view text);
  // An empty text at `index` (inside the row), moving the later ones up.
  void Insert(size_t index);
  // Removes text `index` (inside the row), moving the later ones down.
  void Erase(size_t index);

  // The size of the packed block, and room for one of `units` to come.
  size_t Units() const { return packed_.size(); }
  void Reserve(size_t units) { packed_.reserve(units); }

 private:
  // Where text `index` starts (its length units); the end for `index` == count.
  size_t Offset(size_t index) const;
  // The length units and characters of the text at `offset`.
  size_t Span(size_t offset) const;
  static std::u16string Encoded(std::u16string_view text);

  std::u16string packed_;
  size_t count_ = 0;
};

}  // namespace comctl
