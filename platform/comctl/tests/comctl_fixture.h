// What the common-control tests share: a fresh desktop with the control classes, a parent
// window that records the notifications and commands its controls send (and may answer
// them), and small helpers for points and pixels.
#pragma once

#include <commctrl.h>
#include <desktop/input.h>
#include <desktop/reset.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace comctl_test {

// One notification or command as the parent received it.
struct Note {
  UINT message = 0;  // WM_NOTIFY, WM_COMMAND, WM_VSCROLL or WM_HSCROLL
  HWND from = nullptr;
  UINT code = 0;  // notification code, command code or scroll code
  int item = -1;
  int subItem = -1;
  UINT newState = 0;
  UINT oldState = 0;
  POINT point{};
  UINT keyFlags = 0;
  DWORD stage = 0;  // NM_CUSTOMDRAW
  std::u16string text;
  bool textNull = false;
  int pos = 0;  // UDN_DELTAPOS, scroll position
  int delta = 0;
};

// Lets a test answer a message of the parent before it is recorded.
using Answer = std::function<std::optional<LRESULT>(UINT msg, WPARAM wParam, LPARAM lParam)>;

class ComctlTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A child control of the parent, at `rect` in the parent's client area.
  HWND MakeControl(LPCWSTR className, DWORD style, RECT rect, int id, LPCWSTR text = u"");
  // The notes with code `code` (WM_NOTIFY) in order.
  std::vector<Note> NotesOf(UINT code) const;
  // The codes of all recorded WM_NOTIFY messages, without custom drawing.
  std::vector<UINT> Codes() const;

  HWND parent_ = nullptr;
  // What the parent recorded, and the test's answers to its messages.
  std::vector<Note>& notes_;
  Answer& answer_;

 public:
  ComctlTest();
};

// A point of `hwnd`'s client area in screen coordinates.
POINT ScreenPoint(HWND hwnd, POINT client);
// The centre of `rect`, a rectangle of `hwnd`'s client area, in screen coordinates.
POINT ScreenCentre(HWND hwnd, const RECT& rect);
// Paints what waits to be painted and reads the screen pixel at `client` of `hwnd`.
COLORREF PixelAt(HWND hwnd, POINT client);

}  // namespace comctl_test
