// The message boxes shown while a test runs, in the order they were shown. Each is answered
// with its first button.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct ShownBox {
  HWND owner = nullptr;
  std::u16string text;
  std::u16string caption;
  UINT type = 0;
};

std::vector<ShownBox> ShownBoxes();
void ClearShownBoxes();
