/*
 * Answers the browser control's IWebBrowser2 calls without loading anything. A navigation only
 * sets the shown address, records it with the host's display flags and repaints the window.
 * Navigate starts a new entry: it pushes the old address onto back_ and clears forward_. GoBack
 * and GoForward move the current address between the two lists, and all three end in Show, the
 * only place that asks the host for flags and records. The object starts with one reference and
 * deletes itself when Release brings the count to zero. Once WindowDestroyed has run, window_ is
 * null and the host has been released, so every call that needs the window returns E_FAIL.
 */
#include "web_browser_object.h"

#include <oleauto.h>

#include "record_store.h"

namespace shell {
namespace {

// Copies with an explicit length, so an empty location gives an empty BSTR rather than a null one;
// the caller frees it with SysFreeString.
BSTR Copy(const std::u16string& text) {
  return SysAllocStringLen(text.c_str(), static_cast<UINT>(text.size()));
}

}  // namespace

// The control holds its own reference on the host from here until WindowDestroyed.
WebBrowser::WebBrowser(HWND window, IDocHostUIHandler* host) : window_(window), host_(host) {
  if (host_ != nullptr) host_->AddRef();
}

WebBrowser::~WebBrowser() {
  // Releases the host if the window never did; WindowDestroyed nulls host_, so running it a second
  // time releases nothing.
  WindowDestroyed();
}

HRESULT STDMETHODCALLTYPE WebBrowser::QueryInterface(REFIID riid, void** ppv) {
  if (ppv == nullptr) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IWebBrowser2) {
    *ppv = static_cast<IWebBrowser2*>(this);
    AddRef();
    return S_OK;
  }
  *ppv = nullptr;
  return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE WebBrowser::AddRef() {
  return ++refs_;
}

ULONG STDMETHODCALLTYPE WebBrowser::Release() {
  const ULONG left = --refs_;
  if (left == 0) delete this;
  return left;
}

HRESULT STDMETHODCALLTYPE WebBrowser::GetTypeInfoCount(UINT* pctinfo) {
  if (pctinfo == nullptr) return E_POINTER;
  *pctinfo = 0;
  return S_OK;
}

HRESULT STDMETHODCALLTYPE WebBrowser::GetTypeInfo(UINT, LCID, ITypeInfo** ppTInfo) {
  if (ppTInfo != nullptr) *ppTInfo = nullptr;
  return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE WebBrowser::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
  return DISP_E_UNKNOWNNAME;
}

HRESULT STDMETHODCALLTYPE WebBrowser::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*,
                                             EXCEPINFO*, UINT*) {
  return DISP_E_MEMBERNOTFOUND;
}

HRESULT STDMETHODCALLTYPE WebBrowser::GoBack() {
  if (window_ == nullptr) return E_FAIL;
  if (back_.empty()) return E_FAIL;
  // The current page goes onto the forward list before the back entry replaces it, so GoForward
  // can return to it.
  forward_.push_back(location_);
  const std::u16string url = back_.back();
  back_.pop_back();
  Show(url);
  return S_OK;
}

HRESULT STDMETHODCALLTYPE WebBrowser::GoForward() {
  if (window_ == nullptr) return E_FAIL;
  if (forward_.empty()) return E_FAIL;
  back_.push_back(location_);
  const std::u16string url = forward_.back();
  forward_.pop_back();
  Show(url);
  return S_OK;
}

HRESULT STDMETHODCALLTYPE WebBrowser::Refresh() {
  if (window_ == nullptr) return E_FAIL;
  InvalidateRect(window_, nullptr, TRUE);
  return S_OK;
}

// Pages load at once here, so there is never a download to stop.
HRESULT STDMETHODCALLTYPE WebBrowser::Stop() {
  return window_ != nullptr ? S_OK : E_FAIL;
}

HRESULT STDMETHODCALLTYPE WebBrowser::Navigate(BSTR URL, VARIANT*, VARIANT*, VARIANT*, VARIANT*) {
  if (window_ == nullptr) return E_FAIL;
  if (URL == nullptr || URL[0] == 0) return E_INVALIDARG;
  // The empty address before the first navigation is not kept, so GoBack after a single page
  // fails.
  if (!location_.empty()) back_.push_back(location_);
  forward_.clear();
  Show(URL);
  return S_OK;
}

HRESULT STDMETHODCALLTYPE WebBrowser::Navigate2(VARIANT* URL, VARIANT* Flags,
                                                VARIANT* TargetFrameName, VARIANT* PostData,
                                                VARIANT* Headers) {
  // The type check comes before Navigate's window check, so a VARIANT that is not a string gives
  // E_INVALIDARG even after the window is gone.
  if (URL == nullptr || URL->vt != VT_BSTR) return E_INVALIDARG;
  return Navigate(URL->bstrVal, Flags, TargetFrameName, PostData, Headers);
}

HRESULT STDMETHODCALLTYPE WebBrowser::get_LocationURL(BSTR* LocationURL) {
  if (LocationURL == nullptr) return E_POINTER;
  *LocationURL = nullptr;
  // The out pointer is already null here, so a failure leaves the caller nothing to free.
  if (window_ == nullptr) return E_FAIL;
  *LocationURL = Copy(location_);
  return S_OK;
}

// A placeholder page has no title of its own: its name is its address.
HRESULT STDMETHODCALLTYPE WebBrowser::get_LocationName(BSTR* LocationName) {
  return get_LocationURL(LocationName);
}

HRESULT STDMETHODCALLTYPE WebBrowser::get_Busy(VARIANT_BOOL* pBool) {
  if (pBool == nullptr) return E_POINTER;
  *pBool = VARIANT_FALSE;
  // Busy is always reported false, even when E_FAIL is returned.
  return window_ != nullptr ? S_OK : E_FAIL;
}

HRESULT STDMETHODCALLTYPE WebBrowser::get_HWND(LONG_PTR* pHWND) {
  if (pHWND == nullptr) return E_POINTER;
  *pHWND = reinterpret_cast<LONG_PTR>(window_);
  return window_ != nullptr ? S_OK : E_FAIL;
}

void WebBrowser::ContextMenu(POINT screen) {
  const bool hostTookIt = host_ != nullptr && host_->ShowContextMenu(CONTEXT_MENU_DEFAULT, &screen,
                                                                     nullptr, nullptr) == S_OK;
  // Only S_OK counts as taken; S_FALSE or an error from the host leaves the control's own menu,
  // which is recorded.
  if (!hostTookIt) detail::Record(ContextMenuRecord{window_, screen});
}

void WebBrowser::WindowDestroyed() {
  window_ = nullptr;
  if (host_ != nullptr) host_->Release();
  host_ = nullptr;
}

void WebBrowser::Show(const std::u16string& url) {
  // The host is asked on every page shown, going back included, and the answer is kept for
  // HostFlags.
  hostFlags_ = AskHostFlags();
  location_ = url;
  detail::Record(NavigationRecord{window_, url, hostFlags_});
  InvalidateRect(window_, nullptr, TRUE);
}

DWORD WebBrowser::AskHostFlags() {
  if (host_ == nullptr) return 0;
  DOCHOSTUIINFO info{};
  info.cbSize = sizeof info;
  // A host that fails to answer gets no flags: the page is shown as if it asked for none.
  if (host_->GetHostInfo(&info) != S_OK) info.dwFlags = 0;
  // The host's style-sheet texts become the control's, which frees them.
  CoTaskMemFree(info.pchHostCss);
  CoTaskMemFree(info.pchHostNS);
  return info.dwFlags;
}

}  // namespace shell
