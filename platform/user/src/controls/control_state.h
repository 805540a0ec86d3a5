// Per-window state of a predefined control, kept beside the window and dropped with it.
#pragma once

#include <winuser.h>

#include <map>

namespace user {

template <typename State>
class ControlStates {
 public:
  State& Of(HWND hwnd) { return states_[hwnd]; }
  void Forget(HWND hwnd) { states_.erase(hwnd); }

 private:
  std::map<HWND, State> states_;
};

// WM_COMMAND to the parent with a notification code.
inline void NotifyParent(HWND control, WORD code) {
  SendMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
               reinterpret_cast<LPARAM>(control));
}

}  // namespace user
