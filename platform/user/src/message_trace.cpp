/*
 * Records messages for as long as an instance lives. Constructing one makes it the active trace
 * and destroying it restores the previous one, so traces nest. MessagesOf lists one window's
 * messages in order.
 */
#include <desktop/message_trace.h>

#include "dispatch.h"

namespace desktop {

MessageTrace::MessageTrace() : previous_(user::ActiveTrace()) {
  user::SetActiveTrace(this);
}

MessageTrace::~MessageTrace() {
  user::SetActiveTrace(previous_);
}

std::vector<UINT> MessageTrace::MessagesOf(HWND hwnd) const {
  std::vector<UINT> result;
  for (const TracedMessage& m : messages_) {
    if (m.hwnd == hwnd) result.push_back(m.message);
  }
  return result;
}

}  // namespace desktop
