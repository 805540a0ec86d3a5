// The C run-time's calendar seconds on the machine's virtual clock: the calendar starts at
// the real time when it is first read and then moves only with the virtual clock, so a
// program that seeds its generator with time(NULL) draws the same numbers while the clock
// stands and new ones once it has moved on by a second.
#include <atomic>
#include <cstdint>
#include <ctime>

#include "machine/clock.h"

namespace {

constexpr int64_t kMillisecondsPerSecond = 1000;

int64_t ClockSeconds() {
  return static_cast<int64_t>(machine::VirtualMilliseconds()) / kMillisecondsPerSecond;
}

// The calendar second at which the virtual clock read 0.
std::atomic<int64_t>& CalendarAtClockZero() {
  static std::atomic<int64_t> origin = [] {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<int64_t>(now.tv_sec) - ClockSeconds();
  }();
  return origin;
}

}  // namespace

namespace machine {

void SetCalendarSeconds(int64_t seconds) {
  CalendarAtClockZero() = seconds - ClockSeconds();
}

}  // namespace machine

extern "C" {

time_t time(time_t* out) noexcept {
  const auto now = static_cast<time_t>(CalendarAtClockZero().load() + ClockSeconds());
  if (out != nullptr) *out = now;
  return now;
}

}  // extern "C"
