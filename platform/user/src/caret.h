// The one caret of the desktop: which window owns it, where it is and whether it shows.
// Nothing is drawn; the state is what programs and tests read back.
#pragma once

#include <winuser.h>

namespace user {

struct CaretState {
  HWND owner = nullptr;
  SIZE size{};
  POINT position{};
  int hideCount = 1;  // shown when 0
};

CaretState& Caret();

}  // namespace user
