// What the frame painters read of a window, copied out of its record so that drawing
// never holds a record.
#pragma once

#include <winuser.h>

#include <string>

#include "non_client_layout.h"
#include "window.h"

namespace user {

struct FrameState {
  NonClientLayout layout;
  DWORD style = 0;
  DWORD exStyle = 0;
  bool active = false;       // the caption shows the active colours
  bool closeEnabled = true;  // the class allows closing (no CS_NOCLOSE)
  bool zoomed = false;       // the maximise button shows the restore picture
  std::u16string text;
  ScrollBarState scroll[2];  // SB_HORZ, SB_VERT
  RECT client{};             // the real client area, in window coordinates
};

FrameState SnapshotFrame(const Window& w);

}  // namespace user
