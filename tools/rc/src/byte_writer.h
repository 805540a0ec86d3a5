// Little-endian binary output for the resource layouts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rc {

// Accumulates bytes in one vector; Word and Dword emit the low byte first, e.g. Dword(0x12345678)
// writes 78 56 34 12.
class ByteWriter {
 public:
  void Byte(uint8_t value) { bytes_.push_back(value); }
  void Word(uint16_t value) {
    Byte(static_cast<uint8_t>(value));
    Byte(static_cast<uint8_t>(value >> 8));
  }
  void Dword(uint32_t value) {
    Word(static_cast<uint16_t>(value));
    Word(static_cast<uint16_t>(value >> 16));
  }
  // A zero-terminated UTF-16 text.
  void Text(const std::u16string& text) {
    for (char16_t c : text) Word(c);
    Word(0);
  }
  void Bytes(const std::vector<uint8_t>& data) {
    bytes_.insert(bytes_.end(), data.begin(), data.end());
  }
  // Pads with zero bytes up to the next multiple of boundary, e.g. a size of 6 with boundary 4
  // gains two bytes, and a size of 8 gains none.
  void AlignTo(std::size_t boundary) {
    while (bytes_.size() % boundary != 0) Byte(0);
  }

  // Moves the buffer out, so call it once after all writing is done.
  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace rc
