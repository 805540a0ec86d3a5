/*
 * Keeps one process-wide virtual millisecond count, starting at 60000, that callers read, advance
 * by a step, or raise to a target.
 */
#include "machine/clock.h"

#include <atomic>

namespace machine {
namespace {

std::atomic<uint64_t>& Now() {
  static std::atomic<uint64_t> now{60000};
  return now;
}

}  // namespace

uint64_t VirtualMilliseconds() {
  return Now().load();
}

void AdvanceClock(uint64_t milliseconds) {
  Now().fetch_add(milliseconds);
}

void AdvanceClockTo(uint64_t milliseconds) {
  auto& now = Now();
  uint64_t current = now.load();
  // On failure compare_exchange_weak reloads current, so the loop ends once any thread has set a
  // value at or past the target.
  while (current < milliseconds && !now.compare_exchange_weak(current, milliseconds)) {
  }
}

}  // namespace machine
