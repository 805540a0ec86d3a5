// What the tests of the standard controls share: a parent window that records the
// notifications (WM_COMMAND) and owner-draw requests (WM_DRAWITEM) its controls send.
#pragma once

#include "desktop_fixture.h"

namespace desktop_test {

struct Notification {
  int id;
  WORD code;
  bool operator==(const Notification&) const = default;
};

struct DrawRequest {
  UINT type;
  UINT id;
  UINT itemId;
  UINT action;
  UINT state;
  RECT rect;
  HFONT font;  // selected in the DC the owner draws on
};

class ControlTest : public DesktopTest {
 protected:
  void SetUp() override;

  // A control of a predefined class, a child of the test's parent window.
  HWND Make(LPCWSTR cls, LPCWSTR text, DWORD style, RECT r, int id);
  // The notifications of one control, in order.
  std::vector<WORD> CodesOf(int id) const;
  // Clicks the middle of a window (screen coordinates), then runs the messages.
  static void ClickOn(HWND hwnd);

  HWND parent_ = nullptr;
  std::vector<Notification> notifications_;
  std::vector<DrawRequest> draws_;
};

// How many screen pixels inside `screen` have a colour near `ink`: text drawn in that
// colour leaves some, a plain background none.
int InkPixels(const RECT& screen, COLORREF ink);

std::ostream& operator<<(std::ostream& out, const Notification& n);

}  // namespace desktop_test
