// The installer page: the check boxes of the versions found and their layout, the sentence
// listing the versions not found, the administrator warning, and the buttons.
#include <desktop/responder.h>
#include <machine/settings.h>

#include "host_table.h"
#include "setup/quernstock_app.h"
#include "setup/resource.h"
#include "setup_fixture.h"

namespace setup_test {
namespace {

// The sentence starts with this prefix and appends each missing version after a U+3000 space; when
// all ten are found, the sentence is exactly this prefix.
constexpr const char16_t* kSentence = u"支持CorelDRAW版本X4以上所有，本机未检测到";

class Page : public SetupTest {
 protected:
  // In the page's client coordinates, as the page lays out its boxes.
  CRect BoxRect(int i) const {
    CRect rect;
    window_->GetPage()->Box(i)->GetWindowRect(&rect);
    window_->GetPage()->ScreenToClient(&rect);
    return rect;
  }
  // Only BST_CHECKED counts, so an indeterminate box reads as unticked.
  bool Ticked(int i) const {
    return window_->GetPage()->Box(i)->SendMessage(BM_GETCHECK) == BST_CHECKED;
  }
  std::u16string Sentence() const {
    CString text;
    window_->GetPage()->GetDlgItemText(IDC_MISSING_VERSIONS, text);
    return text.Str();
  }
};

TEST_F(Page, OneVersionFound) {
  AddHostEntry(4);
  OpenMainWindow();
  for (int i = 0; i < 10; ++i) {
    CDibCheckButton* box = window_->GetPage()->Box(i);
    SCOPED_TRACE(i);
    EXPECT_EQ(box->IsWindowVisible() != FALSE, i == 4);
    EXPECT_EQ(box->IsWindowEnabled() != FALSE, i == 4);
    EXPECT_EQ(Ticked(i), i == 4);
  }
  // A lone box is 60 x 20 at (180, 105); X7 found alone takes the same place, so the slot does not
  // depend on the box's index.
  EXPECT_EQ(BoxRect(4), CRect(180, 105, 240, 125));
  // The nine missing versions follow in index order with 4 left out; the sentence's names need not
  // match the box captions, for example X6_64位 here against X6 64位 on box 6.
  EXPECT_EQ(Sentence(), std::u16string(kSentence) +
                            u"\u3000X4\u3000X5\u3000X6\u3000X7\u300019\u3000X6_64位\u3000X7_64位"
                            u"\u3000X8_64位\u3000X9_64位");
  // With a version found, no warning box appears.
  EXPECT_TRUE(desktop::MessageBoxes().empty());
}

TEST_F(Page, AllTenFoundRunFromMinus90InStepsOf60Then80AndX7StartsUnticked) {
  for (int i = 0; i < 10; ++i) AddHostEntry(i);
  OpenMainWindow();
  // Lefts run in steps of 60 up to box 4 at 150, then in steps of 80; the first two start left of
  // the page's client area.
  const int lefts[] = {-90, -30, 30, 90, 150, 230, 310, 390, 470, 550};
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(BoxRect(i), CRect(lefts[i], 105, lefts[i] + 60, 125));
    EXPECT_TRUE(window_->GetPage()->Box(i)->IsWindowVisible());
    // Every found box starts ticked except index 3.
    EXPECT_EQ(Ticked(i), i != 3);
  }
  EXPECT_EQ(Sentence(), kSentence);
}

TEST_F(Page, X7FoundAloneIsShownEnabledAndUnticked) {
  AddHostEntry(3);
  OpenMainWindow();
  CDibCheckButton* x7 = window_->GetPage()->Box(3);
  EXPECT_TRUE(x7->IsWindowVisible());
  EXPECT_TRUE(x7->IsWindowEnabled());
  EXPECT_FALSE(Ticked(3));
  EXPECT_EQ(BoxRect(3), CRect(180, 105, 240, 125));
}

TEST_F(Page, BoxesCarryTheirCaptionsAndIds) {
  for (int i = 0; i < 10; ++i) AddHostEntry(i);
  OpenMainWindow();
  const std::u16string captions[] = {u"X4", u"X5",      u"X6",      u"X7",      u"X8",
                                     u"19", u"X6 64位", u"X7 64位", u"X8 64位", u"19_64位"};
  // Ids 322 repeat at indices 4, 5 and 9, so an id does not identify one box; the tests reach
  // boxes by index through Box.
  const int ids[] = {218, 219, 320, 321, 322, 322, 323, 324, 325, 322};
  for (int i = 0; i < 10; ++i) {
    CString caption;
    window_->GetPage()->Box(i)->GetWindowText(caption);
    EXPECT_EQ(caption.Str(), captions[i]);
    EXPECT_EQ(window_->GetPage()->Box(i)->GetDlgCtrlID(), ids[i]);
  }
}

TEST_F(Page, OnOlderSystemsThe64BitVersionsAreNotFound) {
  // Windows 5.2 holds only while the page is made; afterwards it goes back to 6.2, the value
  // NothingFoundOnANewerSystemAsksForTheAdministratorOnce also leaves.
  machine::SetReportedWindowsVersion({5, 2, 3790, 2});
  AddHostEntry(4);
  AddHostEntry(8);
  OpenMainWindow();
  machine::SetReportedWindowsVersion({6, 2, 9200, 2});
  EXPECT_EQ(HostTable().size(), 10u);
  // The table keeps all ten rows; index 8's entry was added yet reads as not found under 5.2.
  EXPECT_EQ(HostTable()[8].found, 0);
  EXPECT_FALSE(window_->GetPage()->Box(8)->IsWindowVisible());
}

TEST_F(Page, NothingFoundOnANewerSystemAsksForTheAdministratorOnce) {
  const struct {
    machine::WindowsVersion version;
    bool warned;
  } cases[] = {{{6, 2, 9200, 2}, true},
               {{6, 1, 7601, 2}, true},
               {{6, 0, 6000, 2}, false},
               {{6, 3, 9600, 2}, false}};
  // Only 6.1 and 6.2 warn; 6.0 and 6.3 stay silent, with no host entries added in any case.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version.minor);
    desktop::ClearMessageBoxes();
    machine::SetReportedWindowsVersion(c.version);
    // The warning comes once the page's controls are all there.
    bool controlsThere = false;
    if (c.warned) {
      // Runs while the box is up and records whether the page's last controls, box 9 included,
      // already exist as live windows; it answers OK.
      desktop::ScriptMessageBoxAnswer([&](const desktop::MessageBoxRecord&) {
        PageA2A* page = window_->GetPage();
        controlsThere = page->GetDlgItem(IDC_MISSING_VERSIONS) != nullptr &&
                        page->GetDlgItem(IDC_UNINSTALL) != nullptr && page->Box(9) != nullptr &&
                        IsWindow(page->Box(9)->m_hWnd);
        return IDOK;
      });
    }
    OpenMainWindow();
    EXPECT_EQ(controlsThere, c.warned);
    const auto& boxes = desktop::MessageBoxes();
    ASSERT_EQ(boxes.size(), c.warned ? 1u : 0u);
    if (c.warned) {
      EXPECT_EQ(boxes[0].text, u"WIN8、WIN2008系统，请以管理员身份运行本安装！");
      EXPECT_EQ(boxes[0].caption, std::u16string(AfxGetAppName()));
      // The low four bits hold the button set, and MB_OK is zero.
      EXPECT_EQ(boxes[0].style & 0xF, static_cast<UINT>(MB_OK));
    }
    // Each case closes the window so the next OpenMainWindow makes a fresh page under its own
    // version.
    CloseMainWindow();
  }
  machine::SetReportedWindowsVersion({6, 2, 9200, 2});
}

TEST_F(Page, WithoutAdministratorRightsNoKeyOpensForFullAccessSoNothingIsFound) {
  AddHostEntry(4);
  AddHostEntry(8);
  // Administrator rights are withdrawn only while the page is made, so no entry, 4 and 8 included,
  // is found and the same warning appears.
  machine::SetAdministrator(false);
  OpenMainWindow();
  machine::SetAdministrator(true);
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(window_->GetPage()->Box(i)->IsWindowVisible()) << i;
  ASSERT_EQ(desktop::MessageBoxes().size(), 1u);
  EXPECT_EQ(desktop::MessageBoxes()[0].text, u"WIN8、WIN2008系统，请以管理员身份运行本安装！");
}

TEST_F(Page, ButtonsAndTheSentenceSitWhereThePageWantsThem) {
  AddHostEntry(4);
  OpenMainWindow();
  PageA2A* page = window_->GetPage();
  const struct {
    int id;
    CRect rect;
    const char16_t* caption;
  } controls[] = {{IDC_INSTALL, {170, 0, 330, 40}, u""},
                  {IDC_AUTHOR_LINK, {170, 65, 250, 85}, u"作者博客"},
                  {IDC_UNINSTALL, {250, 65, 330, 85}, u"卸载插件"},
                  {IDC_MISSING_VERSIONS, {2, 135, 508, 165}, nullptr}};
  for (const auto& c : controls) {
    CWnd* control = page->GetDlgItem(c.id);
    ASSERT_NE(control, nullptr) << c.id;
    CRect rect;
    control->GetWindowRect(&rect);
    page->ScreenToClient(&rect);
    EXPECT_EQ(rect, c.rect) << c.id;
    if (c.caption != nullptr) {
      CString caption;
      control->GetWindowText(caption);
      EXPECT_EQ(caption.Str(), c.caption);
      EXPECT_EQ(control->GetStyle() & BS_TYPEMASK, static_cast<DWORD>(BS_OWNERDRAW));
    }
    // Every control has the stock GUI font.
    EXPECT_EQ(reinterpret_cast<HGDIOBJ>(control->SendMessage(WM_GETFONT)),
              GetStockObject(DEFAULT_GUI_FONT))
        << c.id;
  }
}

}  // namespace
}  // namespace setup_test
