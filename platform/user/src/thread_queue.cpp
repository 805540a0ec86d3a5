/*
 * Keeps one message queue per thread id in a map, each made on first lookup and all emptied by
 * ClearQueues. PostToQueue routes window messages to the owning thread's queue.
 * ForgetWindowMessages purges a destroyed window's messages from every queue. PassesFilter applies
 * the window and range filter of GetMessageW and PeekMessageW.
 */
#include "thread_queue.h"

#include <winbase.h>

#include <algorithm>
#include <map>

#include "geometry.h"
#include "window.h"

namespace user {
namespace {

std::map<DWORD, ThreadQueue>& Queues() {
  static std::map<DWORD, ThreadQueue> queues;
  return queues;
}

}  // namespace

ThreadQueue& QueueOf(DWORD thread) {
  return Queues()[thread];
}

ThreadQueue& CurrentQueue() {
  return QueueOf(GetCurrentThreadId());
}

void ClearQueues() {
  Queues().clear();
}

void ForgetWindowMessages(HWND hwnd) {
  for (auto& entry : Queues()) {
    std::erase_if(entry.second.posted, [&](const MSG& m) { return m.hwnd == hwnd; });
    std::erase_if(entry.second.input, [&](const MSG& m) { return m.hwnd == hwnd; });
  }
}

bool PostToQueue(const MSG& msg, DWORD thread) {
  if (msg.hwnd != nullptr) {
    Window* w = FindWindowRecord(msg.hwnd);
    if (w == nullptr) return false;
    // A message for a window goes to the window's own thread, whatever `thread` says.
    thread = w->thread;
  }
  QueueOf(thread).posted.push_back(msg);
  return true;
}

bool PassesFilter(const MSG& msg, HWND hwnd, UINT min, UINT max) {
  // A filter of -1 accepts only messages without a window; a non-null filter accepts that window
  // and its descendants.
  if (hwnd == reinterpret_cast<HWND>(-1)) {
    if (msg.hwnd != nullptr) return false;
  } else if (hwnd != nullptr && !IsSelfOrDescendant(hwnd, msg.hwnd)) {
    return false;
  }
  if (min == 0 && max == 0) return true;
  // WM_QUIT passes any message range, though not a window filter.
  if (msg.message == WM_QUIT) return true;
  return msg.message >= min && msg.message <= max;
}

}  // namespace user
