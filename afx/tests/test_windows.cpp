#include "test_windows.h"

namespace afx_test {

namespace {

LRESULT CALLBACK TestEditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = DefWindowProcW(hwnd, message, wParam, lParam);
  if (message == WM_SETTEXT) {
    const int id = GetDlgCtrlID(hwnd);
    SendMessageW(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(id, EN_CHANGE), reinterpret_cast<LPARAM>(hwnd));
  }
  return result;
}

}  // namespace

LPCWSTR TestEditClass() {
  static const bool registered = [] {
    WNDCLASSW wc{};
    wc.lpfnWndProc = TestEditProc;
    wc.lpszClassName = u"AfxTestEdit";
    return RegisterClassW(&wc) != 0;
  }();
  return registered ? u"AfxTestEdit" : nullptr;
}

HWND CreateTestEdit(HWND parent, int id, LPCWSTR text) {
  return CreateChild(parent, TestEditClass(), id, 0, text);
}

HWND CreateChild(HWND parent, LPCWSTR className, int id, DWORD style, LPCWSTR text) {
  return CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 50, 20, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
}

std::u16string TextOf(HWND hwnd) {
  CString text;
  CWnd::FromHandle(hwnd)->GetWindowText(text);
  return text.str();
}

}  // namespace afx_test
