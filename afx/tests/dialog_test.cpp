// Dialogs from templates: modeless ones created, hidden and shown again; modal ones run by
// the framework's loop, ended by OK (with the members read back) or Cancel.
#include <desktop/idle.h>
#include <desktop/responder.h>
#include <gtest/gtest.h>

#include "test_windows.h"

namespace dialog_test {

// Control IDs shared by FormTemplate and DoDataExchange; each edit control is bound to one member
// through its ID.
constexpr int kName = 1001;
constexpr int kCount = 1002;

// The members m_name and m_count are the data moved between object and controls, while initCalls
// and changeCalls count OnInitDialog and the name edit's change notifications so the tests can
// check creation and edits.
class CFormDialog : public CDialog {
 public:
  CString m_name = u"start";
  int m_count = 3;
  int initCalls = 0;
  int changeCalls = 0;

  // The same exchange runs both ways: at creation it writes the members into the controls, and on
  // OK it reads them back. DDV_MinMaxInt checks the count after it has been read, so "50" lands in
  // m_count, is refused with a message box, and the dialog stays open.
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Text(dx, kName, m_name);
    DDX_Text(dx, kCount, m_count);
    DDV_MinMaxInt(dx, m_count, 1, 9);
  }
  BOOL OnInitDialog() override {
    ++initCalls;
    return CDialog::OnInitDialog();
  }

 protected:
  afx_msg void OnNameChange() { ++changeCalls; }

  DECLARE_MESSAGE_MAP()
};

// Only EN_CHANGE from the name edit is routed, so edits to the count edit never touch changeCalls.
BEGIN_MESSAGE_MAP(CFormDialog, CDialog)
ON_EN_CHANGE(kName, OnNameChange)
END_MESSAGE_MAP()

afx_test::DialogTemplate FormTemplate(DWORD style) {
  // The caller supplies the style: the modeless test adds WS_VISIBLE, and the modal tests leave
  // showing to DoModal.
  afx_test::DialogTemplate t(style, 120, 60, u"表单");
  t.Add(u"Edit", kName, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 5, 5, 100, 12)
      .Add(u"Edit", kCount, WS_BORDER | WS_TABSTOP, 5, 20, 40, 12)
      .Add(u"Button", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 5, 40, 40, 14, u"OK")
      .Add(u"Button", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 50, 40, 40, 14, u"Cancel");
  return t;
}

}  // namespace dialog_test

namespace {

using namespace dialog_test;

TEST(ModelessDialog, CreatedHiddenAndShown) {
  const afx_test::DialogTemplate t = FormTemplate(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
  CFormDialog dialog;
  ASSERT_TRUE(dialog.CreateIndirect(t.get()));
  EXPECT_EQ(dialog.initCalls, 1);
  EXPECT_EQ(dialog.changeCalls, 0);  // OnInitDialog's data exchange is not a change
  EXPECT_EQ(afx_test::TextOf(dialog.GetDlgItem(kName)->m_hWnd), u"start");
  EXPECT_EQ(afx_test::TextOf(dialog.GetDlgItem(kCount)->m_hWnd), u"3");
  EXPECT_TRUE(dialog.IsWindowVisible());

  dialog.ShowWindow(SW_HIDE);
  EXPECT_FALSE(dialog.IsWindowVisible());
  dialog.ShowWindow(SW_SHOW);
  EXPECT_TRUE(dialog.IsWindowVisible());

  // Setting the edit's text raises EN_CHANGE, which is counted once.
  dialog.GetDlgItem(kName)->SetWindowText(u"typed");
  EXPECT_EQ(dialog.changeCalls, 1);
  // After destruction the object outlives its window, detached with a null m_hWnd.
  EXPECT_TRUE(dialog.DestroyWindow());
  EXPECT_EQ(dialog.m_hWnd, nullptr);
}

TEST(ModalDialog, OkReadsTheMembersBackAndEnds) {
  const afx_test::DialogTemplate t = FormTemplate(WS_POPUP | WS_CAPTION | WS_SYSMENU);
  CFormDialog dialog;
  // Only the template is stored here; the window is made inside DoModal.
  dialog.InitModalIndirect(t.get());
  HWND seen = nullptr;
  // The callback reads dialog.m_hWnd, so it is useful only while DoModal's dialog exists. The seen
  // check makes it act on its first call alone, so OK is posted once.
  desktop::ScopedIdleDriver driver([&] {
    if (seen != nullptr) return false;
    seen = dialog.m_hWnd;
    SetDlgItemTextW(seen, kName, u"Li");
    SetDlgItemTextW(seen, kCount, u"7");
    // A BN_CLICKED from the OK button, with its handle, goes through the OK path: the members are
    // read back as "Li" and 7, and DoModal returns IDOK.
    PostMessageW(seen, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(seen, IDOK)));
    return true;
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.m_name, u"Li");
  EXPECT_EQ(dialog.m_count, 7);
  EXPECT_NE(seen, nullptr);
  EXPECT_FALSE(IsWindow(seen));
  EXPECT_EQ(dialog.m_hWnd, nullptr);
}

TEST(ModalDialog, AFailedValidationKeepsItOpenUntilCancel) {
  desktop::ClearMessageBoxes();
  const afx_test::DialogTemplate t = FormTemplate(WS_POPUP | WS_CAPTION | WS_SYSMENU);
  CFormDialog dialog;
  dialog.InitModalIndirect(t.get());
  // The first call sets a count outside 1 to 9 and posts OK, the second closes the dialog, and
  // later calls do nothing.
  int step = 0;
  desktop::ScopedIdleDriver driver([&] {
    HWND hwnd = dialog.m_hWnd;
    switch (step++) {
      case 0:
        SetDlgItemTextW(hwnd, kCount, u"50");
        PostMessageW(hwnd, WM_COMMAND, IDOK, 0);
        return true;
      case 1:
        EXPECT_TRUE(IsWindow(hwnd));  // still open after the failed OK
        // Closing ends the dialog as Cancel, hence IDCANCEL below.
        PostMessageW(hwnd, WM_CLOSE, 0, 0);
        return true;
      default:
        return false;
    }
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  // Boxes were cleared at the start, so the one box here is the validation failure's.
  ASSERT_EQ(desktop::MessageBoxes().size(), 1u);
  EXPECT_EQ(desktop::MessageBoxes()[0].text, u"Please enter an integer between 1 and 9.");
  EXPECT_EQ(dialog.m_count, 50);  // read, then refused
}

TEST(ModalDialog, OwnerIsDisabledWhileItRuns) {
  CWnd owner;
  ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), u"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                             0, 0, 300, 300, nullptr, nullptr));
  const afx_test::DialogTemplate t = FormTemplate(WS_POPUP | WS_CAPTION);
  CFormDialog dialog;
  // With an owner given, the owner is disabled while the dialog runs and enabled again when
  // DoModal returns.
  dialog.InitModalIndirect(t.get(), &owner);
  bool ownerEnabledDuring = true;
  desktop::ScopedIdleDriver driver([&] {
    if (dialog.m_hWnd == nullptr) return false;
    ownerEnabledDuring = owner.IsWindowEnabled();
    // Any value passed to EndDialog becomes DoModal's result, not only IDOK or IDCANCEL.
    dialog.EndDialog(5);
    return true;
  });
  EXPECT_EQ(dialog.DoModal(), 5);
  EXPECT_FALSE(ownerEnabledDuring);
  EXPECT_TRUE(owner.IsWindowEnabled());
}

TEST(ModalDialog, AMissingTemplateGivesMinusOne) {
  CDialog dialog(0x7FFE);
  // When no dialog can be made, DoModal returns -1 and no window is attached.
  EXPECT_EQ(dialog.DoModal(), -1);
  EXPECT_EQ(dialog.m_hWnd, nullptr);
}

}  // namespace

namespace {

// Once SetBackgroundColor has been called, WM_CTLCOLORDLG answers with a different, non-null brush
// handle in its LRESULT and sets the DC's background colour. GetObjectW then reads that brush's
// LOGBRUSH to check its colour.
TEST(DialogEx, BackgroundColourPaintsTheDialogAndItsTexts) {
  const afx_test::DialogTemplate t = dialog_test::FormTemplate(WS_POPUP);
  CDialogEx plain;
  ASSERT_TRUE(plain.CreateIndirect(t.get()));
  HDC dc = GetDC(plain.m_hWnd);
  const LRESULT before = plain.SendMessage(WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc),
                                           reinterpret_cast<LPARAM>(plain.m_hWnd));
  plain.SetBackgroundColor(RGB(10, 20, 30));
  const LRESULT after = plain.SendMessage(WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc),
                                          reinterpret_cast<LPARAM>(plain.m_hWnd));
  EXPECT_NE(after, 0);
  EXPECT_NE(after, before);
  EXPECT_EQ(GetBkColor(dc), RGB(10, 20, 30));
  LOGBRUSH brush{};
  GetObjectW(reinterpret_cast<HBRUSH>(after), sizeof brush, &brush);
  EXPECT_EQ(brush.lbColor, RGB(10, 20, 30));
  // The DC is released before its window is destroyed.
  ReleaseDC(plain.m_hWnd, dc);
  plain.DestroyWindow();
}

}  // namespace
