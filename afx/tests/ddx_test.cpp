// Data exchange between members and controls: both directions, the lockout of control
// notifications while a window exchanges its data, and a validation that fails midway.
#include <desktop/responder.h>
#include <gtest/gtest.h>

#include "test_windows.h"

namespace ddx_test {

// The page's control ids.
constexpr int kName = 7001;
constexpr int kCount = 7002;
constexpr int kRatio = 7003;
constexpr int kNote = 7004;
constexpr int kCheck = 7005;
constexpr int kRadio1 = 7006;
constexpr int kRadio2 = 7007;
constexpr int kRadio3 = 7008;

// The exchange runs name, count (0 to 100), ratio (0.1 to 10), note, check and radio in that
// order, and a failing check stops it there, so members listed later keep their old values.
class CPage : public CWnd {
 public:
  CString m_name;
  int m_count = 0;
  double m_ratio = 0;
  CString m_note;
  int m_check = 0;
  int m_radio = -1;
  // Counts the EN_CHANGE notifications from the name edit that reach OnNameChange.
  int changes = 0;

  void DoDataExchange(CDataExchange* dx) override {
    DDX_Text(dx, kName, m_name);
    DDX_Text(dx, kCount, m_count);
    DDV_MinMaxInt(dx, m_count, 0, 100);
    DDX_Text(dx, kRatio, m_ratio);
    DDV_MinMaxDouble(dx, m_ratio, 0.1, 10.0);
    DDX_Text(dx, kNote, m_note);
    DDX_Check(dx, kCheck, m_check);
    DDX_Radio(dx, kRadio1, m_radio);
  }

 protected:
  afx_msg void OnNameChange() { ++changes; }

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPage, CWnd)
ON_EN_CHANGE(kName, OnNameChange)
END_MESSAGE_MAP()

}  // namespace ddx_test

namespace {

using namespace ddx_test;

class DataExchange : public ::testing::Test {
 protected:
  // Four edits, a check box and three radio buttons; the static with WS_GROUP after kRadio3 ends
  // the radio group, so DDX_Radio counts only three buttons.
  void SetUp() override {
    desktop::ClearMessageBoxes();
    ASSERT_TRUE(page_.CreateEx(0, AfxRegisterWndClass(0), u"page", WS_OVERLAPPEDWINDOW, 0, 0, 300,
                               200, nullptr, nullptr));
    for (int id : {kName, kCount, kRatio, kNote}) afx_test::CreateTestEdit(page_.m_hWnd, id);
    afx_test::CreateChild(page_.m_hWnd, u"Button", kCheck, BS_AUTOCHECKBOX);
    afx_test::CreateChild(page_.m_hWnd, u"Button", kRadio1, BS_AUTORADIOBUTTON | WS_GROUP);
    afx_test::CreateChild(page_.m_hWnd, u"Button", kRadio2, BS_AUTORADIOBUTTON);
    afx_test::CreateChild(page_.m_hWnd, u"Button", kRadio3, BS_AUTORADIOBUTTON);
    afx_test::CreateChild(page_.m_hWnd, u"Static", 7100, WS_GROUP);
  }

  HWND Item(int id) { return GetDlgItem(page_.m_hWnd, id); }
  // Sets the text directly, which makes the edit send EN_CHANGE as typing would.
  void Type(int id, const char16_t* text) { SetWindowTextW(Item(id), text); }

  CPage page_;
};

TEST_F(DataExchange, WritingMembersIntoControlsRunsNoChangeHandler) {
  page_.m_name = u"测试";
  page_.m_count = 42;
  page_.m_ratio = 0.1;
  page_.m_note = u"a;b";
  page_.m_check = 1;
  page_.m_radio = 1;
  // The name edit's text changes here, yet changes must stay 0: notifications raised during the
  // exchange do not reach the handler.
  ASSERT_TRUE(page_.UpdateData(FALSE));
  EXPECT_EQ(afx_test::TextOf(Item(kName)), u"测试");
  EXPECT_EQ(afx_test::TextOf(Item(kCount)), u"42");
  EXPECT_EQ(afx_test::TextOf(Item(kRatio)), u"0.1");
  EXPECT_EQ(afx_test::TextOf(Item(kNote)), u"a;b");
  EXPECT_EQ(SendMessageW(Item(kCheck), BM_GETCHECK, 0, 0), BST_CHECKED);
  // m_radio 1 checks only the second button of the group.
  EXPECT_EQ(SendMessageW(Item(kRadio2), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageW(Item(kRadio1), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(page_.changes, 0);

  // Outside the exchange the same notification reaches the handler.
  Type(kName, u"typed");
  EXPECT_EQ(page_.changes, 1);
}

TEST_F(DataExchange, ReadingControlsIntoMembers) {
  Type(kName, u"Li");
  // Blanks around the integer are accepted, giving 17.
  Type(kCount, u"  17 ");
  Type(kRatio, u"2.5");
  Type(kNote, u"");
  // The check box was never touched, so it reads 0; with kRadio3 checked the radio index reads 2.
  SendMessageW(Item(kRadio3), BM_SETCHECK, BST_CHECKED, 0);
  ASSERT_TRUE(page_.UpdateData(TRUE));
  EXPECT_EQ(page_.m_name, u"Li");
  EXPECT_EQ(page_.m_count, 17);
  EXPECT_DOUBLE_EQ(page_.m_ratio, 2.5);
  EXPECT_TRUE(page_.m_note.IsEmpty());
  EXPECT_EQ(page_.m_check, 0);
  EXPECT_EQ(page_.m_radio, 2);
  EXPECT_TRUE(desktop::MessageBoxes().empty());
}

TEST_F(DataExchange, RealsAreWrittenWithFifteenSignificantDigits) {
  page_.m_ratio = 1.0 / 3.0;
  ASSERT_TRUE(page_.UpdateData(FALSE));
  EXPECT_EQ(afx_test::TextOf(Item(kRatio)), u"0.333333333333333");
}

TEST_F(DataExchange, AFailedValidationStopsTheExchangeThere) {
  page_.m_note = u"old note";
  Type(kName, u"new name");
  Type(kCount, u"5");
  Type(kRatio, u"20");
  Type(kNote, u"new note");
  EXPECT_FALSE(page_.UpdateData(TRUE));
  EXPECT_EQ(page_.m_name, u"new name");  // before the failure: new values
  EXPECT_EQ(page_.m_count, 5);
  EXPECT_DOUBLE_EQ(page_.m_ratio, 20.0);  // the failing member keeps what was read
  EXPECT_EQ(page_.m_note, u"old note");   // after it: old values
  ASSERT_EQ(desktop::MessageBoxes().size(), 1u);
  const desktop::MessageBoxRecord& box = desktop::MessageBoxes()[0];
  // The bounds appear in the message, with 10.0 written as "10".
  EXPECT_EQ(box.text, u"Please enter a number between 0.1 and 10.");
  EXPECT_EQ(box.caption, std::u16string(AfxGetAppName()));
  EXPECT_EQ(box.style & MB_ICONMASK, static_cast<UINT>(MB_ICONEXCLAMATION));
  EXPECT_EQ(GetFocus(), Item(kRatio));  // the user is taken to the field
}

TEST_F(DataExchange, TextThatIsNoNumberFails) {
  const struct {
    int id;
    const char16_t* text;
    const char16_t* message;
  } cases[] = {
      {kCount, u"12abc", u"Please enter an integer."},
      {kCount, u"", u"Please enter an integer."},
      {kCount, u"99999999999", u"Please enter an integer."},
      {kCount, u"101", u"Please enter an integer between 0 and 100."},
      {kCount, u"-1", u"Please enter an integer between 0 and 100."},
      {kRatio, u"10.01", u"Please enter a number between 0.1 and 10."},
      {kRatio, u"1,5", u"Please enter a number."},
      {kRatio, u"nan", u"Please enter a number."},
  };
  // Count and ratio are reset to a valid 1 before each case, so only the field under test can fail
  // and exactly one box appears; empty, overflowing or trailing-letter text gets the plain integer
  // message, while a well-formed value out of range gets the range message.
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(i);
    desktop::ClearMessageBoxes();
    Type(kCount, u"1");
    Type(kRatio, u"1");
    Type(c.id, c.text);
    EXPECT_FALSE(page_.UpdateData(TRUE));
    ASSERT_EQ(desktop::MessageBoxes().size(), 1u);
    EXPECT_EQ(desktop::MessageBoxes()[0].text, std::u16string(c.message));
  }
}

TEST_F(DataExchange, BothEndsOfARangeAreAccepted) {
  const struct {
    const char16_t* count;
    int expected;
  } cases[] = {{u"0", 0}, {u"100", 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    desktop::ClearMessageBoxes();
    Type(kCount, c.count);
    // The ratio is set to the matching end of its own range, 0.1 or 10, so both ends of both
    // ranges are accepted.
    Type(kRatio, c.expected == 0 ? u"0.1" : u"10");
    EXPECT_TRUE(page_.UpdateData(TRUE));
    EXPECT_EQ(page_.m_count, c.expected);
    EXPECT_TRUE(desktop::MessageBoxes().empty());
  }
}

TEST_F(DataExchange, ControlBindsOnceAndAMissingControlIsAFault) {
  // Replaces the page's exchange with a single DDX_Control binding bound to kNote, or to missingId
  // when that is set.
  struct CBound : public CPage {
    CWnd bound;
    int missingId = 0;
    void DoDataExchange(CDataExchange* dx) override {
      DDX_Control(dx, missingId ? missingId : kNote, bound);
    }
  };
  CBound withControl;
  ASSERT_TRUE(withControl.CreateEx(0, AfxRegisterWndClass(0), u"bound", WS_OVERLAPPED, 0, 0, 10, 10,
                                   nullptr, nullptr));
  HWND note = afx_test::CreateTestEdit(withControl.m_hWnd, kNote);
  // The first exchange attaches bound to the edit's window; the second finds it already attached
  // and succeeds.
  EXPECT_TRUE(withControl.UpdateData(FALSE));
  EXPECT_EQ(withControl.bound.m_hWnd, note);
  EXPECT_TRUE(withControl.UpdateData(TRUE));  // already bound: nothing to do
  CBound withoutControl;
  withoutControl.missingId = 9999;
  ASSERT_TRUE(withoutControl.CreateEx(0, AfxRegisterWndClass(0), u"unbound", WS_OVERLAPPED, 0, 0,
                                      10, 10, nullptr, nullptr));
  bool raised = false;
  try {
    // No child has id 9999, so DDX_Control throws a CNotSupportedException pointer, which is
    // caught and released with Delete().
    withoutControl.UpdateData(FALSE);
  } catch (CNotSupportedException* e) {
    raised = true;
    e->Delete();
  }
  EXPECT_TRUE(raised);
}

}  // namespace
