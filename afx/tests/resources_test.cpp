// What the framework reads from its module's resources: strings (and its own prompts when
// the module overrides them) and dialog templates.
#include <desktop/idle.h>
#include <desktop/responder.h>
#include <gtest/gtest.h>

#include "test_windows.h"

namespace resources_test {

constexpr UINT kGreeting = 100;
constexpr UINT kForm = 200;
constexpr int kName = 1001;

// m_name starts as "abc", and DDV_MaxChars refuses any text longer than 3 characters when OK saves
// the data.
class CLimited : public CDialog {
 public:
  CLimited() : CDialog(kForm) {}
  CString m_name = u"abc";
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Text(dx, kName, m_name);
    DDV_MaxChars(dx, m_name, 3);
  }
};

}  // namespace resources_test

namespace {

using namespace resources_test;

TEST(Resources, StringsLoadFromTheModule) {
  CString s;
  EXPECT_TRUE(s.LoadString(kGreeting));
  EXPECT_EQ(s, u"Hello %s");
  s.Format(kGreeting, u"world");
  EXPECT_EQ(s, u"Hello world");
  EXPECT_EQ(CString(MAKEINTRESOURCEW(kGreeting)), u"Hello %s");
}

TEST(Resources, AModulesOwnTextReplacesAFrameworkPrompt) {
  desktop::ClearMessageBoxes();
  CLimited dialog;
  int step = 0;
  // Idle step 0 enters four characters and presses OK, which validation refuses with one message
  // box; step 1 enters "xyz" and presses OK, which ends the dialog; later steps stop the driver.
  desktop::ScopedIdleDriver driver([&] {
    HWND hwnd = dialog.m_hWnd;
    switch (step++) {
      case 0:
        SetDlgItemTextW(hwnd, kName, u"abcd");
        PostMessageW(hwnd, WM_COMMAND, IDOK, 0);
        return true;
      case 1:
        SetDlgItemTextW(hwnd, kName, u"xyz");
        PostMessageW(hwnd, WM_COMMAND, IDOK, 0);
        return true;
      default:
        return false;
    }
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.m_name, u"xyz");
  ASSERT_EQ(desktop::MessageBoxes().size(), 1u);
  // The prompt's text comes from the module's own string, not the framework's.
  EXPECT_EQ(desktop::MessageBoxes()[0].text, u"At most 3 characters here.");
}

TEST(Resources, AModalDialogFromTheModulesTemplate) {
  CDialog dialog(kForm);
  CString caption;
  desktop::ScopedIdleDriver driver([&] {
    // Waits until the dialog window exists, reads its caption once, then closes it; WM_CLOSE ends
    // the dialog with IDCANCEL.
    if (dialog.m_hWnd == nullptr || !caption.IsEmpty()) return false;
    dialog.GetWindowText(caption);
    dialog.PostMessage(WM_CLOSE);
    return true;
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(caption, u"Form");
}

}  // namespace
