#include "dispatch.h"

#include <desktop/message_trace.h>

#include "hooks.h"
#include "window.h"

namespace user {
namespace {

desktop::MessageTrace* g_trace = nullptr;

}  // namespace

desktop::MessageTrace* ActiveTrace() { return g_trace; }
void SetActiveTrace(desktop::MessageTrace* trace) { g_trace = trace; }

LRESULT Deliver(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, bool posted) {
  Window* w = FindWindowRecord(hwnd);
  if (w == nullptr || w->proc == nullptr) return 0;
  const WNDPROC proc = w->proc;
  if (!posted && HooksInstalled(WH_CALLWNDPROC)) {
    CWPSTRUCT cwp{lParam, wParam, msg, hwnd};
    CallHooks(WH_CALLWNDPROC, HC_ACTION, 0, reinterpret_cast<LPARAM>(&cwp));
  }
  if (g_trace != nullptr) g_trace->Record({hwnd, msg, wParam, lParam, posted});
  return proc(hwnd, msg, wParam, lParam);
}

}  // namespace user
