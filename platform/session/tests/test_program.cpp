// A program with its own message loop, for the preloaded session: it shows the test window,
// runs until the window is closed, then prints the label's text.
#include <cstdio>
#include <string>

#include "test_window.h"

int main() {
  HWND window = session_test::MakeTestWindow(true);
  std::u16string last;
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
    if (IsWindow(window)) last = session_test::ResultText(window);
  }
  std::string ascii(last.begin(), last.end());
  std::printf("result: %s\n", ascii.c_str());
  return 0;
}
