// The C run-time's calendar seconds on the machine's virtual clock: the calendar starts at
// the real time when it is first read and then moves only with the virtual clock, so a
// program that seeds its generator with time(NULL) draws the same numbers while the clock
// stands and new ones once it has moved on by a second.
#include <ctime>

#include "machine/clock.h"

namespace {

constexpr uint64_t kMillisecondsPerSecond = 1000;

// The calendar second at which the virtual clock read 0.
time_t CalendarAtClockZero() {
  static const time_t origin = [] {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec -
           static_cast<time_t>(machine::VirtualMilliseconds() / kMillisecondsPerSecond);
  }();
  return origin;
}

}  // namespace

extern "C" {

time_t time(time_t* out) noexcept {
  const time_t now = CalendarAtClockZero() +
                     static_cast<time_t>(machine::VirtualMilliseconds() / kMillisecondsPerSecond);
  if (out != nullptr) *out = now;
  return now;
}

}  // extern "C"
