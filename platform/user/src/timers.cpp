/*
 * Holds all window and thread timers in one list, each with its due time on the virtual clock. No
 * WM_TIMER is ever queued: TakeDueTimer builds one on demand from the calling thread's earliest
 * due timer that passes the filter. NextTimerDue tells a waiting thread when to wake. SetTimer
 * adds or replaces a timer by window and id, and KillTimer with the Kill* helpers remove them.
 */
#include "timers.h"

#include <winbase.h>

#include <algorithm>
#include <vector>

#include "thread_queue.h"
#include "virtual_time.h"
#include "window.h"

namespace user {
namespace {

struct Timer {
  HWND hwnd;
  UINT_PTR id;
  UINT elapse;
  uint64_t due;
  TIMERPROC proc;
  DWORD thread;
};

struct TimerList {
  std::vector<Timer> timers;
  UINT_PTR nextThreadTimerId = 1;
};

TimerList& List() {
  static TimerList list;
  return list;
}

// Out-of-range intervals are pulled to USER_TIMER_MINIMUM or USER_TIMER_MAXIMUM.
UINT ClampElapse(UINT elapse) {
  if (elapse < USER_TIMER_MINIMUM) return USER_TIMER_MINIMUM;
  if (elapse > USER_TIMER_MAXIMUM) return USER_TIMER_MAXIMUM;
  return elapse;
}

}  // namespace

std::optional<MSG> TakeDueTimer(HWND filter, UINT min, UINT max, bool remove) {
  const uint64_t now = Now();
  const DWORD thread = GetCurrentThreadId();
  Timer* best = nullptr;
  for (Timer& t : List().timers) {
    if (t.thread != thread || t.due > now) continue;
    // The timer procedure travels in lParam, as WM_TIMER carries it.
    MSG msg{t.hwnd, WM_TIMER, t.id, reinterpret_cast<LPARAM>(t.proc), NowTicks(), {}};
    if (!PassesFilter(msg, filter, min, max)) continue;
    // The earliest due time wins, and a tie keeps the timer listed first.
    if (best == nullptr || t.due < best->due) best = &t;
  }
  if (best == nullptr) return std::nullopt;
  MSG msg{best->hwnd, WM_TIMER, best->id, reinterpret_cast<LPARAM>(best->proc), NowTicks(), {}};
  // Rescheduled from now rather than from the due time, so a late timer fires once, not in a
  // burst. For example, due at 100 with elapse 50 and taken at 230, it falls due next at 280.
  if (remove) best->due = now + best->elapse;
  return msg;
}

std::optional<uint64_t> NextTimerDue() {
  const DWORD thread = GetCurrentThreadId();
  std::optional<uint64_t> next;
  for (const Timer& t : List().timers) {
    if (t.thread == thread && (!next || t.due < *next)) next = t.due;
  }
  return next;
}

void KillWindowTimers(HWND hwnd) {
  std::erase_if(List().timers, [&](const Timer& t) { return t.hwnd == hwnd; });
}

void KillAllTimers() {
  List() = TimerList{};
}

}  // namespace user

using namespace user;

UINT_PTR WINAPI SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc) {
  DWORD thread = GetCurrentThreadId();
  if (hwnd != nullptr) {
    Window* w = ValidWindow(hwnd);
    if (w == nullptr) return 0;
    thread = w->thread;
  }
  TimerList& list = List();
  elapse = ClampElapse(elapse);
  if (hwnd == nullptr) {
    // A thread timer gets a new id unless `id` names an existing thread timer.
    auto it = std::find_if(list.timers.begin(), list.timers.end(), [&](const Timer& t) {
      return t.hwnd == nullptr && t.id == id && id != 0;
    });
    // A thread timer with id 0 or an unknown id gets a fresh id from a counter starting at 1.
    if (it == list.timers.end()) id = list.nextThreadTimerId++;
  }
  auto it = std::find_if(list.timers.begin(), list.timers.end(),
                         [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
  // Replacing an existing timer also restarts its interval from now.
  const Timer timer{hwnd, id, elapse, Now() + elapse, proc, thread};
  if (it != list.timers.end()) {
    *it = timer;
  } else {
    list.timers.push_back(timer);
  }
  // A window timer returns its own id, or 1 when that id is 0.
  return hwnd == nullptr ? id : (id == 0 ? 1 : id);
}

BOOL WINAPI KillTimer(HWND hwnd, UINT_PTR id) {
  std::vector<Timer>& timers = List().timers;
  auto it = std::find_if(timers.begin(), timers.end(),
                         [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
  if (it == timers.end()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  timers.erase(it);
  // A WM_TIMER already in a queue is not taken back: timers are never queued.
  return TRUE;
}
