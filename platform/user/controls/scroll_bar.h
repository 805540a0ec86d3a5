// The predefined ScrollBar class, as far as dialogs need it: a window that takes its
// place in a template and shows a trough. Its position lives in the window's scroll state.
#pragma once

#include "control.h"

namespace user {

class ScrollBarControl : public Control {
 public:
  explicit ScrollBarControl(HWND hwnd) : Control(hwnd) {}
  LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) override;

 private:
  void Paint(HDC dc) override;
};

}  // namespace user
