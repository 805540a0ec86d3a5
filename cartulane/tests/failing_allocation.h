// Allocation failure on demand: this test program replaces the global operator new, so that a
// test can make one chosen allocation of its thread throw std::bad_alloc.
#pragma once

namespace cartulane_test {

// While it lives, the allocation `skip` places ahead (0: the next one) on this thread throws
// std::bad_alloc, once.
class FailingAllocation {
 public:
  explicit FailingAllocation(long skip);
  ~FailingAllocation();
  FailingAllocation(const FailingAllocation&) = delete;
  FailingAllocation& operator=(const FailingAllocation&) = delete;

  // Whether the allocation came and failed.
  bool Failed() const;
};

}  // namespace cartulane_test
