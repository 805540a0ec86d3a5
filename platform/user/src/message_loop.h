// Reading the calling thread's messages in Windows' order: posted messages, the quit
// request, input, painting, timers. Every loop of the desktop reads through here.
#pragma once

#include <winuser.h>

namespace user {

// Finds the next message that passes the filter and, with PM_REMOVE in `flags`, takes
// it. With `wait`, an empty queue goes to the idle handling (see desktop/idle.h), named
// `loopName` in its error; without, the result is false. The WH_GETMESSAGE hooks see
// (and may edit) the message before it is returned.
bool FetchMessage(MSG* out, HWND filter, UINT min, UINT max, UINT flags, bool wait,
                  const char* loopName);

// Runs the idle handling once: the idle driver, else the clock to the next timer or
// hover; throws desktop::StalledLoopError when nothing can happen. `round` counts the
// idle rounds since the loop last found a message.
void WaitWhileIdle(const char* loopName, int round);

}  // namespace user
