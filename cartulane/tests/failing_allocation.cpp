/*
 * Replaces the plain global new and delete forms with malloc and free, plus a per-thread countdown
 * that FailingAllocation sets. While the countdown is non-negative, each operator new decrements
 * it. The call that finds it at zero throws std::bad_alloc, sets the failed flag and leaves the
 * countdown at -1, so only one allocation fails. The destructor also sets -1.
 */
#include "failing_allocation.h"

#include <cstdlib>
#include <new>

namespace {

thread_local long tCountdown = -1;  // -1: nothing to fail
thread_local bool tFailed = false;

}  // namespace

void* operator new(std::size_t size) {
  if (tCountdown >= 0 && tCountdown-- == 0) {
    tFailed = true;
    throw std::bad_alloc();
  }
  // A zero-byte request asks malloc for one byte, so each successful new returns a non-null block.
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}

void* operator new[](std::size_t size) {
  return ::operator new(size);
}

void operator delete(void* block) noexcept {
  std::free(block);
}

void operator delete[](void* block) noexcept {
  std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
  std::free(block);
}

void operator delete[](void* block, std::size_t) noexcept {
  std::free(block);
}

namespace cartulane_test {

FailingAllocation::FailingAllocation(long skip) {
  tFailed = false;
  tCountdown = skip;
}

FailingAllocation::~FailingAllocation() {
  tCountdown = -1;
}

bool FailingAllocation::Failed() const {
  return tFailed;
}

}  // namespace cartulane_test
