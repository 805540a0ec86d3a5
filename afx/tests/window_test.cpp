// CWnd on real windows: creation through the framework, message-map dispatch with the
// framework's handler signatures, default processing, binding and unbinding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_windows.h"

namespace window_test {

class CRecorder : public CWnd {
 public:
  // One entry for each handled message, in arrival order.
  std::vector<std::string> log;
  // Makes OnCreate return -1, which makes creation fail.
  bool failCreate = false;
  // PostNcDestroy is overridden only to count, so the object, which lives on the stack, is never
  // deleted by the framework.
  int postNcDestroyCalls = 0;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT cs) {
    log.push_back("create " + std::to_string(cs->cx) + "x" + std::to_string(cs->cy));
    // The log entry is written first, so a failed creation still records the create message.
    if (failCreate) return -1;
    return CWnd::OnCreate(cs);
  }
  afx_msg void OnSize(UINT type, int cx, int cy) {
    log.push_back("size " + std::to_string(type) + " " + std::to_string(cx) + "," +
                  std::to_string(cy));
  }
  afx_msg void OnLButtonDown(UINT flags, CPoint point) {
    log.push_back("down " + std::to_string(flags) + " " + std::to_string(point.x) + "," +
                  std::to_string(point.y));
  }
  afx_msg void OnKeyDown(UINT ch, UINT repeat, UINT flags) {
    log.push_back("key " + std::to_string(ch) + " " + std::to_string(repeat) + " " +
                  std::to_string(flags));
  }
  afx_msg BOOL OnEraseBkgnd(CDC* dc) {
    log.push_back(dc != nullptr ? "erase with dc" : "erase without dc");
    return TRUE;
  }
  afx_msg void OnSetFocus(CWnd* old) {
    log.push_back(old == nullptr ? "focus from nothing" : "focus");
  }
  // Returns the sum of both parameters, so a caller can see that its own values reached the
  // handler: 5 and 6 give 11.
  afx_msg LRESULT OnPrivate(WPARAM w, LPARAM l) { return static_cast<LRESULT>(w + l); }
  afx_msg void OnDestroy() {
    log.push_back("destroy");
    // The entry is logged before the base class runs, so "destroy" is the last entry once the
    // window is gone.
    CWnd::OnDestroy();
  }
  void PostNcDestroy() override { ++postNcDestroyCalls; }

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRecorder, CWnd)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
ON_WM_KEYDOWN()
ON_WM_ERASEBKGND()
ON_WM_SETFOCUS()
ON_WM_DESTROY()
ON_MESSAGE(WM_USER + 1, OnPrivate)
END_MESSAGE_MAP()

}  // namespace window_test

namespace {

using window_test::CRecorder;

// The window class is registered with no class styles; the window is placed at 10,10.
BOOL CreateTopLevel(CWnd& wnd, int width = 200, int height = 100) {
  return wnd.CreateEx(0, AfxRegisterWndClass(0), u"recorder", WS_OVERLAPPEDWINDOW, 10, 10, width,
                      height, nullptr, nullptr);
}

TEST(Window, CreationBindsTheWindowBeforeItsFirstMessage) {
  CRecorder wnd;
  ASSERT_TRUE(CreateTopLevel(wnd, 200, 100));
  ASSERT_FALSE(wnd.log.empty());
  // The create message already reaches the C++ handler, so the object is bound to its handle
  // before creation completes.
  EXPECT_EQ(wnd.log.front(), "create 200x100");
  EXPECT_EQ(CWnd::FromHandlePermanent(wnd.m_hWnd), &wnd);
  EXPECT_EQ(CWnd::FromHandle(wnd.m_hWnd), &wnd);
}

TEST(Window, HandlersReceiveUnpackedParameters) {
  CRecorder wnd;
  ASSERT_TRUE(CreateTopLevel(wnd));
  wnd.log.clear();
  // SIZE_RESTORED is logged as 0, and the width and height come from the low and high words of
  // lParam.
  wnd.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(30, 40));
  // -5 in the low word comes back as a signed x, not as 65531.
  wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(-5, 7));
  // The repeat count is the low word of lParam and the flags are the high word; VK_TAB is logged
  // as 9.
  wnd.SendMessage(WM_KEYDOWN, VK_TAB, MAKELPARAM(2, 15));
  EXPECT_EQ(wnd.log, (std::vector<std::string>{"size 0 30,40", "down 1 -5,7", "key 9 2 15"}));
  EXPECT_EQ(wnd.SendMessage(WM_USER + 1, 5, 6), 11);
}

TEST(Window, MessagesWithoutHandlerGetDefaultProcessing) {
  CRecorder wnd;
  ASSERT_TRUE(CreateTopLevel(wnd));
  wnd.SetWindowText(u"新标题");
  CString text;
  wnd.GetWindowText(text);
  EXPECT_EQ(text, u"新标题");
  // The length counts UTF-16 units, and each of these three characters is one unit.
  EXPECT_EQ(wnd.GetWindowTextLength(), 3);
}

TEST(Window, FailedCreateLeavesNoWindowAndCallsPostNcDestroy) {
  CRecorder wnd;
  wnd.failCreate = true;
  EXPECT_FALSE(CreateTopLevel(wnd));
  // After a failed creation the handle is reset and PostNcDestroy runs exactly once.
  EXPECT_EQ(wnd.m_hWnd, nullptr);
  EXPECT_EQ(wnd.postNcDestroyCalls, 1);
}

TEST(Window, DestroyingUnbindsAndTheObjectDestroysItsWindow) {
  HWND hwnd = nullptr;
  {
    CRecorder wnd;
    ASSERT_TRUE(CreateTopLevel(wnd));
    hwnd = wnd.m_hWnd;
  }
  // The destructor destroyed the window and removed it from the permanent map.
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), nullptr);

  CRecorder wnd;
  ASSERT_TRUE(CreateTopLevel(wnd));
  hwnd = wnd.m_hWnd;
  EXPECT_TRUE(wnd.DestroyWindow());
  EXPECT_EQ(wnd.m_hWnd, nullptr);
  EXPECT_EQ(wnd.postNcDestroyCalls, 1);
  EXPECT_EQ(wnd.log.back(), "destroy");
}

TEST(Window, TemporaryWrappersForWindowsNobodyOwns) {
  HWND plain = CreateWindowExW(0, AfxRegisterWndClass(0), u"plain", WS_OVERLAPPED, 0, 0, 10, 10,
                               nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(plain, nullptr);
  // A handle with no owning object gets a temporary wrapper, and asking again returns that same
  // wrapper until the temporary map is cleared.
  CWnd* wrapper = CWnd::FromHandle(plain);
  ASSERT_NE(wrapper, nullptr);
  EXPECT_EQ(wrapper->m_hWnd, plain);
  EXPECT_EQ(CWnd::FromHandle(plain), wrapper);
  EXPECT_EQ(CWnd::FromHandlePermanent(plain), nullptr);
  EXPECT_EQ(CWnd::FromHandle(nullptr), nullptr);
  CWnd::DeleteTempMap();
  EXPECT_TRUE(IsWindow(plain));  // dropping the wrapper leaves the window alone
  DestroyWindow(plain);
}

TEST(Window, SubclassingRoutesAnExistingWindowAndUnsubclassingRestoresIt) {
  HWND plain = CreateWindowExW(0, AfxRegisterWndClass(0), u"plain", WS_OVERLAPPED, 0, 0, 10, 10,
                               nullptr, nullptr, nullptr, nullptr);
  CRecorder wnd;
  ASSERT_TRUE(wnd.SubclassWindow(plain));
  // A handle already bound to one object cannot be subclassed by a second one.
  EXPECT_FALSE(CRecorder().SubclassWindow(plain));  // one object a window
  EXPECT_EQ(SendMessageW(plain, WM_USER + 1, 1, 2), 3);
  EXPECT_EQ(wnd.UnsubclassWindow(), plain);
  // Once unsubclassed, the private message gets default processing, which returns 0.
  EXPECT_EQ(SendMessageW(plain, WM_USER + 1, 1, 2), 0);
  EXPECT_EQ(wnd.m_hWnd, nullptr);
  DestroyWindow(plain);
}

TEST(Window, ChildCreationAndTreeQueries) {
  CRecorder parent;
  ASSERT_TRUE(CreateTopLevel(parent));
  CRecorder child;
  // Create adds WS_CHILD itself; without a border the 50 by 20 rectangle is all client area.
  ASSERT_TRUE(child.Create(nullptr, u"child", WS_VISIBLE, CRect(5, 5, 55, 25), &parent, 42));
  EXPECT_EQ(child.GetParent(), &parent);
  EXPECT_EQ(child.GetDlgCtrlID(), 42);
  EXPECT_EQ(parent.GetDlgItem(42), &child);
  EXPECT_TRUE(parent.IsChild(&child));
  EXPECT_TRUE(child.GetStyle() & WS_CHILD);
  CRect r;
  child.GetClientRect(&r);
  EXPECT_EQ(r, CRect(0, 0, 50, 20));
  EXPECT_TRUE(child.ModifyStyle(0, WS_TABSTOP));
  // ModifyStyle returns FALSE when the style already holds the bits.
  EXPECT_FALSE(child.ModifyStyle(0, WS_TABSTOP));  // nothing changed
  EXPECT_TRUE(child.GetStyle() & WS_TABSTOP);
}

}  // namespace

namespace {

TEST(Window, CenteringAPopupUsesTheWorkAreaAndAChildItsParent) {
  CWnd popup;
  ASSERT_TRUE(popup.CreateEx(0, AfxRegisterWndClass(0), u"popup", WS_POPUP, 0, 0, 100, 50, nullptr,
                             nullptr));
  // A popup with no owner is centered on the work area of its monitor.
  popup.CenterWindow();
  MONITORINFO info{};
  info.cbSize = sizeof info;
  GetMonitorInfoW(MonitorFromWindow(popup.m_hWnd, MONITOR_DEFAULTTOPRIMARY), &info);
  const CRect work(info.rcWork);
  CRect r;
  popup.GetWindowRect(&r);
  // Half of the 100 by 50 size is taken off the work area's center on each axis.
  EXPECT_EQ(r.left, (work.left + work.right) / 2 - 50);
  EXPECT_EQ(r.top, (work.top + work.bottom) / 2 - 25);
  EXPECT_EQ(r.Size(), CSize(100, 50));

  CWnd child;
  ASSERT_TRUE(child.Create(nullptr, u"child", WS_VISIBLE, CRect(0, 0, 20, 10), &popup, 1));
  // A child is centered in its parent's client area, which is measured in the parent's client
  // coordinates.
  child.CenterWindow();
  child.GetWindowRect(&r);
  popup.ScreenToClient(&r);
  CRect client;
  popup.GetClientRect(&client);
  EXPECT_EQ(r, CRect(client.Width() / 2 - 10, client.Height() / 2 - 5, client.Width() / 2 + 10,
                     client.Height() / 2 + 5));
}

TEST(Window, TheWaitCursorShowsWhileAnyOperationRuns) {
  HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
  HCURSOR wait = LoadCursorW(nullptr, IDC_WAIT);
  SetCursor(arrow);
  CCmdTarget target;
  target.BeginWaitCursor();
  EXPECT_EQ(GetCursor(), wait);
  // Begin and End are counted, and the wait cursor stays until the outermost operation ends.
  target.BeginWaitCursor();
  target.EndWaitCursor();
  EXPECT_EQ(GetCursor(), wait);  // the outer operation still runs
  target.EndWaitCursor();
  EXPECT_EQ(GetCursor(), arrow);
  target.EndWaitCursor();  // an unmatched end changes nothing
  EXPECT_EQ(GetCursor(), arrow);
}

}  // namespace
