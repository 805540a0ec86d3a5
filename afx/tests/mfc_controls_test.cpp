// The framework's extended controls and managers: link buttons made and set up from dialog
// initialisation data, list items from the same data, the shell manager's folder browser
// and the visual manager.
#include <afxcontrolbars.h>
#include <desktop/input.h>
#include <desktop/reset.h>
#include <desktop/responder.h>
#include <gtest/gtest.h>
#include <shell/records.h>

#include <string>
#include <vector>

#include "test_windows.h"

namespace mfc_controls_test {

// Ids shared by the dialog template in SetUp and the initialisation records the tests build.
constexpr int kLink = 1004;
constexpr int kCombo = 1005;

// Dialog initialisation data, record by record.
class DlgInitData {
 public:
  // Writes one record: WORD id, WORD message, then a DWORD length stored low word first, then the
  // text and a terminating zero byte. The length counts that zero, so " L (7%)" (7 characters) is
  // stored as 8.
  DlgInitData& Add(WORD id, WORD message, const std::string& text) {
    Word(id);
    Word(message);
    const auto length = static_cast<DWORD>(text.size() + 1);
    Word(static_cast<WORD>(length & 0xFFFF));
    Word(static_cast<WORD>(length >> 16));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    bytes_.push_back(0);
    return *this;
  }
  // A zero WORD ends the data. The pointer is into bytes_, so it is valid only while this object
  // lives and no further Add reallocates the vector.
  LPVOID End() {
    Word(0);
    return bytes_.data();
  }

 private:
  // Each WORD is stored low byte first.
  void Word(WORD w) {
    bytes_.push_back(static_cast<BYTE>(w & 0xFF));
    bytes_.push_back(static_cast<BYTE>(w >> 8));
  }
  std::vector<BYTE> bytes_;
};

// A dialog with a link button and a list, which counts the clicks it is told about.
class CLinkDialog : public CDialog {
 public:
  // Counts BN_CLICKED notifications from kLink that reach the dialog's map.
  int clicksSeen = 0;

 protected:
  afx_msg void OnLinkClicked() { ++clicksSeen; }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CLinkDialog, CDialog)
ON_BN_CLICKED(kLink, OnLinkClicked)
END_MESSAGE_MAP()

class MfcControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    desktop::ResetDesktop();
    shell::ResetShellRecords();
    // A control of class MfcLink with a caption and a drop-down list combo; the dialog is created
    // modeless from this template.
    afx_test::DialogTemplate t(WS_POPUP | WS_VISIBLE, 200, 100, u"links");
    t.Add(u"MfcLink", kLink, WS_TABSTOP, 10, 10, 120, 12, u"Visit the shop")
        .Add(u"ComboBox", kCombo, CBS_DROPDOWNLIST | WS_VSCROLL, 10, 40, 100, 60);
    template_ = t;
    ASSERT_TRUE(dialog_.CreateIndirect(template_.get()));
  }
  void TearDown() override {
    dialog_.DestroyWindow();
    desktop::ResetDesktop();
  }
  // FromHandlePermanent returns only an object already attached to the window, and
  // DYNAMIC_DOWNCAST gives null unless it is a CMFCLinkCtrl, so a non-null result means the
  // framework made a link object for the MfcLink control.
  CMFCLinkCtrl* Link() {
    return DYNAMIC_DOWNCAST(CMFCLinkCtrl, CWnd::FromHandlePermanent(::GetDlgItem(dialog_, kLink)));
  }
  // Clicks the centre of the link's screen rectangle and pumps so the click is handled before the
  // caller checks the records.
  void ClickLink() {
    CRect r;
    ::GetWindowRect(::GetDlgItem(dialog_, kLink), &r);
    desktop::InjectClick(r.CenterPoint());
    desktop::PumpMessages();
  }

  afx_test::DialogTemplate template_{0, 0, 0, u""};
  CLinkDialog dialog_;
};

}  // namespace mfc_controls_test

namespace {

using namespace mfc_controls_test;

// With no initialisation data the link is owner-drawn and has no URL, and its target falls back to
// the caption.
TEST_F(MfcControlsTest, ADialogsLinkButtonsGetTheirObjects) {
  CMFCLinkCtrl* link = Link();
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->GetStyle() & BS_TYPEMASK, static_cast<DWORD>(BS_OWNERDRAW));
  EXPECT_EQ(link->GetURL(), u"");
  EXPECT_EQ(link->GetTarget(), u"Visit the shop");  // without an address, the caption
}

TEST_F(MfcControlsTest, InitialisationDataSetsTheLinkAndFillsTheList) {
  DlgInitData data;
  // The kLink record carries tagged text that sets URL, prefix and tooltip. The target is the
  // prefix followed by the URL. The two 0x0403 records for the combo leave it with two items, and
  // the record for id 4321, which no control in the dialog has, still lets ExecuteDlgInit return
  // TRUE.
  data.Add(kLink, WM_MFC_INITCTRL,
           "<MFCLink_Url>shop.example.com/qr</MFCLink_Url><MFCLink_UrlPrefix>http://</"
           "MFCLink_UrlPrefix>"
           "<MFCLink_Tooltip>The "
           "shop</MFCLink_Tooltip><MFCLink_FullTextTooltip>FALSE</MFCLink_FullTextTooltip>")
      .Add(kCombo, 0x0403, " L (7%)")
      .Add(kCombo, 0x0403, " M (15%)")
      .Add(4321, 0x0403, "no such control");
  ASSERT_TRUE(dialog_.ExecuteDlgInit(data.End()));
  CMFCLinkCtrl* link = Link();
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->GetURL(), u"shop.example.com/qr");
  EXPECT_EQ(link->GetURLPrefix(), u"http://");
  EXPECT_EQ(link->GetTooltip(), u"The shop");
  EXPECT_EQ(link->GetTarget(), u"http://shop.example.com/qr");
  EXPECT_EQ(dialog_.SendDlgItemMessage(kCombo, CB_GETCOUNT), 2);
  WCHAR item[32] = {};
  dialog_.SendDlgItemMessage(kCombo, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(item));
  EXPECT_EQ(std::u16string(item), u" M (15%)");
}

// The link opens its URL through the shell with SW_SHOWNORMAL and handles the click itself, so the
// dialog's BN_CLICKED handler never runs.
TEST_F(MfcControlsTest, AClickOpensTheLinkWithTheShell) {
  DlgInitData data;
  data.Add(kLink, WM_MFC_INITCTRL, "<MFCLink_Url>http://shop.example.com/</MFCLink_Url>");
  ASSERT_TRUE(dialog_.ExecuteDlgInit(data.End()));
  ClickLink();
  ASSERT_EQ(shell::ShellExecutions().size(), 1u);
  EXPECT_EQ(shell::ShellExecutions()[0].file, u"http://shop.example.com/");
  EXPECT_EQ(shell::ShellExecutions()[0].showCommand, SW_SHOWNORMAL);
  EXPECT_EQ(dialog_.clicksSeen, 0);  // the link took its click
}

TEST_F(MfcControlsTest, WithTheDefaultClickTheParentIsToldInstead) {
  // With the default click processing on, the link opens nothing and the parent gets BN_CLICKED
  // instead.
  Link()->m_bDefaultClickProcess = TRUE;
  ClickLink();
  EXPECT_TRUE(shell::ShellExecutions().empty());
  EXPECT_EQ(dialog_.clicksSeen, 1);
}

TEST_F(MfcControlsTest, TheLinkIsDrawnInTheLinkColour) {
  // Pending paints are flushed first so the dialog's own painting cannot cover the link after it
  // is redrawn.
  dialog_.UpdateWindow();
  CWnd* link = Link();
  link->Invalidate();
  link->UpdateWindow();
  CClientDC dc(link);
  CRect client;
  link->GetClientRect(&client);
  bool blue = false;
  // Scans every client pixel until one is pure blue (0,0,255); the test passes on the first match.
  for (int y = 0; y < client.bottom && !blue; ++y) {
    for (int x = 0; x < client.right && !blue; ++x) blue = dc.GetPixel(x, y) == RGB(0, 0, 255);
  }
  EXPECT_TRUE(blue);
}

TEST_F(MfcControlsTest, AProgramsOwnLinkObjectTakesOverTheFrameworksOne) {
  DlgInitData data;
  data.Add(kLink, WM_MFC_INITCTRL, "<MFCLink_Url>http://shop.example.com/</MFCLink_Url>");
  ASSERT_TRUE(dialog_.ExecuteDlgInit(data.End()));
  CMFCLinkCtrl own;
  CDataExchange dx(&dialog_, FALSE);
  // With saving off, DDX_Control subclasses the existing window to own. Link() then returns &own,
  // and the URL set from the earlier data is still there.
  DDX_Control(&dx, kLink, own);
  EXPECT_EQ(Link(), &own);
  EXPECT_EQ(own.GetURL(), u"http://shop.example.com/");
  ClickLink();
  ASSERT_EQ(shell::ShellExecutions().size(), 1u);
  EXPECT_EQ(shell::ShellExecutions()[0].file, u"http://shop.example.com/");
  // own lives on the stack, so it is detached here while the dialog, which outlives it, still
  // holds the window.
  own.UnsubclassWindow();
}

// Template 212 in the module carries its own initialisation data, which sets the link target and
// adds one combo item. Resource 213 holds data cut off inside a record and is refused; 200 has no
// data and a null pointer is accepted as no data.
TEST(DialogInitData, ADialogRunsTheDataStoredWithItsTemplate) {
  desktop::ResetDesktop();
  shell::ResetShellRecords();
  CDialog dialog(212);
  ASSERT_TRUE(dialog.Create(212u));
  auto* link =
      DYNAMIC_DOWNCAST(CMFCLinkCtrl, CWnd::FromHandlePermanent(::GetDlgItem(dialog, kLink)));
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->GetTarget(), u"http://shop.example.com/");
  EXPECT_EQ(dialog.SendDlgItemMessage(kCombo, CB_GETCOUNT), 1);
  // Data that breaks off inside a record is refused; a template without data succeeds.
  EXPECT_FALSE(dialog.ExecuteDlgInit(MAKEINTRESOURCEW(213)));
  EXPECT_TRUE(dialog.ExecuteDlgInit(MAKEINTRESOURCEW(200)));
  EXPECT_TRUE(dialog.ExecuteDlgInit(static_cast<LPVOID>(nullptr)));
  dialog.DestroyWindow();
  desktop::ResetDesktop();
}

TEST(ShellManager, BrowsesForAFolder) {
  desktop::ResetDesktop();
  CShellManager manager;
  CString folder = u"before";
  desktop::ScriptFolderAnswer(u"c:\\pictures");
  // The scripted answer replaces the path, and the image index passed as 5 comes back as -1.
  int image = 5;
  EXPECT_TRUE(
      manager.BrowseForFolder(folder, nullptr, nullptr, u"Pick", BIF_RETURNONLYFSDIRS, &image));
  EXPECT_EQ(folder, u"c:\\pictures");
  EXPECT_EQ(image, -1);
  ASSERT_EQ(desktop::FolderRequests().size(), 1u);
  EXPECT_EQ(desktop::FolderRequests()[0].title, u"Pick");

  // A scripted cancel makes BrowseForFolder return FALSE and leave folder as it was.
  desktop::ScriptFolderAnswer(std::nullopt);
  EXPECT_FALSE(manager.BrowseForFolder(folder));
  EXPECT_EQ(folder, u"c:\\pictures");  // unchanged by a cancel
  desktop::ResetDesktop();
}

TEST(VisualManager, TheChosenManagerIsTheModulesInstance) {
  // Any instance left by earlier code is destroyed so GetInstance must make a fresh default
  // manager.
  CMFCVisualManager::DestroyInstance();
  CMFCVisualManager* plain = CMFCVisualManager::GetInstance();
  ASSERT_NE(plain, nullptr);
  EXPECT_FALSE(plain->IsKindOf(RUNTIME_CLASS(CMFCVisualManagerWindows)));
  CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMFCVisualManagerWindows));
  EXPECT_TRUE(CMFCVisualManager::GetInstance()->IsKindOf(RUNTIME_CLASS(CMFCVisualManagerWindows)));
  CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CWnd));  // not a manager: ignored
  EXPECT_TRUE(CMFCVisualManager::GetInstance()->IsKindOf(RUNTIME_CLASS(CMFCVisualManagerWindows)));
  // Destroyed at the end so later tests do not inherit the Windows manager.
  CMFCVisualManager::DestroyInstance();
}

}  // namespace
