// The machine's virtual clock, in milliseconds since the machine started (it starts as
// if the machine had been up for a minute). GetTickCount
// reads it, Sleep advances it; the desktop advances it to its next timer when its loop is
// idle. It never moves by itself, so runs do not depend on real time.
#pragma once

#include <cstdint>

namespace machine {

uint64_t VirtualMilliseconds();
void AdvanceClock(uint64_t milliseconds);
// Moves the clock to `milliseconds`; a time already passed leaves it unchanged.
void AdvanceClockTo(uint64_t milliseconds);

// The C run-time's time() counts calendar seconds on this clock, from the real time when it
// is first read. Pins the calendar so that time() reads `seconds` now (tests that need known
// seeds); the clock itself goes on as before.
void SetCalendarSeconds(int64_t seconds);

}  // namespace machine
