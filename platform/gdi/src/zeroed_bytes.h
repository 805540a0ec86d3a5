// A bitmap's pixel memory: zeroed by the allocator, so a large surface costs memory only
// where something is drawn (the screen is mostly never painted).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

namespace gdi {

class ZeroedBytes {
 public:
  explicit ZeroedBytes(size_t size)
      : data_(static_cast<uint8_t*>(std::calloc(size ? size : 1, 1))), size_(size) {
    if (data_ == nullptr) throw std::bad_alloc();
  }

  uint8_t* data() { return data_.get(); }
  const uint8_t* data() const { return data_.get(); }
  size_t size() const { return size_; }

 private:
  struct Free {
    void operator()(uint8_t* p) const { std::free(p); }
  };
  std::unique_ptr<uint8_t, Free> data_;
  size_t size_;
};

}  // namespace gdi
