// A top-level framework window for the common-control tests, shown above every other
// window at a place of its own, so that its pixels can be read from the screen.
#pragma once

#include <afxcmn.h>
#include <desktop/input.h>
#include <gdi/surface.h>

#include <gtest/gtest.h>

namespace cmn_test {

class CommonControls : public ::testing::Test {
 protected:
  void SetUp() override {
    // Another test may have reset the desktop, which forgets every registered class.
    InitCommonControls();
  }

  // Creates `host` as the test's top-level window.
  static void CreateHost(CWnd& host) {
    ASSERT_TRUE(host.CreateEx(
        WS_EX_TOPMOST, AfxRegisterWndClass(CS_DBLCLKS, nullptr, GetSysColorBrush(COLOR_BTNFACE)),
        u"host", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 900, 500, 420, 300, nullptr, nullptr));
  }

  // The screen pixel at `client` of `wnd`, after painting what waits.
  static COLORREF PixelAt(CWnd& wnd, POINT client) {
    wnd.UpdateWindow();
    desktop::PumpMessages();
    wnd.ClientToScreen(&client);
    return gdi::GetSurfacePixel(client);
  }

  // A press and a release of the left button at `client` of `wnd`, sent directly.
  static void Click(CWnd& wnd, POINT client) {
    wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.x, client.y));
    wnd.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(client.x, client.y));
  }
};

}  // namespace cmn_test
