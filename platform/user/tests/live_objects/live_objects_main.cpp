// A program that ends without cleaning up, as Windows programs routinely do: a window with a
// child control, a window DC never released, a memory DC holding a bitmap, a brush and a font,
// and objects deleted while still selected. The system reclaims all of it; the process must
// still end with its own exit code.
#include <windows.h>

#include <cstdlib>
#include <cstring>

namespace {

LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

void LeaveEverythingBehind() {
  WNDCLASSW wc{};
  wc.lpfnWndProc = Procedure;
  wc.lpszClassName = u"LiveObjects";
  wc.hbrBackground = CreateSolidBrush(RGB(10, 20, 30));
  RegisterClassW(&wc);
  HWND window = CreateWindowExW(0, u"LiveObjects", u"Left open", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                10, 10, 200, 150, nullptr, nullptr, nullptr, nullptr);
  HWND button = CreateWindowExW(0, u"BUTTON", u"OK", WS_CHILD | WS_VISIBLE, 5, 5, 60, 20, window,
                                nullptr, nullptr, nullptr);
  HFONT font = CreateFontW(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, u"");
  SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  UpdateWindow(window);

  HDC windowDc = GetDC(window);  // never released
  SelectObject(windowDc, font);
  HDC memory = CreateCompatibleDC(windowDc);
  HBITMAP bitmap = CreateCompatibleBitmap(windowDc, 32, 32);
  SelectObject(memory, bitmap);
  SelectObject(memory, CreateSolidBrush(RGB(200, 0, 0)));
  SelectObject(memory, CreatePen(PS_SOLID, 2, RGB(0, 0, 200)));
  SaveDC(memory);
  Rectangle(memory, 0, 0, 32, 32);
  DeleteObject(bitmap);  // still selected: goes when the DC does
  CreateCompatibleDC(nullptr);
  CreateRectRgn(0, 0, 5, 5);
}

}  // namespace

// usage: live_objects [return|exit]
int main(int argc, char** argv) {
  LeaveEverythingBehind();
  if (argc > 1 && std::strcmp(argv[1], "exit") == 0) std::exit(3);
  return 7;
}
