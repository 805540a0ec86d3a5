// Where the parts of a window's non-client area lie. The default size calculation, hit
// testing and painting all read this one layout, so what is drawn is what answers.
#pragma once

#include <winuser.h>

#include "window.h"

namespace user {

// Widths of the bands around the client area, from the styles alone.
int FrameWidth(DWORD style, DWORD exStyle);     // sizing, dialog or thin border
int EdgeWidth(DWORD exStyle);                   // client and static edges inside the frame
int CaptionHeight(DWORD style, DWORD exStyle);  // 0 without WS_CAPTION

struct NonClientLayout {
  // All in window coordinates: (0,0) is the window's top-left corner.
  RECT window{};
  RECT caption{};  // the caption bar, its separating bottom row included
  RECT icon{};     // the small icon slot, the whole height of the caption
  RECT close{};
  RECT maximize{};
  RECT minimize{};
  RECT text{};  // where the caption text is drawn
  RECT menu{};
  RECT edges{};  // the area inside frame, caption and menu: client edges are drawn here
  RECT vscroll{};
  RECT hscroll{};
  RECT sizeBox{};  // the corner where both scroll bars meet
  RECT client{};   // what is left: the default client area
};

// The layout of a window of `width` x `height` with these styles. `icon`: the caption
// has the small icon slot. Absent parts are empty rectangles; nothing is negative.
NonClientLayout LayOutNonClient(int width, int height, DWORD style, DWORD exStyle, bool hasMenu,
                                bool icon);
// The layout of `w` at its present size.
NonClientLayout LayOutNonClient(const Window& w);
// The caption of `w` shows the small icon: it has a system menu and is neither a tool
// window nor a dialog frame without an icon of its own.
bool ShowsCaptionIcon(const Window& w);

}  // namespace user
