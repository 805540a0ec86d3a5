// The free-text page (tab 1) as far as the tool window needs it: its template and the text
// that the render encodes, re-encoded at every change. Capture and recognition come with the
// page's own part.
#pragma once

#include <afxwin.h>

class CMainFrame;

class c_text : public CDialog {
  DECLARE_DYNAMIC(c_text)

 public:
  c_text();

  void DoDataExchange(CDataExchange* dx) override;

  CString m_strText;                   // edit 3011: the text to encode
  CMainFrame* m_pMainFrame = nullptr;  // set by the tool window before the page is made

 protected:
  // Takes the text and renders again.
  afx_msg void OnTextChange();

  DECLARE_MESSAGE_MAP()
};
