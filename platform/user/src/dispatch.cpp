/*
 * Every call of a window procedure goes through Deliver, which first looks up the window record.
 * For sent messages it then runs the call-window-procedure hook, records the message in the active
 * trace, and calls the procedure. The trace pointer is shared by all threads. The nesting depth is
 * per thread and is raised by a Nesting object for the length of each call.
 */
#include "dispatch.h"

#include <desktop/message_trace.h>

#include "hooks.h"
#include "window.h"

namespace user {
namespace {

desktop::MessageTrace* g_trace = nullptr;
thread_local int g_depth = 0;

// Counts the window procedures running on this thread while one runs.
class Nesting {
 public:
  Nesting() { ++g_depth; }
  ~Nesting() { --g_depth; }
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;
};

}  // namespace

desktop::MessageTrace* ActiveTrace() {
  return g_trace;
}
void SetActiveTrace(desktop::MessageTrace* trace) {
  g_trace = trace;
}

LRESULT Deliver(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, bool posted) {
  Window* w = FindWindowRecord(hwnd);
  if (w == nullptr || w->proc == nullptr) return 0;
  // The procedure is read before the hook runs, so the call uses the procedure the window had when
  // delivery began.
  const WNDPROC proc = w->proc;
  if (!posted && HooksInstalled(WH_CALLWNDPROC)) {
    CWPSTRUCT cwp{lParam, wParam, msg, hwnd};
    CallHooks(WH_CALLWNDPROC, HC_ACTION, 0, reinterpret_cast<LPARAM>(&cwp));
  }
  // The depth is read before Nesting raises it. A delivery from outside any procedure therefore
  // records 0, and one sent from inside a procedure records 1.
  if (g_trace != nullptr) g_trace->Record({hwnd, msg, wParam, lParam, posted, g_depth});
  // The destructor lowers the depth however the procedure returns.
  Nesting nesting;
  return proc(hwnd, msg, wParam, lParam);
}

}  // namespace user
