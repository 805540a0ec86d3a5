// The help page: the maker's update page in an embedded HTML view without borders, scroll
// bars or context menu.
#pragma once

#include <afxhtml.h>
#include <afxwin.h>

#include <memory>

class CDazuvWebBrowser : public CHtmlView {
  DECLARE_DYNCREATE(CDazuvWebBrowser)

 public:
  // No context menu.
  HRESULT OnShowContextMenu(DWORD id, LPPOINT point, LPUNKNOWN commandTarget,
                            LPDISPATCH object) override;
  // The host flags are m_dwHostFlags.
  HRESULT OnGetHostInfo(DOCHOSTUIINFO* info) override;

  DWORD m_dwHostFlags = 0;
};

// The page's address on the maker's web server.
inline constexpr char16_t kHelpPageUrl[] = u"http://www.pandrel.example/update/qr.html";

class ABOUT : public CDialog {
  DECLARE_DYNAMIC(ABOUT)

 public:
  ABOUT();

  // Makes the container and the browser in it and opens the help page.
  BOOL OnInitDialog() override;

  CDazuvWebBrowser* Browser() const { return m_pBrowser; }

 private:
  CWnd m_container;  // holds the browser (and destroys it with itself); its border lies outside
  CDazuvWebBrowser* m_pBrowser = nullptr;  // deletes itself with its window
};
