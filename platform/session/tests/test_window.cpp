/*
 * Builds the test window and its controls in one window class whose procedure serves every window
 * of that class, including the modal and "Later" popups. Button clicks arrive as WM_COMMAND,
 * OnCommand dispatches them by control id, and each action reports its outcome through the label
 * that ResultText reads. MakeTestWindow must run before any other use, since it registers the
 * class and sets g_quitOnClose, which is shared by all windows of the class.
 */
#include "test_window.h"

#include <string>

namespace session_test {
namespace {

// Fires once: the WM_TIMER handler kills it by the id that arrives in wParam.
constexpr UINT_PTR kLaterTimer = 7;
// Only the ownerless window's destruction reads this, so popups never end the loop.
bool g_quitOnClose = false;

// `r` is left, top, right, bottom in the parent's client area; for example {10, 50, 90, 80} gives
// an 80 by 30 control at (10, 50). The id travels in the HMENU argument.
HWND Child(HWND parent, const char16_t* cls, const char16_t* text, DWORD style, int id, RECT r) {
  return CreateWindowExW(0, cls, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top,
                         r.right - r.left, r.bottom - r.top, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
}

void SetResult(HWND window, const std::u16string& text) {
  SetDlgItemTextW(window, kResult, text.c_str());
}

// A window of its own loop: the caller waits in it until the window is gone.
void RunModal(HWND owner) {
  // Same class, so its OK click reaches OnCommand, where having an owner makes IDOK destroy it.
  HWND second = CreateWindowExW(0, kClass, kModalCaption, WS_POPUP | WS_CAPTION | WS_VISIBLE, 300,
                                300, 200, 120, owner, nullptr, nullptr, nullptr);
  Child(second, u"BUTTON", u"OK", BS_PUSHBUTTON, IDOK, {20, 20, 100, 50});
  // Disabling the owner keeps its buttons from starting more actions while this nested loop runs.
  EnableWindow(owner, FALSE);
  MSG msg;
  // IsWindow is checked first, so the loop stops as soon as OK destroys the popup, before waiting
  // for another message.
  while (IsWindow(second) && GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  EnableWindow(owner, TRUE);
  SetResult(owner, u"modal done");
}

void OnCommand(HWND hwnd, int id) {
  // The main window has no owner, so IDOK there matches no branch and does nothing.
  if (id == IDOK && GetWindow(hwnd, GW_OWNER) != nullptr) {
    DestroyWindow(hwnd);
  } else if (id == kCopy) {
    // 256 units include the terminator, so longer edit text is cut to 255 characters.
    char16_t text[256] = {};
    GetDlgItemTextW(hwnd, kEdit, text, 256);
    SetResult(hwnd, text);
  } else if (id == kAsk) {
    const int answer = MessageBoxW(hwnd, u"Keep the text?", u"Question", MB_YESNO);
    SetResult(hwnd, answer == IDYES ? u"yes" : u"no");
  } else if (id == kModal) {
    RunModal(hwnd);
  } else if (id == kLater) {
    // Calling SetTimer again with the same id replaces the timer, so repeated clicks restart the
    // one-second wait.
    SetTimer(hwnd, kLaterTimer, 1000, nullptr);
  }
}

LRESULT CALLBACK Procedure(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_COMMAND:
      // Only clicks count; other notifications, such as the edit's, are dropped.
      if (HIWORD(wParam) == BN_CLICKED) OnCommand(hwnd, LOWORD(wParam));
      return 0;
    case WM_TIMER:
      KillTimer(hwnd, wParam);
      // Owned by `hwnd`, so destroying it does not post a quit.
      CreateWindowExW(0, kClass, kLaterCaption, WS_POPUP | WS_VISIBLE, 50, 50, 100, 100, hwnd,
                      nullptr, nullptr, nullptr);
      return 0;
    case WM_DESTROY:
      if (g_quitOnClose && GetWindow(hwnd, GW_OWNER) == nullptr) PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
}

}  // namespace

HWND MakeTestWindow(bool quitOnClose) {
  g_quitOnClose = quitOnClose;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = Procedure;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  wc.lpszClassName = kClass;
  // A second call fails because the class already exists; the result is ignored, so the window is
  // still created.
  RegisterClassExW(&wc);
  HWND window = CreateWindowExW(0, kClass, kCaption, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100,
                                420, 260, nullptr, nullptr, nullptr, nullptr);
  Child(window, u"EDIT", u"", WS_BORDER | ES_AUTOHSCROLL, kEdit, {10, 10, 300, 34});
  Child(window, u"BUTTON", u"Copy", BS_PUSHBUTTON, kCopy, {10, 50, 90, 80});
  Child(window, u"STATIC", u"", 0, kResult, {110, 50, 400, 80});
  Child(window, u"BUTTON", u"Ask", BS_PUSHBUTTON, kAsk, {10, 90, 90, 120});
  Child(window, u"BUTTON", u"Modal", BS_PUSHBUTTON, kModal, {110, 90, 190, 120});
  Child(window, u"BUTTON", u"Later", BS_PUSHBUTTON, kLater, {200, 90, 280, 120});
  SetActiveWindow(window);
  return window;
}

std::u16string ResultText(HWND window) {
  char16_t text[256] = {};
  GetDlgItemTextW(window, kResult, text, 256);
  return text;
}

}  // namespace session_test
