/*
 * Gives the control tests a visible top-level parent window and records the messages it receives
 * from its children. SetUp installs a handler that, for the parent alone, stores each control's
 * WM_COMMAND as an id and code in notifications_, and each WM_DRAWITEM, with the font in its DC,
 * in draws_. The handler is installed before the parent exists and compares against parent_ at
 * call time, so messages seen while the parent is being created are passed over. Make creates
 * children of that parent, and CodesOf, ClickOn and InkPixels read back or drive what the tests
 * check.
 */
#include "control_fixture.h"

#include <gdi/surface.h>

#include <cstdlib>
#include <ostream>

namespace desktop_test {

void ControlTest::SetUp() {
  DesktopTest::SetUp();
  RegisterTestClass();
  notifications_.clear();
  draws_.clear();
  SetHandler([this](HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
    if (hwnd != parent_) return std::nullopt;
    // A nonzero lParam is a control's window handle; this separates control notifications from
    // menu or accelerator commands.
    if (msg == WM_COMMAND && lParam != 0) {
      notifications_.push_back({LOWORD(wParam), HIWORD(wParam)});
      return 0;
    }
    if (msg == WM_DRAWITEM) {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      draws_.push_back({item->CtlType, item->CtlID, item->itemID, item->itemAction, item->itemState,
                        item->rcItem, static_cast<HFONT>(GetCurrentObject(item->hDC, OBJ_FONT))});
      // Nothing is drawn: the request is only recorded, together with the font the control
      // selected into the DC.
      return TRUE;
    }
    return std::nullopt;
  });
  parent_ = MakeTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 600, 500});
}

HWND ControlTest::Make(LPCWSTR cls, LPCWSTR text, DWORD style, RECT r, int id) {
  // WS_CHILD and WS_VISIBLE are always added, and the control id is passed in the menu-handle
  // slot, as child windows require.
  return CreateWindowExW(0, cls, text, style | WS_CHILD | WS_VISIBLE, r.left, r.top,
                         r.right - r.left, r.bottom - r.top, parent_,
                         reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
}

std::vector<WORD> ControlTest::CodesOf(int id) const {
  std::vector<WORD> codes;
  for (const Notification& n : notifications_) {
    if (n.id == id) codes.push_back(n.code);
  }
  return codes;
}

void ControlTest::ClickOn(HWND hwnd) {
  RECT r;
  GetWindowRect(hwnd, &r);
  desktop::InjectClick(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  desktop::PumpMessages();
}

int InkPixels(const RECT& screen, COLORREF ink) {
  int count = 0;
  for (int y = screen.top; y < screen.bottom; ++y) {
    for (int x = screen.left; x < screen.right; ++x) {
      const COLORREF c = gdi::GetSurfacePixel(POINT{x, y});
      // A pixel counts when each of its red, green and blue channels is within 63 of the ink's.
      if (std::abs(GetRValue(c) - GetRValue(ink)) < 64 &&
          std::abs(GetGValue(c) - GetGValue(ink)) < 64 &&
          std::abs(GetBValue(c) - GetBValue(ink)) < 64) {
        ++count;
      }
    }
  }
  return count;
}

std::ostream& operator<<(std::ostream& out, const Notification& n) {
  // Prints a notification as {id, code}, so failed comparisons show readable values.
  return out << "{" << n.id << ", " << n.code << "}";
}

}  // namespace desktop_test
