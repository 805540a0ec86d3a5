// Notifications a parent receives from its controls: reflected back to the control's own
// object when its map handles them, delivered to the parent's map otherwise.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_windows.h"

namespace reflection_test {

// The id of the edit control SetUp creates; both maps key their entries on it.
constexpr int kControlId = 7001;
constexpr UINT kCustomCode = static_cast<UINT>(-12);

std::vector<std::string> gLog;

// The parent's own handlers, which run only when the control's object does not take a
// notification; OnParentNotify reports 1 as its result.
class CHost : public CWnd {
 protected:
  afx_msg void OnParentChange() { gLog.push_back("parent change"); }
  afx_msg void OnParentNotify(NMHDR*, LRESULT* result) {
    gLog.push_back("parent notify");
    *result = 1;
  }

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CHost, CWnd)
ON_EN_CHANGE(kControlId, OnParentChange)
ON_NOTIFY(kCustomCode, kControlId, OnParentNotify)
END_MESSAGE_MAP()

class CSelfHandling : public CWnd {
 public:
  // Returned unchanged from CtlColor; the test only compares it with what the parent's
  // WM_CTLCOLORSTATIC returns and never draws with it.
  HBRUSH brush = reinterpret_cast<HBRUSH>(0x1234);
  BOOL letParentSee = FALSE;

 protected:
  // As an ON_CONTROL_REFLECT_EX handler, TRUE keeps the notification from the parent, while FALSE
  // lets the parent's map handle it after this one.
  afx_msg BOOL OnChange() {
    gLog.push_back("control change");
    return !letParentSee;
  }
  afx_msg void OnCustom(NMHDR* header, LRESULT* result) {
    gLog.push_back("control notify " + std::to_string(header->idFrom));
    *result = 99;
  }
  // kind is the CTLCOLOR_ category of the message the parent received, here CTLCOLOR_STATIC.
  afx_msg HBRUSH CtlColor(CDC*, UINT kind) {
    gLog.push_back("control colour " + std::to_string(kind));
    return brush;
  }

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSelfHandling, CWnd)
ON_CONTROL_REFLECT_EX(EN_CHANGE, OnChange)
ON_NOTIFY_REFLECT(kCustomCode, OnCustom)
ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

class COwnerDrawn : public CButton {
 public:
  std::vector<UINT> drawnIds;
  // Records the id from each DRAWITEMSTRUCT it is given, instead of drawing anything.
  void DrawItem(LPDRAWITEMSTRUCT item) override { drawnIds.push_back(item->CtlID); }
};

}  // namespace reflection_test

namespace {

using namespace reflection_test;

class Reflection : public ::testing::Test {
 protected:
  void SetUp() override {
    gLog.clear();
    ASSERT_TRUE(host_.CreateEx(0, AfxRegisterWndClass(0), u"host", WS_OVERLAPPEDWINDOW, 0, 0, 300,
                               200, nullptr, nullptr));
    // The edit sends EN_CHANGE to the host when its text is set, which is how each test raises the
    // command notification.
    control_ = afx_test::CreateTestEdit(host_.m_hWnd, kControlId);
    ASSERT_NE(control_, nullptr);
  }

  // Sends the host a WM_NOTIFY from the control with the given code and returns whatever result
  // the handling map set.
  LRESULT Notify(UINT code) {
    NMHDR header{control_, kControlId, code};
    return host_.SendMessage(WM_NOTIFY, kControlId, reinterpret_cast<LPARAM>(&header));
  }

  CHost host_;
  HWND control_ = nullptr;
};

// With no object on the control, both notifications reach the parent's map and the notify result
// is the parent's 1.
TEST_F(Reflection, WithoutAControlObjectTheParentHandles) {
  SetWindowTextW(control_, u"x");
  EXPECT_EQ(Notify(kCustomCode), 1);
  EXPECT_EQ(gLog, (std::vector<std::string>{"parent change", "parent notify"}));
}

// Once subclassed, the control's object takes both notifications; the parent logs nothing and the
// result is 99.
TEST_F(Reflection, TheControlsObjectTakesItsOwnNotifications) {
  CSelfHandling self;
  ASSERT_TRUE(self.SubclassWindow(control_));
  SetWindowTextW(control_, u"x");
  EXPECT_EQ(Notify(kCustomCode), 99);
  EXPECT_EQ(gLog, (std::vector<std::string>{"control change", "control notify 7001"}));
}

TEST_F(Reflection, AnExHandlerThatDeclinesLetsTheParentSeeIt) {
  CSelfHandling self;
  self.letParentSee = TRUE;
  ASSERT_TRUE(self.SubclassWindow(control_));
  SetWindowTextW(control_, u"x");
  EXPECT_EQ(gLog, (std::vector<std::string>{"control change", "parent change"}));
}

// The colour request sent to the host is answered by the control's reflected handler, and its
// brush is what the host returns.
TEST_F(Reflection, ControlColourComesFromTheControl) {
  CSelfHandling self;
  ASSERT_TRUE(self.SubclassWindow(control_));
  HDC dc = GetDC(control_);
  const LRESULT brush = host_.SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                          reinterpret_cast<LPARAM>(control_));
  ReleaseDC(control_, dc);
  EXPECT_EQ(brush, reinterpret_cast<LRESULT>(self.brush));
  EXPECT_EQ(gLog, (std::vector<std::string>{"control colour " + std::to_string(CTLCOLOR_STATIC)}));
}

TEST_F(Reflection, OwnerDrawReachesTheButtonsDrawItem) {
  // A plain test-edit window is subclassed as a CButton; WM_DRAWITEM sent to its parent must reach
  // DrawItem by reflection.
  HWND button = afx_test::CreateChild(host_.m_hWnd, afx_test::TestEditClass(), 8001);
  COwnerDrawn drawn;
  ASSERT_TRUE(drawn.SubclassWindow(button));
  DRAWITEMSTRUCT item{};
  item.CtlType = ODT_BUTTON;
  item.CtlID = 8001;
  item.hwndItem = button;
  host_.SendMessage(WM_DRAWITEM, 8001, reinterpret_cast<LPARAM>(&item));
  EXPECT_EQ(drawn.drawnIds, (std::vector<UINT>{8001}));
}

}  // namespace
