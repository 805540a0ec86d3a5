// The bottom view's tab control with its pages: child dialogs laid out under the tab row,
// one shown at a time. Only a click on the tab row swaps the page on show.
#pragma once

#include <afxcmn.h>

#define MAX_TAB_PAGES 16

class CTabSheet : public CTabCtrl {
 public:
  // Appends a page made later from `templateId`; ignored once 16 pages are there.
  void AddTabPage(CDialog* page, UINT templateId, LPCWSTR title);
  // Creates each page as a child of the tab control with its tab item; page 0 on show.
  void CreateAllPages();
  // Places every page under the tab row; page 0 shown, the others hidden.
  void LayoutPages();

  int PageCount() const { return m_nPageCount; }

 protected:
  afx_msg void OnLButtonDown(UINT flags, CPoint point);

  DECLARE_MESSAGE_MAP()

 private:
  LPCWSTR m_titles[MAX_TAB_PAGES] = {};
  int m_nPageCount = 0;
  int m_nCurrentPage = 0;
  CDialog* m_pages[MAX_TAB_PAGES] = {};
  UINT m_templateIds[MAX_TAB_PAGES] = {};
};
