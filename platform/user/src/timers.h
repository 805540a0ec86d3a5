// Window and thread timers. A timer produces WM_TIMER when the queue has nothing else
// and its time has come; it never queues more than one.
#pragma once

#include <winuser.h>

#include <cstdint>
#include <optional>

namespace user {

// The next due timer of the calling thread that passes the filter, rescheduled when
// `remove`; nullopt when none is due.
std::optional<MSG> TakeDueTimer(HWND filter, UINT min, UINT max, bool remove);
// The earliest time a timer of the calling thread falls due.
std::optional<uint64_t> NextTimerDue();
void KillWindowTimers(HWND hwnd);
void KillAllTimers();

}  // namespace user
