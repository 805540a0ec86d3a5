/*
 * Implements the Win32 read, post and send calls over per-thread queues. FetchMessage repeats
 * FindMessage, which first posts any due hover and then looks in a fixed order: posted messages, a
 * pending quit, raw input, posted messages again, paint, and due timers. When nothing passes and
 * the call may wait, it runs the idle handling and tries again. Removing a message records its
 * time and position for GetMessageTime and GetMessagePos, and WH_GETMESSAGE hooks see the message
 * last. Sends run the window procedure at once through Deliver, while posts go into a thread
 * queue.
 */
#include "message_loop.h"

#include <winbase.h>

#include "dispatch.h"
#include "hooks.h"
#include "input_router.h"
#include "input_state.h"
#include "keyboard_layout.h"
#include "mouse_tracking.h"
#include "painting.h"
#include "thread_queue.h"
#include "timers.h"
#include "atom_table.h"
#include "virtual_time.h"
#include "window.h"

namespace user {
namespace {

// Returns the first matching message in posting order, and a peek leaves it in place. The function
// returns right after erase, so the erased iterator is never used again.
bool TakePosted(ThreadQueue& queue, HWND filter, UINT min, UINT max, bool remove, MSG* out) {
  for (auto it = queue.posted.begin(); it != queue.posted.end(); ++it) {
    if (!PassesFilter(*it, filter, min, max)) continue;
    *out = *it;
    if (remove) queue.posted.erase(it);
    return true;
  }
  return false;
}

bool FindMessage(HWND filter, UINT min, UINT max, bool remove, MSG* out) {
  // Runs first, so a hover that has fallen due is posted and can be found in this same pass.
  FireDueHover();
  ThreadQueue& queue = CurrentQueue();
  if (TakePosted(queue, filter, min, max, remove, out)) return true;
  // The quit request ignores the filter. It is reported only after every posted message that
  // passes the filter, and it is cleared only when removed.
  if (queue.quitPending) {
    *out =
        MSG{nullptr, WM_QUIT, static_cast<WPARAM>(queue.quitCode), 0, NowTicks(), Input().lastRead};
    if (remove) queue.quitPending = false;
    return true;
  }
  if (TakeInputMessage(filter, min, max, remove, out)) return true;
  // Reading input may have posted messages (a mouse leave, for one).
  if (TakePosted(queue, filter, min, max, remove, out)) return true;
  if (TakePaintMessage(filter, min, max, out)) return true;
  if (auto timer = TakeDueTimer(filter, min, max, remove)) {
    *out = *timer;
    // A timer message gets the position of the last mouse message read.
    out->pt = Input().lastRead;
    return true;
  }
  return false;
}

}  // namespace

bool FetchMessage(MSG* out, HWND filter, UINT min, UINT max, UINT flags, bool wait,
                  const char* loopName) {
  // Only the PM_REMOVE bit is used. Any other bits in `flags` are ignored.
  const bool remove = flags & PM_REMOVE;
  for (int round = 0;; ++round) {
    if (FindMessage(filter, min, max, remove, out)) break;
    if (!wait) return false;
    // `round` counts the idle rounds of this call. WaitWhileIdle throws when nothing can happen,
    // so a waiting call never returns false.
    WaitWhileIdle(loopName, round);
  }
  ThreadQueue& queue = CurrentQueue();
  // Only a removed message updates the last message time and position. A peek leaves them as they
  // were.
  if (remove) {
    queue.lastMessageTime = out->time;
    queue.lastMessagePos = out->pt;
  }
  if (HooksInstalled(WH_GETMESSAGE)) {
    CallHooks(WH_GETMESSAGE, HC_ACTION, remove ? PM_REMOVE : PM_NOREMOVE,
              reinterpret_cast<LPARAM>(out));
  }
  return true;
}

}  // namespace user

using namespace user;

BOOL WINAPI GetMessageW(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax) {
  if (msg == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return -1;
  }
  // A handle of -1 skips the window check and goes to the filter as it is.
  if (hwnd != nullptr && hwnd != reinterpret_cast<HWND>(-1) && ValidWindow(hwnd) == nullptr)
    return -1;
  FetchMessage(msg, hwnd, filterMin, filterMax, PM_REMOVE, true, "GetMessageW");
  // Returns FALSE only for WM_QUIT, which is what ends a GetMessage loop.
  return msg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL WINAPI PeekMessageW(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeMsg) {
  if (msg == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // Unlike GetMessageW, this does not validate the window.
  return FetchMessage(msg, hwnd, filterMin, filterMax, removeMsg, false, "PeekMessageW") ? TRUE
                                                                                         : FALSE;
}

BOOL WINAPI WaitMessage(void) {
  MSG msg;
  // Blocks until any message is available but leaves it in the queue.
  FetchMessage(&msg, nullptr, 0, 0, PM_NOREMOVE, true, "WaitMessage");
  return TRUE;
}

BOOL WINAPI TranslateMessage(const MSG* msg) {
  if (msg == nullptr) return FALSE;
  // Only WM_KEYDOWN and WM_SYSKEYDOWN produce characters, and the system key gives WM_SYSCHAR.
  const bool system = msg->message == WM_SYSKEYDOWN;
  if (msg->message != WM_KEYDOWN && !system) return FALSE;
  std::optional<char16_t> c;
  // A VK_PACKET key carries its character in the high word of wParam.
  if (LOWORD(msg->wParam) == VK_PACKET) {
    c = static_cast<char16_t>(HIWORD(msg->wParam));
  } else {
    const BYTE* keys = Input().keys;
    // Uses `keys`, the state as read, so the modifiers are those in force at this key message. The
    // Caps Lock toggle bit decides the case.
    c = CharForKey(static_cast<UINT>(msg->wParam), IsKeyDown(keys, VK_SHIFT),
                   IsKeyDown(keys, VK_CONTROL), (keys[VK_CAPITAL] & 0x01) != 0);
  }
  if (!c) return FALSE;
  MSG charMsg = *msg;
  charMsg.message = system ? WM_SYSCHAR : WM_CHAR;
  charMsg.wParam = *c;
  // The character comes right after its key, before anything posted since.
  Window* w = FindWindowRecord(msg->hwnd);
  // Uses the queue of the window's thread, or the caller's queue when the window is unknown.
  ThreadQueue& queue = w != nullptr ? QueueOf(w->thread) : CurrentQueue();
  queue.posted.push_front(charMsg);
  return TRUE;
}

LRESULT WINAPI DispatchMessageW(const MSG* msg) {
  // With no window, only a timer that has a callback does anything. The callback address travels
  // in lParam.
  if (msg == nullptr || msg->hwnd == nullptr) {
    if (msg != nullptr && msg->message == WM_TIMER && msg->lParam != 0) {
      reinterpret_cast<TIMERPROC>(msg->lParam)(nullptr, WM_TIMER, msg->wParam, NowTicks());
    }
    return 0;
  }
  if (ValidWindow(msg->hwnd) == nullptr) return 0;
  // A timer with a callback calls it directly and never reaches the window procedure.
  if (msg->message == WM_TIMER && msg->lParam != 0) {
    reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, msg->wParam, NowTicks());
    return 0;
  }
  const LRESULT result = Deliver(msg->hwnd, msg->message, msg->wParam, msg->lParam, true);
  // A window that ignores WM_PAINT would get it for ever; the desktop validates it.
  if (msg->message == WM_PAINT) ValidateAfterPaint(msg->hwnd);
  return result;
}

BOOL WINAPI PostMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // Posts to each child of the desktop window, that is, each top-level window, and always returns
  // TRUE.
  if (hwnd == HWND_BROADCAST) {
    for (HWND top : WindowTable::Get().Handles()) {
      Window* w = FindWindowRecord(top);
      if (w != nullptr && w->parent == DesktopHandle()) PostMessageW(top, msg, wParam, lParam);
    }
    return TRUE;
  }
  const MSG m{hwnd, msg, wParam, lParam, NowTicks(), Input().lastRead};
  // A null window makes a thread message for the caller. A real window is posted with thread id 0.
  if (hwnd == nullptr) return PostToQueue(m, GetCurrentThreadId()) ? TRUE : FALSE;
  if (ValidWindow(hwnd) == nullptr) return FALSE;
  return PostToQueue(m, 0) ? TRUE : FALSE;
}

BOOL WINAPI PostThreadMessageW(DWORD threadId, UINT msg, WPARAM wParam, LPARAM lParam) {
  return PostToQueue(MSG{nullptr, msg, wParam, lParam, NowTicks(), Input().lastRead}, threadId)
             ? TRUE
             : FALSE;
}

// Only sets a flag, which FindMessage turns into WM_QUIT. A second call before it is read replaces
// the exit code.
void WINAPI PostQuitMessage(int exitCode) {
  ThreadQueue& queue = CurrentQueue();
  queue.quitPending = true;
  queue.quitCode = exitCode;
}

LRESULT WINAPI SendMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (hwnd == HWND_BROADCAST) {
    for (HWND top : WindowTable::Get().Handles()) {
      Window* w = FindWindowRecord(top);
      // Delivers to each top-level window, drops the results and returns 0.
      if (w != nullptr && w->parent == DesktopHandle()) Deliver(top, msg, wParam, lParam);
    }
    return 0;
  }
  if (ValidWindow(hwnd) == nullptr) return 0;
  return Deliver(hwnd, msg, wParam, lParam);
}

// Ignores the flags and the timeout, delivers at once, and returns 1 for any valid window.
LRESULT WINAPI SendMessageTimeoutW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT, UINT,
                                   DWORD_PTR* result) {
  if (ValidWindow(hwnd) == nullptr) return 0;
  const LRESULT r = Deliver(hwnd, msg, wParam, lParam);
  if (result != nullptr) *result = static_cast<DWORD_PTR>(r);
  return 1;
}

BOOL WINAPI SendNotifyMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (ValidWindow(hwnd) == nullptr) return FALSE;
  Deliver(hwnd, msg, wParam, lParam);
  return TRUE;
}

LRESULT WINAPI CallWindowProcW(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (proc == nullptr) return 0;
  return proc(hwnd, msg, wParam, lParam);
}

DWORD WINAPI GetQueueStatus(UINT flags) {
  ThreadQueue& queue = CurrentQueue();
  DWORD status = 0;
  if (!queue.posted.empty()) status |= QS_POSTMESSAGE;
  // Counts both the thread's input queue and raw events that have not been read yet.
  if (!queue.input.empty() || !Input().events.empty()) status |= QS_INPUT;
  MSG msg;
  if (TakePaintMessage(nullptr, 0, 0, &msg)) status |= QS_PAINT;
  // Checks for a due timer without removing it.
  if (TakeDueTimer(nullptr, 0, 0, false)) status |= QS_TIMER;
  status &= flags;
  // Puts the same bits in both words, so "new since last call" is not told apart from "present".
  return MAKELONG(status, status);
}

DWORD WINAPI GetMessagePos(void) {
  const POINT pt = CurrentQueue().lastMessagePos;
  // Packs x into the low word and y into the high word, 16 bits each.
  return static_cast<DWORD>(MAKELONG(pt.x, pt.y));
}

LONG WINAPI GetMessageTime(void) {
  return static_cast<LONG>(CurrentQueue().lastMessageTime);
}

// Sends here call the procedure directly, and this reports FALSE in every case.
BOOL WINAPI InSendMessage(void) {
  return FALSE;
}

UINT WINAPI RegisterWindowMessageW(LPCWSTR name) {
  // A registered message number is the atom added for the name. A null or empty name fails.
  if (name == nullptr || name[0] == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  return AddAtom(name);
}
