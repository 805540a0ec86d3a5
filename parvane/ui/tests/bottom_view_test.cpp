// The bottom view: the four pages under the tab row, captions by language, pages swapped
// only by a click on the tab row, the text each tab gives the render, and the help page.
#include <desktop/input.h>

#include "parvane/ui/resource.h"
#include "tool_window_fixture.h"

namespace {

class BottomView : public ToolWindowFixture {
 protected:
  // The item text is read into a fixed 64-character buffer, so a longer caption would come back
  // cut short.
  CString TabText(int tab) const {
    WCHAR text[64] = {};
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = 64;
    Bottom().m_tabSheet.GetItem(tab, &item);
    return CString(text);
  }
  std::vector<CString> TabTexts() const {
    std::vector<CString> texts;
    for (int tab = 0; tab < Bottom().m_tabSheet.GetItemCount(); ++tab)
      texts.push_back(TabText(tab));
    return texts;
  }
  // The array order is the tab order: 0 card, 1 text, 2 help, 3 tools; `tab` must be 0 to 3.
  CDialog* Page(int tab) const {
    CDialog* pages[] = {&Bottom().m_cardPage, &Bottom().m_textPage, &Bottom().m_helpPage,
                        &Bottom().m_toolsPage};
    return pages[tab];
  }
  // Gives -1 when no page is visible, and records a failure when more than one is.
  int VisiblePage() const {
    int shown = -1;
    for (int tab = 0; tab < 4; ++tab) {
      if (Page(tab)->IsWindowVisible()) {
        EXPECT_EQ(shown, -1) << "one page at a time";
        shown = tab;
      }
    }
    return shown;
  }
};

// Each language opens and closes its own window, so the captions are built afresh from that host's
// language.
TEST_F(BottomView, FourPagesWithCaptionsInTheHostsLanguage) {
  struct {
    LONG language;
    std::vector<CString> captions;
  } cases[] = {{kChineseHost, {u"电子名片", u"自助文本", u"帮助说明", u"parvane工具"}},
               {kEnglishHost, {u"Card", u"Custom text", u"Made in china", u"parvane Tools"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    Open(c.language);
    EXPECT_EQ(TabTexts(), c.captions);
    EXPECT_EQ(Bottom().m_tabSheet.PageCount(), 4);
    EXPECT_EQ(VisiblePage(), 0);
    for (int tab = 0; tab < 4; ++tab) {
      // Every page is a child of the tab control itself, not of the bottom view.
      EXPECT_EQ(::GetParent(Page(tab)->m_hWnd), Bottom().m_tabSheet.m_hWnd);
    }
    Close();
  }
}

// Each page fills the tab control below the tab row: its left edge is the first tab's left edge,
// its top is one pixel under the tab row, and it stops 2 pixels short of the control's right and
// bottom.
TEST_F(BottomView, PagesLieUnderTheTabRow) {
  Open();
  CRect item, client;
  Bottom().m_tabSheet.GetItemRect(0, &item);
  Bottom().m_tabSheet.GetClientRect(&client);
  for (int tab = 0; tab < 4; ++tab) {
    CRect page;
    Page(tab)->GetWindowRect(&page);
    Bottom().m_tabSheet.ScreenToClient(&page);
    EXPECT_EQ(page, CRect(item.left, item.bottom + 1, client.right - 2, client.bottom - 2)) << tab;
  }
}

TEST_F(BottomView, OnlyAClickOnTheTabRowSwapsThePages) {
  Open();
  ClickTab(1);
  EXPECT_EQ(Bottom().SelectedTab(), 1);
  EXPECT_EQ(VisiblePage(), 1);
  ClickTab(3);
  EXPECT_EQ(VisiblePage(), 3);

  // A selection made another way re-renders and relabels but leaves the page on show.
  Bottom().m_tabSheet.SetCurSel(0);
  // A TCN_SELCHANGE notification built by hand goes to the view without a click on the tab row, so
  // the selection changes but the page shown stays that of tab 3.
  NMHDR header{Bottom().m_tabSheet.m_hWnd, IDC_TAB_SHEET, TCN_SELCHANGE};
  Bottom().SendMessage(WM_NOTIFY, IDC_TAB_SHEET, reinterpret_cast<LPARAM>(&header));
  EXPECT_EQ(Bottom().SelectedTab(), 0);
  EXPECT_EQ(VisiblePage(), 3);
}

// MAX_TAB_PAGES + 1 pages are offered to a fresh sheet; the last one is dropped and the count
// stops at the limit.
TEST_F(BottomView, ASeventeenthPageIsIgnored) {
  CTabSheet sheet;
  CDialog pages[MAX_TAB_PAGES + 1];
  for (auto& page : pages) sheet.AddTabPage(&page, IDD_HELP_PAGE, u"page");
  EXPECT_EQ(sheet.PageCount(), MAX_TAB_PAGES);
}

TEST_F(BottomView, ChoosingChineseOnAnEnglishHostLeavesTheTabsEnglish) {
  Open(kEnglishHost);
  // The click goes through FollowUiLanguage: on an English host a Chinese choice is read as
  // English, so the tab captions stay English.
  Click(*Options().GetDlgItem(IDC_LANGUAGE_CHINESE));
  EXPECT_EQ(TabText(0), CString(u"Card"))
      << "the tabs found the host's language other than Chinese";
  // The form itself follows its radio buttons as it finds them.
  EXPECT_EQ(TextOf(IDC_MASK_GROUP), CString(u"掩码方式(P)"));
  // On a Chinese host the tabs follow the radio buttons both ways.
  Close();
  // On a Chinese host FollowUiLanguage keeps the radio button's value, so each click relabels the
  // help tab.
  Open(kChineseHost);
  Click(*Options().GetDlgItem(IDC_LANGUAGE_ENGLISH));
  EXPECT_EQ(TabText(2), CString(u"Made in china"));
  Click(*Options().GetDlgItem(IDC_LANGUAGE_CHINESE));
  EXPECT_EQ(TabText(2), CString(u"帮助说明"));
}

TEST_F(BottomView, EachTabGivesTheRenderItsText) {
  Open();
  // UpdateData(TRUE) moves the edit's text into the card page's members, where the frame reads the
  // card text.
  Bottom().m_cardPage.SetDlgItemText(IDC_CARD_REAL_CONTENT, u"MECARD:N:Li;;");
  Bottom().m_cardPage.UpdateData(TRUE);
  SetFreeText(u"free text");  // tab 0 is selected: the text waits for its tab
  EXPECT_EQ(Frame().SelectedText(false), CString(u"MECARD:N:Li;;"));
  ClickTab(1);
  EXPECT_EQ(Frame().SelectedText(false), CString(u"free text"));
  ClickTab(2);
  // The help tab hands the render a fixed text, checked here only by its first six characters.
  EXPECT_EQ(Frame().SelectedText(false).Left(6), CString(u"有了矢量方格"));
  EXPECT_EQ(Frame().SelectedText(true), CString())
      << "the vector output encodes only the card and text tabs";
  ClickTab(3);
  EXPECT_EQ(Frame().SelectedText(false), CString());
}

// The free text first makes the vector button enabled, so the later checks show that the help tab
// turns it off.
TEST_F(BottomView, TheHelpTabShowsItsParagraphsSymbolWithoutOutputsAndTheToolsTabNone) {
  Open();
  ClickTab(1);
  SetFreeText(u"parvane");
  EXPECT_TRUE(Enabled(IDC_MAKE_VECTOR));
  ClickTab(2);
  EXPECT_TRUE(Frame().m_bHaveSymbol);
  EXPECT_FALSE(Frame().SelectedText(false).IsEmpty());
  EXPECT_FALSE(TextOf(IDC_VERSION_READOUT).IsEmpty());
  EXPECT_FALSE(TextOf(IDC_RESOLUTION).IsEmpty());
  for (int id : {IDC_COPY_BITMAP, IDC_PLACE_BITMAP, IDC_MAKE_VECTOR})
    EXPECT_FALSE(Enabled(id)) << id;
  ClickTab(3);
  EXPECT_FALSE(Frame().m_bHaveSymbol);
  // On the tools tab the symbol is dropped and the version readout is emptied.
  EXPECT_EQ(TextOf(IDC_VERSION_READOUT), CString());
  for (int id : {IDC_COPY_BITMAP, IDC_PLACE_BITMAP, IDC_MAKE_VECTOR})
    EXPECT_FALSE(Enabled(id)) << id;
}

TEST_F(BottomView, TheHelpPageOpensTheMakersPageWithoutBordersOrContextMenu) {
  Open();
  ABOUT& help = Bottom().m_helpPage;
  CDazuvWebBrowser* browser = help.Browser();
  ASSERT_NE(browser, nullptr);
  EXPECT_EQ(browser->GetLocationURL(), CString(kHelpPageUrl));
  // The host flag word is checked both as stored and as OnGetHostInfo reports it, so that both
  // paths give the browser the same flags.
  EXPECT_EQ(browser->m_dwHostFlags, 0x4400Du);
  DOCHOSTUIINFO info{};
  EXPECT_EQ(browser->OnGetHostInfo(&info), S_OK);
  EXPECT_EQ(info.dwFlags, 0x4400Du);
  POINT point{10, 10};
  // For the document host's ShowContextMenu, S_OK tells the browser that the host has dealt with
  // the menu, so the browser shows no menu of its own.
  EXPECT_EQ(browser->OnShowContextMenu(0, &point, nullptr, nullptr), S_OK) << "no menu is shown";

  // The browser sits in a container over the page, its border outside the container.
  CWnd* container = browser->GetParent();
  EXPECT_EQ(container->GetParent(), &help);
  CRect inContainer;
  browser->GetWindowRect(&inContainer);
  container->ScreenToClient(&inContainer);
  // The browser's rectangle starts at (-4, -2) in the container's client space, so its border lies
  // outside the visible area.
  EXPECT_EQ(inContainer, CRect(-4, -2, 460, 146));
}

}  // namespace
