// TrackMouseEvent: hover and leave notifications for one window at a time.
#pragma once

#include <winuser.h>

#include <cstdint>
#include <optional>

namespace user {

// Called for every mouse event read: `under` is the window under the pointer and `hit`
// its hit code. Posts WM_MOUSELEAVE when the pointer left the tracked area and restarts
// the hover time when it moved out of the hover rectangle.
void UpdateMouseTracking(HWND under, int hit, POINT screen);
bool MouseTrackingActive();
// When the pending hover falls due, on the virtual clock.
std::optional<uint64_t> HoverDue();
// Posts WM_MOUSEHOVER when the hover time has passed.
void FireDueHover();
void StopMouseTracking(HWND hwnd);
void ResetMouseTracking();

}  // namespace user
