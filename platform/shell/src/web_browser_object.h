// The web browser control's object: its automation interface, its host and its history.
// Its window (browser_window.cpp) holds one reference and drops it when it is destroyed;
// from then on every call fails with E_FAIL.
#pragma once

#include <shell/web_browser.h>

#include <atomic>
#include <string>
#include <vector>

namespace shell {

class WebBrowser final : public IWebBrowser2 {
 public:
  WebBrowser(HWND window, IDocHostUIHandler* host);

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  // IDispatch: the control offers no type information and no late-bound calls.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* pctinfo) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID lcid,
                                          DISPID* rgDispId) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags,
                                   DISPPARAMS* pDispParams, VARIANT* pVarResult,
                                   EXCEPINFO* pExcepInfo, UINT* puArgErr) override;
  // IWebBrowser2
  HRESULT STDMETHODCALLTYPE GoBack() override;
  HRESULT STDMETHODCALLTYPE GoForward() override;
  HRESULT STDMETHODCALLTYPE Refresh() override;
  HRESULT STDMETHODCALLTYPE Stop() override;
  HRESULT STDMETHODCALLTYPE Navigate(BSTR URL, VARIANT* Flags, VARIANT* TargetFrameName,
                                     VARIANT* PostData, VARIANT* Headers) override;
  HRESULT STDMETHODCALLTYPE Navigate2(VARIANT* URL, VARIANT* Flags, VARIANT* TargetFrameName,
                                      VARIANT* PostData, VARIANT* Headers) override;
  HRESULT STDMETHODCALLTYPE get_LocationURL(BSTR* LocationURL) override;
  HRESULT STDMETHODCALLTYPE get_LocationName(BSTR* LocationName) override;
  HRESULT STDMETHODCALLTYPE get_Busy(VARIANT_BOOL* pBool) override;
  HRESULT STDMETHODCALLTYPE get_HWND(LONG_PTR* pHWND) override;

  // For the window: what the page shows, and the host's answers.
  const std::u16string& Location() const { return location_; }
  DWORD HostFlags() const { return hostFlags_; }
  // Offers the context menu at `screen` to the host; records the control's own menu when
  // the host does not take it.
  void ContextMenu(POINT screen);
  // The window is gone: lets go of the host.
  void WindowDestroyed();

 private:
  ~WebBrowser();
  // Shows `url` (recorded, the host asked for its flags) without touching the history.
  void Show(const std::u16string& url);
  // Asks the host for its display flags.
  DWORD AskHostFlags();

  std::atomic<ULONG> refs_{1};
  HWND window_;
  IDocHostUIHandler* host_;
  std::u16string location_;
  DWORD hostFlags_ = 0;
  std::vector<std::u16string> back_;
  std::vector<std::u16string> forward_;
};

// Registers the control's window class (once) in this module; returns the module.
HINSTANCE RegisterBrowserWindowClass();

}  // namespace shell
