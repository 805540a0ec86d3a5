// The live controls of one class, by window: how a control's C++ object is bound to its
// window, for the standard and the common controls alike. The object is made when its window
// is (WM_NCCREATE) and dropped with it (WM_NCDESTROY); a message being handled keeps the
// object alive even if its handler destroys the window. Messages before WM_NCCREATE and after
// WM_NCDESTROY get the default processing.
#pragma once

#include <winuser.h>

#include <map>
#include <memory>

namespace user {

// `ControlType` has a constructor (HWND) and LRESULT Handle(UINT, WPARAM, LPARAM).
template <typename ControlType>
class ControlRegistry {
 public:
  std::shared_ptr<ControlType> Find(HWND hwnd) const {
    auto it = controls_.find(hwnd);
    return it != controls_.end() ? it->second : nullptr;
  }

  // The window procedure of the class: every message goes to the window's object.
  LRESULT Dispatch(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCCREATE && !controls_.count(hwnd))
      controls_[hwnd] = std::make_shared<ControlType>(hwnd);
    const std::shared_ptr<ControlType> control = Find(hwnd);
    if (control == nullptr) return DefWindowProcW(hwnd, msg, wParam, lParam);
    const LRESULT result = control->Handle(msg, wParam, lParam);
    if (msg == WM_NCDESTROY) controls_.erase(hwnd);
    return result;
  }

 private:
  std::map<HWND, std::shared_ptr<ControlType>> controls_;
};

// The live controls of `ControlType`.
template <typename ControlType>
ControlRegistry<ControlType>& Registry() {
  static auto& controls = *new ControlRegistry<ControlType>;  // never destroyed, as the windows
  return controls;
}

// The window procedure of the class of `ControlType`.
template <typename ControlType>
LRESULT CALLBACK ControlProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return Registry<ControlType>().Dispatch(hwnd, msg, wParam, lParam);
}

}  // namespace user
