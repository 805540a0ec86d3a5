// The lower pane: a form whose whole area is the tab sheet with the four pages (card, free
// text, help, drawing tools). The page on show decides which text is encoded.
#pragma once

#include <afxext.h>

#include "parvane/ui/about_page.h"
#include "parvane/ui/card_page.h"
#include "parvane/ui/tab_sheet.h"
#include "parvane/ui/text_page.h"
#include "parvane/ui/tools_page.h"

class CBottomView : public CFormView {
  DECLARE_DYNCREATE(CBottomView)

 public:
  // Tab indexes.
  static constexpr int kCardTab = 0;
  static constexpr int kTextTab = 1;
  static constexpr int kHelpTab = 2;
  static constexpr int kToolsTab = 3;

  void DoDataExchange(CDataExchange* dx) override;
  // Adds the pages once.
  void OnInitialUpdate() override;

  // The four pages with captions in the host's language.
  void AddBottomPages();
  // The tab captions by the options form's language.
  void RelabelBottomTabs();
  // The selected tab of the tab control.
  int SelectedTab() const;

  bool m_bPagesAdded = false;
  CTabSheet m_tabSheet;
  c_text m_textPage;
  c_card m_cardPage;
  ABOUT m_helpPage;
  Crandwin m_toolsPage;

 protected:
  CBottomView();

  afx_msg void OnTabChange(NMHDR* header, LRESULT* result);

  DECLARE_MESSAGE_MAP()
};

// The caption of tab `tab` (0 to 3) in Chinese (language 0) or English (otherwise).
LPCWSTR BottomTabCaption(int tab, int language);
