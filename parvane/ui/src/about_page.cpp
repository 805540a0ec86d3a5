/*
 * Shows the help tab's web page. OnInitDialog makes a plain child container, places a
 * CDazuvWebBrowser in it slightly larger than the container so the browser's edges are clipped,
 * gives the browser its host flags and opens the help address. The browser answers the host-info
 * and context-menu callbacks itself.
 */
#include "parvane/ui/about_page.h"

#include "parvane/ui/resource.h"

namespace {

// Dialog look, no 3-D border, no scroll bars, forms autocomplete, themes.
constexpr DWORD kBrowserHostFlags = DOCHOSTUIFLAG_DIALOG | DOCHOSTUIFLAG_NO3DBORDER |
                                    DOCHOSTUIFLAG_SCROLL_NO |
                                    DOCHOSTUIFLAG_ENABLE_FORMS_AUTOCOMPLETE | DOCHOSTUIFLAG_THEME;

const CRect kContainerRect(1, 1, 470, 154);
// Larger than the container, so that the browser's border lies outside it.
const CRect kBrowserRect(-4, -2, 460, 146);

}  // namespace

IMPLEMENT_DYNCREATE(CDazuvWebBrowser, CHtmlView)

HRESULT CDazuvWebBrowser::OnShowContextMenu(DWORD, LPPOINT, LPUNKNOWN, LPDISPATCH) {
  // S_OK tells the browser the host has handled the menu, so no menu appears.
  return S_OK;
}

HRESULT CDazuvWebBrowser::OnGetHostInfo(DOCHOSTUIINFO* info) {
  info->dwFlags = m_dwHostFlags;
  return S_OK;
}

IMPLEMENT_DYNAMIC(ABOUT, CDialog)

ABOUT::ABOUT() : CDialog(IDD_HELP_PAGE) {}

BOOL ABOUT::OnInitDialog() {
  CDialog::OnInitDialog();
  if (!m_container.CreateEx(0, u"#32770", u"", WS_CHILD | WS_CLIPSIBLINGS, kContainerRect, this, 0))
    return TRUE;
  m_container.ShowWindow(SW_SHOW);
  auto* browser = new CDazuvWebBrowser;
  // Set before Navigate: OnGetHostInfo copies m_dwHostFlags into the host info the browser asks
  // for.
  browser->m_dwHostFlags = kBrowserHostFlags;
  if (!browser->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, kBrowserRect, &m_container, 0))
    return TRUE;
  m_pBrowser = browser;
  browser->Navigate(kHelpPageUrl);
  return TRUE;
}
