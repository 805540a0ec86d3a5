// The HTML view: the browser control inside it, navigation recorded with the view's host
// flags, the context-menu hook, and the view following its window.
#include <afxhtml.h>
#include <desktop/input.h>
#include <desktop/reset.h>
#include <gtest/gtest.h>
#include <shell/records.h>
#include <shell/web_browser.h>

#include "test_windows.h"

namespace htmlview_test {

// Counts CHelpBrowser destructions; SetUp zeroes it, and the last test expects exactly one after
// only the host window was destroyed, so the view object goes away with its window rather than
// through a delete in the test.
int gDeleted = 0;

// A help page's view: its own host flags, and no context menu.
class CHelpBrowser : public CHtmlView {
 public:
  // Handed to the browser through OnGetHostInfo; the navigation test expects the shell's record to
  // carry this same value, while a plain CHtmlView records 0.
  DWORD m_dwHostFlags = 0x4400D;
  // Counts calls to OnShowContextMenu, one per right click that reaches this view.
  int menus = 0;
  ~CHelpBrowser() override { ++gDeleted; }

  // Sets only dwFlags of the structure the framework passes in and leaves its other fields as they
  // came.
  HRESULT OnGetHostInfo(DOCHOSTUIINFO* info) override {
    info->dwFlags = m_dwHostFlags;
    return S_OK;
  }
  // Returning S_OK claims the menu, so the control shows none of its own and
  // shell::BrowserContextMenus stays empty.
  HRESULT OnShowContextMenu(DWORD, LPPOINT, LPUNKNOWN, LPDISPATCH) override {
    ++menus;
    return S_OK;
  }
};

class HtmlViewTest : public ::testing::Test {
 protected:
  // Records are reset so each test sees only its own navigations and menus. The host is a visible
  // popup at (100,100) sized 480x170, so the right click at screen (200,150) in the menu tests
  // lands inside the view.
  void SetUp() override {
    desktop::ResetDesktop();
    shell::ResetShellRecords();
    gDeleted = 0;
    ASSERT_TRUE(host_.CreateEx(0, AfxRegisterWndClass(0), u"page", WS_POPUP | WS_VISIBLE, 100, 100,
                               480, 170, nullptr, nullptr));
  }
  void TearDown() override {
    host_.DestroyWindow();
    desktop::ResetDesktop();
  }
  // The view is created at (-4,-2)-(460,146) in the host's client area, a 464x148 window that
  // starts past the host's top-left corner. On success the fixture never deletes it; it is
  // expected to go with its window.
  template <typename View>
  View* Make() {
    auto* view = new View;
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(-4, -2, 460, 146), &host_, 0))
      return nullptr;
    return view;
  }
  // get_HWND writes the control's window handle as a LONG_PTR, which is cast back to HWND; if the
  // call writes nothing the result stays null.
  static HWND BrowserOf(CHtmlView* view) {
    LONG_PTR hwnd = 0;
    view->m_pBrowserApp->get_HWND(&hwnd);
    return reinterpret_cast<HWND>(hwnd);
  }

  CWnd host_;
};

}  // namespace htmlview_test

namespace {

using namespace htmlview_test;

TEST_F(HtmlViewTest, TheBrowserFillsTheView) {
  CHelpBrowser* view = Make<CHelpBrowser>();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->m_pBrowserApp, nullptr);
  HWND browser = BrowserOf(view);
  // The control's window is a direct child of the view, not of the host.
  EXPECT_EQ(::GetParent(browser), view->m_hWnd);
  CRect client, inner;
  view->GetClientRect(&client);
  ::GetClientRect(browser, &inner);
  EXPECT_EQ(inner.Size(), client.Size());
  // After the view is resized to 200x100, the control's client area must follow to exactly
  // 200x100.
  view->MoveWindow(0, 0, 200, 100);
  ::GetClientRect(browser, &inner);
  EXPECT_EQ(inner.Size(), CSize(200, 100));
}

TEST_F(HtmlViewTest, NavigationIsRecordedWithTheViewsHostFlags) {
  CHelpBrowser* view = Make<CHelpBrowser>();
  ASSERT_NE(view, nullptr);
  view->Navigate(u"http://www.example.com/update/qr.html");
  ASSERT_EQ(shell::Navigations().size(), 1u);
  EXPECT_EQ(shell::Navigations()[0].url, u"http://www.example.com/update/qr.html");
  EXPECT_EQ(shell::Navigations()[0].hostFlags, 0x4400Du);
  EXPECT_EQ(view->GetLocationURL(), u"http://www.example.com/update/qr.html");
  // Navigate2 adds a second history entry, so GoBack must return to the first address.
  view->Navigate2(u"http://www.example.com/other.html");
  view->GoBack();
  EXPECT_EQ(view->GetLocationURL(), u"http://www.example.com/update/qr.html");
}

TEST_F(HtmlViewTest, TheViewDecidesAboutTheContextMenu) {
  CHelpBrowser* help = Make<CHelpBrowser>();
  ASSERT_NE(help, nullptr);
  help->Navigate(u"http://www.example.com/update/qr.html");
  desktop::InjectClick(POINT{200, 150}, desktop::MouseButton::Right);
  desktop::PumpMessages();
  EXPECT_EQ(help->menus, 1);
  EXPECT_TRUE(shell::BrowserContextMenus().empty());  // the page's menu does not appear
}

TEST_F(HtmlViewTest, ThePlainViewGivesNoFlagsAndLeavesTheMenuToTheControl) {
  CHtmlView* view = Make<CHtmlView>();
  ASSERT_NE(view, nullptr);
  view->Navigate(u"about:blank");
  ASSERT_EQ(shell::Navigations().size(), 1u);
  EXPECT_EQ(shell::Navigations()[0].hostFlags, 0u);
  desktop::InjectClick(POINT{200, 150}, desktop::MouseButton::Right);
  desktop::PumpMessages();
  EXPECT_EQ(shell::BrowserContextMenus().size(), 1u);
}

// Destroying only the host takes the view and its control window with it; the view object must be
// deleted exactly once, so the test does not delete it itself.
TEST_F(HtmlViewTest, TheViewGoesWithItsWindowAndLetsGoOfTheControl) {
  CHelpBrowser* view = Make<CHelpBrowser>();
  ASSERT_NE(view, nullptr);
  HWND browser = BrowserOf(view);
  host_.DestroyWindow();
  EXPECT_FALSE(::IsWindow(browser));
  EXPECT_EQ(gDeleted, 1);
}

}  // namespace
