/*
 * A tab control over up to MAX_TAB_PAGES dialog pages. AddTabPage records each page, and
 * CreateAllPages then creates the dialogs and their tabs and lays them out with only the first
 * page shown. A click hides the current page and shows the clicked one. Pages added after
 * CreateAllPages are never created.
 */
#include "parvane/ui/tab_sheet.h"

BEGIN_MESSAGE_MAP(CTabSheet, CTabCtrl)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

void CTabSheet::AddTabPage(CDialog* page, UINT templateId, LPCWSTR title) {
  // Pages beyond MAX_TAB_PAGES are dropped without notice.
  if (m_nPageCount >= MAX_TAB_PAGES) return;
  m_titles[m_nPageCount] = title;
  m_pages[m_nPageCount] = page;
  m_templateIds[m_nPageCount] = templateId;
  ++m_nPageCount;
}

void CTabSheet::CreateAllPages() {
  for (int i = 0; i < m_nPageCount; ++i) {
    m_pages[i]->Create(m_templateIds[i], this);
    InsertItem(i, m_titles[i]);
  }
  LayoutPages();
}

void CTabSheet::LayoutPages() {
  if (m_nPageCount == 0) return;
  CRect item, client;
  GetItemRect(0, &item);
  GetClientRect(&client);
  // Example: with the first tab at left 2, bottom 22 and a 300 by 200 client area, each page goes
  // to (2, 23) at 296 by 175.
  for (int i = 0; i < m_nPageCount; ++i) {
    if (m_pages[i]->m_hWnd == nullptr) continue;
    ::SetWindowPos(m_pages[i]->m_hWnd, HWND_TOP, item.left, item.bottom + 1,
                   client.right - item.left - 2, client.bottom - item.bottom - 3,
                   i == 0 ? SWP_SHOWWINDOW : SWP_HIDEWINDOW);
  }
}

void CTabSheet::OnLButtonDown(UINT flags, CPoint point) {
  // The control selects the clicked tab and tells the bottom view first.
  CTabCtrl::OnLButtonDown(flags, point);
  const int focused = GetCurFocus();
  if (focused < 0 || focused >= m_nPageCount || focused == m_nCurrentPage) return;
  if (m_pages[m_nCurrentPage]->m_hWnd != nullptr) m_pages[m_nCurrentPage]->ShowWindow(SW_HIDE);
  m_nCurrentPage = focused;
  if (m_pages[m_nCurrentPage]->m_hWnd != nullptr) m_pages[m_nCurrentPage]->ShowWindow(SW_SHOW);
}
