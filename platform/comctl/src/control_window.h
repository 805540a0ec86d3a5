// Binds a control's C++ object to its window: the object is made on WM_NCCREATE, kept in
// the window's extra bytes and deleted on WM_NCDESTROY. Messages before WM_NCCREATE and
// after WM_NCDESTROY get the default processing.
#pragma once

#include <windows.h>

namespace comctl {

// The extra bytes each control class asks for: one pointer to its object.
constexpr int kControlExtraBytes = static_cast<int>(sizeof(LONG_PTR));

template <typename Control>
Control* ControlOf(HWND hwnd) {
  return reinterpret_cast<Control*>(GetWindowLongPtrW(hwnd, 0));
}

// `Control` has a constructor (HWND, const CREATESTRUCTW&) and
// LRESULT Handle(UINT, WPARAM, LPARAM).
template <typename Control>
LRESULT CALLBACK ControlProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    auto* control = new Control(hwnd, *reinterpret_cast<const CREATESTRUCTW*>(lParam));
    SetWindowLongPtrW(hwnd, 0, reinterpret_cast<LONG_PTR>(control));
  }
  Control* control = ControlOf<Control>(hwnd);
  if (control == nullptr) return DefWindowProcW(hwnd, msg, wParam, lParam);
  if (msg == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, 0, 0);
    delete control;
    return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
  return control->Handle(msg, wParam, lParam);
}

}  // namespace comctl
