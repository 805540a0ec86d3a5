/*
 * Replaces the program's global allocation functions: each throwing new checks the thread's limit,
 * which RefusedAllocation sets and lifts, and counts a refusal; every form allocates with malloc
 * and frees with free.
 */
#include "refused_allocation.h"

#include <cstdlib>
#include <limits>
#include <new>

namespace {

thread_local std::size_t tLimit = std::numeric_limits<std::size_t>::max();
thread_local int tRefused = 0;

}  // namespace

void* operator new(std::size_t size) {
  // A request at the limit is refused: with a limit of 1024, 1024 bytes throw and 1023 are served.
  if (size >= tLimit) {
    ++tRefused;
    throw std::bad_alloc();
  }
  // A zero-byte request asks malloc for 1, so it gets a real block.
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}

void* operator new[](std::size_t size) {
  return ::operator new(size);
}

// The libraries' nothrow allocations are freed by the delete below as well.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    // Going through the throwing new applies the limit and counts the refusal before it becomes
    // nullptr.
    return ::operator new(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept {
  return ::operator new(size, nothrow);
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

namespace parvane_test {

RefusedAllocation::RefusedAllocation(std::size_t bytes) {
  // The count is reset when a limit starts, so Refused counts only refusals since this object was
  // made.
  tRefused = 0;
  tLimit = bytes;
}

RefusedAllocation::~RefusedAllocation() {
  tLimit = std::numeric_limits<std::size_t>::max();
}

int RefusedAllocation::Refused() const {
  return tRefused;
}

}  // namespace parvane_test
