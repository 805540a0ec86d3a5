// Activation, keyboard focus and mouse capture of the desktop.
#pragma once

#include <winuser.h>

namespace user {

struct FocusState {
  HWND active = nullptr;
  HWND focus = nullptr;
  HWND capture = nullptr;
};

FocusState& Focus();

// Makes `hwnd` (a top-level window or null) the active window, sending the deactivation
// and activation messages; `how` is WA_ACTIVE or WA_CLICKACTIVE.
void Activate(HWND hwnd, int how);
// Gives the activation to another top-level window when `hwnd` loses it by being hidden,
// minimised or destroyed: its owner, else the topmost other visible enabled window.
void ActivateOtherThan(HWND hwnd);
// Forgets focus, capture and activation held by `hwnd` or its descendants, without
// messages (the window is going away).
void ForgetFocusOf(HWND hwnd);

}  // namespace user
