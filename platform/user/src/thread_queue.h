// The message queue of one thread: posted messages, input messages already turned into
// window messages, and the quit request.
#pragma once

#include <winuser.h>

#include <deque>
#include <optional>

namespace user {

struct ThreadQueue {
  std::deque<MSG> posted;
  std::deque<MSG> input;  // hardware messages, after hit testing
  bool quitPending = false;
  int quitCode = 0;
  DWORD lastMessageTime = 0;
  POINT lastMessagePos{};
};

// The queue of `thread`, made on first use.
ThreadQueue& QueueOf(DWORD thread);
ThreadQueue& CurrentQueue();
void ClearQueues();
// Drops every message meant for `hwnd` (a destroyed window).
void ForgetWindowMessages(HWND hwnd);

// Appends a message to the queue of the thread that owns `msg.hwnd` (or `thread` for a
// thread message). False when the window does not exist.
bool PostToQueue(const MSG& msg, DWORD thread);

// True when `msg` passes the filter of GetMessageW/PeekMessageW.
bool PassesFilter(const MSG& msg, HWND hwnd, UINT min, UINT max);

}  // namespace user
