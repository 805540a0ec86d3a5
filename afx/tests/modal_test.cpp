// The framework's modal loop: it shows its window when it first goes idle, keeps pumping
// (with pre-translation) and returns the value EndModalLoop gave.
#include <desktop/idle.h>
#include <gtest/gtest.h>

#include "test_windows.h"

namespace modal_test {

// Ends its own modal loop with 7 on the third WM_APP + 1 it receives.
class CModal : public CWnd {
 public:
  int pings = 0;

 protected:
  afx_msg LRESULT OnPing(WPARAM, LPARAM) {
    if (++pings == 3) EndModalLoop(7);
    return 0;
  }

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CModal, CWnd)
ON_MESSAGE(WM_APP + 1, OnPing)
END_MESSAGE_MAP()

}  // namespace modal_test

namespace {

TEST(ModalLoop, ShowsOnIdleAndEndsWithTheGivenValue) {
  modal_test::CModal wnd;
  ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), u"modal", WS_POPUP, 0, 0, 100, 100, nullptr,
                           nullptr));
  bool shownWhenIdle = false;
  // On each idle pass, notes whether the window is already shown and posts another ping; it keeps
  // idling only while posting succeeds.
  desktop::ScopedIdleDriver driver([&] {
    shownWhenIdle = shownWhenIdle || wnd.IsWindowVisible();
    return wnd.PostMessage(WM_APP + 1) != FALSE;
  });
  EXPECT_EQ(wnd.RunModalLoop(MLF_SHOWONIDLE), 7);
  EXPECT_TRUE(shownWhenIdle);
  EXPECT_EQ(wnd.pings, 3);
  // Both modal flags are cleared once the loop returns.
  EXPECT_FALSE(wnd.m_nFlags & (WF_MODALLOOP | WF_CONTINUEMODAL));
}

TEST(ModalLoop, EndedBeforeItStartsReturnsAtOnce) {
  modal_test::CModal wnd;
  ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), u"modal", WS_POPUP, 0, 0, 100, 100, nullptr,
                           nullptr));
  // Three pings are queued before the loop starts; the third ends it with 7, with no idle driver
  // and no show-on-idle flag.
  wnd.PostMessage(WM_APP + 1);
  wnd.PostMessage(WM_APP + 1);
  wnd.PostMessage(WM_APP + 1);
  EXPECT_EQ(wnd.RunModalLoop(0), 7);
}

}  // namespace
