// Data exchange at its edges: check boxes and radio groups both ways, unsigned and real
// numbers as the user may type them, and the field a failed validation hands back.
#include <desktop/responder.h>
#include <gtest/gtest.h>

#include "test_windows.h"

namespace ddx_rules_test {

// The form's control ids.
constexpr int kCheck = 7201;
constexpr int kRadio1 = 7202;
constexpr int kRadio2 = 7203;
constexpr int kRadio3 = 7204;
constexpr int kSize = 7205;
constexpr int kScale = 7206;
constexpr int kOffset = 7207;
constexpr int kName = 7208;
constexpr int kOther1 = 7209;
constexpr int kOther2 = 7210;

// DoDataExchange handles members in the listed order; DDV_MaxChars follows the DDX_Text of m_name,
// and the two DDX_Radio calls each start at the first button of their own group.
class CForm : public CWnd {
 public:
  int m_check = 0;
  // -1 stands for no button of the group checked.
  int m_radio = -1;
  UINT m_size = 0;
  double m_scale = 1;
  int m_offset = 0;
  CString m_name;
  int m_other = -1;

  void DoDataExchange(CDataExchange* dx) override {
    DDX_Check(dx, kCheck, m_check);
    DDX_Radio(dx, kRadio1, m_radio);
    DDX_Text(dx, kSize, m_size);
    DDX_Text(dx, kScale, m_scale);
    DDX_Text(dx, kOffset, m_offset);
    DDX_Text(dx, kName, m_name);
    DDV_MaxChars(dx, m_name, 8);
    DDX_Radio(dx, kOther1, m_other);
  }
};

}  // namespace ddx_rules_test

namespace {

using namespace ddx_rules_test;

class DataExchangeRules : public ::testing::Test {
 protected:
  // Creation order and WS_GROUP fix the groups: kRadio1 starts the first radio group, kSize's
  // WS_GROUP ends it after kRadio3, and kOther1 starts the second. The numeric edits start with
  // valid text so a read only fails where a test changes it.
  void SetUp() override {
    desktop::ClearMessageBoxes();
    ASSERT_TRUE(form_.CreateEx(0, AfxRegisterWndClass(0), u"form", WS_OVERLAPPEDWINDOW, 0, 0, 300,
                               200, nullptr, nullptr));
    afx_test::CreateChild(form_.m_hWnd, u"Button", kCheck, BS_AUTO3STATE);
    afx_test::CreateChild(form_.m_hWnd, u"Button", kRadio1, BS_AUTORADIOBUTTON | WS_GROUP);
    afx_test::CreateChild(form_.m_hWnd, u"Button", kRadio2, BS_AUTORADIOBUTTON);
    afx_test::CreateChild(form_.m_hWnd, u"Button", kRadio3, BS_AUTORADIOBUTTON);
    afx_test::CreateChild(form_.m_hWnd, u"Edit", kSize, WS_GROUP, u"1");
    afx_test::CreateChild(form_.m_hWnd, u"Edit", kScale, 0, u"1");
    afx_test::CreateChild(form_.m_hWnd, u"Edit", kOffset, 0, u"0");
    afx_test::CreateChild(form_.m_hWnd, u"Edit", kName, 0);
    afx_test::CreateChild(form_.m_hWnd, u"Button", kOther1, BS_AUTORADIOBUTTON | WS_GROUP);
    afx_test::CreateChild(form_.m_hWnd, u"Button", kOther2, BS_AUTORADIOBUTTON);
  }

  HWND Item(int id) { return GetDlgItem(form_.m_hWnd, id); }
  LRESULT CheckOf(int id) { return SendMessageW(Item(id), BM_GETCHECK, 0, 0); }

  CForm form_;
};

TEST_F(DataExchangeRules, ACheckBoxTakesItsThreeStatesAndResetsAnyOther) {
  const struct {
    int member;
    LRESULT state;
    int memberAfter;
  } cases[] = {{1, BST_CHECKED, 1}, {2, BST_INDETERMINATE, 2}, {0, BST_UNCHECKED, 0},
               {1, BST_CHECKED, 1}, {7, BST_UNCHECKED, 0},     {-1, BST_UNCHECKED, 0}};
  for (const auto& c : cases) {
    form_.m_check = c.member;
    ASSERT_TRUE(form_.UpdateData(FALSE));
    EXPECT_EQ(CheckOf(kCheck), c.state) << c.member;
    EXPECT_EQ(form_.m_check, c.memberAfter) << c.member;
    form_.m_check = 99;
    ASSERT_TRUE(form_.UpdateData(TRUE));
    // BST_UNCHECKED, BST_CHECKED and BST_INDETERMINATE are 0, 1 and 2, so the read-back member
    // equals the state; the 99 before it shows the read really set the member.
    EXPECT_EQ(form_.m_check, static_cast<int>(c.state)) << c.member;
  }
}

TEST_F(DataExchangeRules, ARadioGroupIsOneIndexBothWays) {
  const struct {
    int member;
    LRESULT first, second, third;
  } cases[] = {
      {2, BST_UNCHECKED, BST_UNCHECKED, BST_CHECKED},
      {0, BST_CHECKED, BST_UNCHECKED, BST_UNCHECKED},
      {-1, BST_UNCHECKED, BST_UNCHECKED, BST_UNCHECKED},  // none chosen
  };
  for (const auto& c : cases) {
    form_.m_radio = c.member;
    ASSERT_TRUE(form_.UpdateData(FALSE));
    EXPECT_EQ(CheckOf(kRadio1), c.first) << c.member;
    EXPECT_EQ(CheckOf(kRadio2), c.second) << c.member;
    EXPECT_EQ(CheckOf(kRadio3), c.third) << c.member;
    form_.m_radio = 99;
    ASSERT_TRUE(form_.UpdateData(TRUE));
    // With no button checked the read gives -1 again.
    EXPECT_EQ(form_.m_radio, c.member);
  }
  // A group ends where the next one starts: its buttons are another member's.
  form_.m_radio = 0;
  form_.m_other = 1;
  ASSERT_TRUE(form_.UpdateData(FALSE));
  ASSERT_TRUE(form_.UpdateData(TRUE));
  EXPECT_EQ(form_.m_radio, 0);
  EXPECT_EQ(form_.m_other, 1);
  // m_other indexes within its own group, so 1 checks kOther2, and m_radio still reads 0 because
  // the second group's buttons are not counted in the first.
  EXPECT_EQ(CheckOf(kOther2), BST_CHECKED);
}

TEST_F(DataExchangeRules, NumbersAsTheUserTypesThem) {
  const struct {
    const char16_t* size;
    const char16_t* scale;
    bool accepted;
    UINT sizeAfter;
    double scaleAfter;
  } cases[] = {
      {u"4294967295", u"\t2.5 ", true, 4294967295u, 2.5},  // blanks around a real number
      {u"0", u"-1e3", true, 0u, -1000.0},
      {u"-1", u"1", false, 5u, 0.0},  // no sign below zero for an unsigned member
      {u"4294967296", u"1", false, 5u, 0.0},
  };
  // m_size is set to 5 before each read, so a rejected text is seen leaving the member unchanged;
  // 4294967295 is the largest accepted value and 4294967296 is one past it.
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(i);
    SetWindowTextW(Item(kSize), c.size);
    SetWindowTextW(Item(kScale), c.scale);
    desktop::ClearMessageBoxes();
    form_.m_size = 5;
    EXPECT_EQ(form_.UpdateData(TRUE) != FALSE, c.accepted);
    // Each rejected read shows exactly one message box.
    EXPECT_EQ(desktop::MessageBoxes().size(), c.accepted ? 0u : 1u);
    EXPECT_EQ(form_.m_size, c.sizeAfter);
    if (c.accepted) {
      // m_scale is checked only when accepted, as a failed size stops the exchange before the
      // scale is read.
      EXPECT_DOUBLE_EQ(form_.m_scale, c.scaleAfter);
    }
  }
}

TEST_F(DataExchangeRules, AFieldThatFailsIsFocusedWithItsTextSelected) {
  SetWindowTextW(Item(kSize), u"12abc");
  EXPECT_FALSE(form_.UpdateData(TRUE));
  // The failed field gets the focus and all five characters of "12abc" are selected, from 0 to 5.
  EXPECT_EQ(GetFocus(), Item(kSize));
  DWORD start = 99, end = 99;
  SendMessageW(Item(kSize), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 5u);
}

TEST_F(DataExchangeRules, NumbersAreWrittenInFull) {
  const struct {
    UINT size;
    double scale;
    int offset;
    const char16_t* sizeText;
    const char16_t* scaleText;
    const char16_t* offsetText;
  } cases[] = {
      {4294967295u, -0.5, -5, u"4294967295", u"-0.5", u"-5"},
      {0u, 1e20, -2147483647 - 1, u"0", u"1e+20", u"-2147483648"},
      {7u, 123456789012345.0, 2147483647, u"7", u"123456789012345", u"2147483647"},
  };
  for (const auto& c : cases) {
    form_.m_size = c.size;
    form_.m_scale = c.scale;
    form_.m_offset = c.offset;
    // Writing keeps every digit: the UINT maximum and the int minimum appear in full, 1e20 is
    // written with an exponent and 123456789012345 without one; reading m_offset back returns the
    // same value.
    ASSERT_TRUE(form_.UpdateData(FALSE));
    EXPECT_EQ(afx_test::TextOf(Item(kSize)), c.sizeText);
    EXPECT_EQ(afx_test::TextOf(Item(kScale)), c.scaleText);
    EXPECT_EQ(afx_test::TextOf(Item(kOffset)), c.offsetText);
    form_.m_offset = 1;
    ASSERT_TRUE(form_.UpdateData(TRUE));
    EXPECT_EQ(form_.m_offset, c.offset);
  }
}

// Writing leaves a control whose text is already right alone, with its selection.
TEST_F(DataExchangeRules, AnUnchangedTextIsNotWrittenAgain) {
  form_.m_name = u"same";
  ASSERT_TRUE(form_.UpdateData(FALSE));
  SendMessageW(Item(kName), EM_SETSEL, 1, 3);
  ASSERT_TRUE(form_.UpdateData(FALSE));
  // EM_GETSEL packs the start in the low word and the end in the high word, so (1, 3) shows the
  // second write left the selection alone.
  EXPECT_EQ(SendMessageW(Item(kName), EM_GETSEL, 0, 0), MAKELRESULT(1, 3));
}

TEST_F(DataExchangeRules, ALengthLimitBindsTheFieldAndRefusesLongerText) {
  // The write pass sets the edit's limit to 8 through DDV_MaxChars.
  ASSERT_TRUE(form_.UpdateData(FALSE));
  EXPECT_EQ(SendMessageW(Item(kName), EM_GETLIMITTEXT, 0, 0), 8);
  SetWindowTextW(Item(kName), u"123456789");  // the limit binds the user, not the program
  // Nine characters fail the read; exactly eight pass.
  EXPECT_FALSE(form_.UpdateData(TRUE));
  SetWindowTextW(Item(kName), u"12345678");
  EXPECT_TRUE(form_.UpdateData(TRUE));
  EXPECT_EQ(form_.m_name, u"12345678");
}

}  // namespace
