// The standard control classes over the desktop's controls. (The combo box waits for the
// desktop's list controls.)
#include <gtest/gtest.h>

#include "test_windows.h"

namespace {

// Gives each test a top-level host window to parent the controls it creates.
class Controls : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host_.CreateEx(0, AfxRegisterWndClass(0), u"host", WS_OVERLAPPEDWINDOW, 0, 0, 300,
                               200, nullptr, nullptr));
  }
  CWnd host_;
};

TEST_F(Controls, ButtonCheckAndEditText) {
  CButton box;
  ASSERT_TRUE(
      box.Create(u"隐藏\r\nCDR", BS_AUTOCHECKBOX | WS_VISIBLE, CRect(0, 0, 60, 20), &host_, 11));
  EXPECT_EQ(box.GetCheck(), BST_UNCHECKED);
  box.SetCheck(BST_CHECKED);
  EXPECT_EQ(box.GetCheck(), BST_CHECKED);
  // Masking with BS_TYPEMASK compares only the button type, ignoring WS_VISIBLE and other style
  // bits.
  EXPECT_EQ(box.GetButtonStyle() & BS_TYPEMASK, static_cast<UINT>(BS_AUTOCHECKBOX));

  CEdit edit;
  ASSERT_TRUE(edit.Create(ES_AUTOHSCROLL | WS_VISIBLE, CRect(0, 30, 100, 50), &host_, 12));
  edit.SetWindowText(u"hello world");
  // Selecting characters 0 to 5 covers "hello", so ReplaceSel swaps just that word and leaves "
  // world".
  edit.SetSel(0, 5);
  edit.ReplaceSel(u"HELLO");
  CString text;
  edit.GetWindowText(text);
  EXPECT_EQ(text, u"HELLO world");
}

}  // namespace
