// A record of the messages that reach window procedures, for tests of message order.
//
// While a MessageTrace lives, every message the desktop delivers to a window procedure
// (sent with SendMessageW or by the desktop itself, or dispatched from a queue) is
// appended to it. Traces nest: only the newest live trace records.
#pragma once

#include <windef.h>

#include <vector>

namespace desktop {

struct TracedMessage {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  bool posted;  // came from a queue through DispatchMessageW
  int depth;    // how many window procedures were running when it came (0: none)
};

class MessageTrace {
 public:
  MessageTrace();
  ~MessageTrace();
  MessageTrace(const MessageTrace&) = delete;
  MessageTrace& operator=(const MessageTrace&) = delete;

  const std::vector<TracedMessage>& Messages() const { return messages_; }
  // The messages of one window only, in order.
  std::vector<UINT> MessagesOf(HWND hwnd) const;
  void Clear() { messages_.clear(); }

  void Record(const TracedMessage& message) { messages_.push_back(message); }

 private:
  std::vector<TracedMessage> messages_;
  MessageTrace* previous_;
};

}  // namespace desktop
