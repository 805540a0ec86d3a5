// The business-card page (tab 0) as far as the tool window needs it: its template and the
// real-content text that the render encodes. The MECARD form itself is built with the page.
#pragma once

#include <afxwin.h>

class CMainFrame;

class c_card : public CDialog {
  DECLARE_DYNAMIC(c_card)

 public:
  c_card();

  void DoDataExchange(CDataExchange* dx) override;

  CMainFrame* m_pMainFrame = nullptr;  // set by the tool window before the page is made
  CString m_strRealContent;            // edit 7010: the text to encode
};
