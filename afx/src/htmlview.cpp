/*
 * Hosts an embedded web browser control inside a view. Create builds the view window, then the
 * browser as a child filling its client area, and keeps both the browser's automation interface
 * and its window handle. HostHandler forwards the browser's host UI callbacks to the view's
 * overridable OnShowContextMenu and OnGetHostInfo. Navigation calls go to the browser interface
 * and do nothing once it is gone. OnSize keeps the browser window the size of the view, and
 * OnDestroy releases the interface together with the window.
 */
#include "afx/htmlview.h"

#include <oleauto.h>
#include <shell/web_browser.h>

#include "afx/msg_crackers.h"

IMPLEMENT_DYNCREATE(CHtmlView, CFormView)

BEGIN_MESSAGE_MAP(CHtmlView, CFormView)
ON_WM_SIZE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

HRESULT STDMETHODCALLTYPE CHtmlView::HostHandler::QueryInterface(REFIID riid, void** ppv) {
  // COM requires E_POINTER for a null output pointer.
  if (ppv == nullptr) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_IDocHostUIHandler) {
    *ppv = static_cast<IDocHostUIHandler*>(this);
    return S_OK;
  }
  *ppv = nullptr;
  return E_NOINTERFACE;
}

HRESULT STDMETHODCALLTYPE CHtmlView::HostHandler::ShowContextMenu(DWORD id, POINT* point,
                                                                  IUnknown* commandTarget,
                                                                  IDispatch* object) {
  // The default OnShowContextMenu returns S_FALSE, which leaves the browser to show its own menu.
  return view_.OnShowContextMenu(id, point, commandTarget, object);
}

HRESULT STDMETHODCALLTYPE CHtmlView::HostHandler::GetHostInfo(DOCHOSTUIINFO* info) {
  // A null info is refused before the override ever sees it.
  return info != nullptr ? view_.OnGetHostInfo(info) : E_POINTER;
}

// A null template name: this view loads no dialog template.
CHtmlView::CHtmlView() : CFormView(static_cast<LPCWSTR>(nullptr)) {}

CHtmlView::~CHtmlView() {
  if (m_pBrowserApp != nullptr) m_pBrowserApp->Release();
}

BOOL CHtmlView::Create(LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect,
                       CWnd* parent, UINT id, CCreateContext* context) {
  // CView::Create is called directly, bypassing CFormView's version.
  if (!CView::Create(className, windowName, style, rect, parent, id, context)) return FALSE;
  CRect client;
  GetClientRect(&client);
  // The browser gets the client rectangle as it is now; OnSize keeps it matched afterwards.
  if (FAILED(shell::CreateWebBrowser(m_hWnd, client, AFX_IDW_PANE_FIRST, &host_, &m_pBrowserApp))) {
    DestroyWindow();  // the view goes with its window
    return FALSE;
  }
  LONG_PTR browser = 0;
  // get_HWND reports the window as a LONG_PTR; if it sets nothing, browserWindow_ stays null and
  // OnSize leaves the browser alone.
  m_pBrowserApp->get_HWND(&browser);
  browserWindow_ = reinterpret_cast<HWND>(browser);
  return TRUE;
}

void CHtmlView::Navigate(LPCWSTR url, DWORD, LPCWSTR, LPCWSTR, LPVOID, DWORD) {
  if (m_pBrowserApp == nullptr || url == nullptr) return;
  // The browser takes a BSTR, so the URL is copied into one and freed after the call; the flags,
  // target frame, headers and post data are not passed on.
  BSTR text = SysAllocString(url);
  m_pBrowserApp->Navigate(text, nullptr, nullptr, nullptr, nullptr);
  SysFreeString(text);
}

void CHtmlView::Navigate2(LPCWSTR url, DWORD flags, LPCWSTR targetFrameName, LPCWSTR headers,
                          LPVOID postedData, DWORD postedDataLength) {
  // Forwards everything unchanged, so Navigate2 and Navigate behave alike.
  Navigate(url, flags, targetFrameName, headers, postedData, postedDataLength);
}

void CHtmlView::GoBack() {
  if (m_pBrowserApp != nullptr) m_pBrowserApp->GoBack();
}

void CHtmlView::GoForward() {
  if (m_pBrowserApp != nullptr) m_pBrowserApp->GoForward();
}

void CHtmlView::Refresh() {
  if (m_pBrowserApp != nullptr) m_pBrowserApp->Refresh();
}

void CHtmlView::Stop() {
  if (m_pBrowserApp != nullptr) m_pBrowserApp->Stop();
}

CString CHtmlView::GetLocationURL() const {
  CString url;
  BSTR text = nullptr;
  // The BSTR becomes the caller's to free; SysFreeString accepts null, which covers every failure
  // path.
  if (m_pBrowserApp != nullptr && SUCCEEDED(m_pBrowserApp->get_LocationURL(&text)) &&
      text != nullptr)
    url = text;
  SysFreeString(text);
  return url;
}

HRESULT CHtmlView::OnGetHostInfo(DOCHOSTUIINFO*) {
  // E_NOTIMPL leaves the browser on its default host settings.
  return E_NOTIMPL;
}

HRESULT CHtmlView::OnShowContextMenu(DWORD, LPPOINT, LPUNKNOWN, LPDISPATCH) {
  return S_FALSE;
}

// Nothing to draw: the browser child covers the client area.
void CHtmlView::OnDraw(CDC*) {}

void CHtmlView::OnSize(UINT type, int cx, int cy) {
  CFormView::OnSize(type, cx, cy);
  // IsWindow guards against a browser window that has already been destroyed.
  if (browserWindow_ != nullptr && ::IsWindow(browserWindow_)) {
    ::SetWindowPos(browserWindow_, nullptr, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void CHtmlView::OnDestroy() {
  // Released with the window, so the destructor later finds null and does not release again.
  if (m_pBrowserApp != nullptr) m_pBrowserApp->Release();
  m_pBrowserApp = nullptr;
  browserWindow_ = nullptr;
  CFormView::OnDestroy();
}
