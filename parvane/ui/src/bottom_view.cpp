/*
 * Builds the bottom pane's tab sheet from one table of template ids and captions, and keeps tabs
 * and pages in step with the chosen language. OnInitialUpdate binds the tab control and adds the
 * four pages once. A tab change reads the controls again, renders the symbol for the newly
 * selected tab, and relabels every page and tab caption by the options form's language.
 */
#include "parvane/ui/bottom_view.h"

#include <iterator>

#include "parvane/ui/main_frame.h"
#include "parvane/ui/resource.h"
#include "parvane/ui/right_view.h"
#include "ui_language.h"

namespace {

struct TabCaption {
  UINT templateId;
  const char16_t* chinese;
  const char16_t* english;
};

// The order fixes the tab indexes kCardTab to kToolsTab and must match the pages array in
// AddBottomPages.
constexpr TabCaption kTabs[] = {
    {IDD_CARD_PAGE, u"电子名片", u"Card"},
    {IDD_TEXT_PAGE, u"自助文本", u"Custom text"},
    {IDD_HELP_PAGE, u"帮助说明", u"Made in china"},
    {IDD_TOOLS_PAGE, u"parvane工具", u"parvane Tools"},
};

}  // namespace

LPCWSTR BottomTabCaption(int tab, int language) {
  // An index outside the table, such as 4 or -1, gets an empty caption instead of reading past the
  // array.
  if (tab < 0 || tab >= static_cast<int>(std::size(kTabs))) return u"";
  return language == 0 ? kTabs[tab].chinese : kTabs[tab].english;
}

IMPLEMENT_DYNCREATE(CBottomView, CFormView)

BEGIN_MESSAGE_MAP(CBottomView, CFormView)
ON_NOTIFY(TCN_SELCHANGE, IDC_TAB_SHEET, OnTabChange)
END_MESSAGE_MAP()

CBottomView::CBottomView() : CFormView(IDD_BOTTOM_VIEW) {}

void CBottomView::DoDataExchange(CDataExchange* dx) {
  CFormView::DoDataExchange(dx);
  DDX_Control(dx, IDC_TAB_SHEET, m_tabSheet);
}

void CBottomView::OnInitialUpdate() {
  // A second run would append four more pages to the sheet, which never removes any.
  if (m_bPagesAdded) return;
  m_bPagesAdded = true;
  UpdateData(FALSE);  // binds the tab control
  AddBottomPages();
}

void CBottomView::AddBottomPages() {
  const int language = HostUsesChinese() ? 0 : 1;
  CDialog* pages[] = {&m_cardPage, &m_textPage, &m_helpPage, &m_toolsPage};
  for (int tab = 0; tab < static_cast<int>(std::size(kTabs)); ++tab) {
    m_tabSheet.AddTabPage(pages[tab], kTabs[tab].templateId, BottomTabCaption(tab, language));
  }
  m_tabSheet.CreateAllPages();
}

void CBottomView::RelabelBottomTabs() {
  CRightView* options = g_pMainFrame ? g_pMainFrame->m_pRightView : nullptr;
  if (options == nullptr) return;
  const int language = FollowUiLanguage(*options);
  for (int tab = 0; tab < static_cast<int>(std::size(kTabs)); ++tab) {
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<LPWSTR>(BottomTabCaption(tab, language));
    m_tabSheet.SetItem(tab, &item);
  }
  m_tabSheet.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
}

int CBottomView::SelectedTab() const {
  return m_tabSheet.GetCurSel();
}

void CBottomView::OnTabChange(NMHDR*, LRESULT* result) {
  UpdateData(TRUE);
  // Rendering first lets the symbol follow the tab just selected, since RenderQr encodes the
  // selected tab's text.
  if (g_pMainFrame) g_pMainFrame->RenderQr();
  m_cardPage.RelabelCardFields();
  m_textPage.RelabelTextPage();
  m_helpPage.UpdateData(FALSE);
  m_helpPage.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
  m_toolsPage.RelabelControls();
  RelabelBottomTabs();
  *result = 0;
}
