// A caller's buffer that the conversions write like a string, so a converted text lands in
// place instead of in a string copied out afterwards. It never grows past its room, and it
// does not clear what it grows over (a string would zero it first).
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace kernel {

template <class Unit>
class FixedOutput {
 public:
  using value_type = Unit;

  FixedOutput(Unit* data, size_t room) : data_(data), room_(room) {}

  Unit* data() { return data_; }
  const Unit* data() const { return data_; }
  size_t size() const { return size_; }
  // Grows as far as the room allows; the writer sees from size() how far that was.
  void resize(size_t size) { size_ = std::min(size, room_); }
  Unit& operator[](size_t i) { return data_[i]; }

  FixedOutput& operator+=(std::basic_string_view<Unit> text) {
    if (text.size() > room_ - size_) {
      overflowed_ = true;
      return *this;
    }
    std::copy(text.begin(), text.end(), data_ + size_);
    size_ += text.size();
    return *this;
  }
  FixedOutput& operator+=(Unit unit) { return *this += std::basic_string_view<Unit>(&unit, 1); }

  // True when an append did not fit.
  bool Overflowed() const { return overflowed_; }

 private:
  Unit* data_;
  size_t room_;
  size_t size_ = 0;
  bool overflowed_ = false;
};

}  // namespace kernel
