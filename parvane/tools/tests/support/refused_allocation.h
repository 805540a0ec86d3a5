// Allocation failure on demand: this test program replaces the global operator new, so that a
// test can make the large allocations of its thread throw std::bad_alloc, as a machine without
// the room for them does.
#pragma once

#include <cstddef>

namespace parvane_test {

// While it lives, every allocation of at least `bytes` on this thread throws std::bad_alloc.
class RefusedAllocation {
 public:
  explicit RefusedAllocation(std::size_t bytes);
  ~RefusedAllocation();
  RefusedAllocation(const RefusedAllocation&) = delete;
  RefusedAllocation& operator=(const RefusedAllocation&) = delete;

  // How many allocations were refused.
  int Refused() const;
};

}  // namespace parvane_test
