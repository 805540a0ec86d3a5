// What the skin's tests share: a fresh machine and desktop per test, GDI+ and the toolkit
// started, the pictures of a fixture module on demand, and pixels read off the screen.
#pragma once

#include <afxwin.h>
#include <desktop/input.h>
#include <desktop/reset.h>
#include <gtest/gtest.h>
#include <machine/scoped_prefix.h>

#include <gdiplus.h>

#include <string>
#include <vector>

namespace skin_test {

class SkinTest : public ::testing::Test {
 protected:
  SkinTest();
  ~SkinTest() override;

  // Takes the skin's pictures from one of the fixture modules ("grid", "damaged", "empty")
  // until the test ends or another module is used.
  void UseResourceModule(const std::string& name);
  // The program's own pictures again.
  void UseOwnResources() { AfxSetResourceHandle(ownResources_); }

  machine::ScopedPrefix prefix_;

 private:
  ULONG_PTR gdiplusToken_ = 0;
  HINSTANCE ownResources_ = nullptr;
  std::vector<HMODULE> modules_;
};

// The screen pixel at client point (x, y) of the window, after painting what waits.
COLORREF ScreenPixel(HWND hwnd, int x, int y);
// Text drawn in white: every channel far above the dark test backgrounds.
inline bool IsLight(COLORREF colour) {
  return GetRValue(colour) > 0xB0 && GetGValue(colour) > 0xB0 && GetBValue(colour) > 0xB0;
}
// The screen point of a client point.
POINT ScreenPoint(HWND hwnd, int x, int y);

// A plain visible black top-level window of the framework, the parent of controls under test;
// it paints under its children, so a repaint of the whole tree starts from black.
class HostWindow : public CWnd {
 public:
  explicit HostWindow(const RECT& rect = {100, 100, 500, 400});
  void RepaintAll() {
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  }
};

}  // namespace skin_test

inline void PrintTo(const CRect& rect, std::ostream* out) {
  *out << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
}
inline void PrintTo(const CPoint& point, std::ostream* out) {
  *out << "(" << point.x << ", " << point.y << ")";
}
