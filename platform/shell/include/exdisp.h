// The web browser control's automation interface: the part of IWebBrowser2 that the
// control offers here. It fetches nothing (the machine has no network): every address it
// is sent to is recorded and shown as a placeholder page (see shell/web_browser.h).
#pragma once

#include <windows.h>

#include <oaidl.h>

// Navigation flags (Navigate's Flags argument): accepted and ignored, as nothing is cached.
#define navOpenInNewWindow 0x1
#define navNoHistory 0x2
#define navNoReadFromCache 0x4
#define navNoWriteToCache 0x8

struct IWebBrowser2 : IDispatch {
  virtual HRESULT STDMETHODCALLTYPE GoBack() = 0;
  virtual HRESULT STDMETHODCALLTYPE GoForward() = 0;
  virtual HRESULT STDMETHODCALLTYPE Refresh() = 0;
  virtual HRESULT STDMETHODCALLTYPE Stop() = 0;
  // Opens `URL`; the other arguments may be null.
  virtual HRESULT STDMETHODCALLTYPE Navigate(BSTR URL, VARIANT* Flags, VARIANT* TargetFrameName,
                                             VARIANT* PostData, VARIANT* Headers) = 0;
  // Opens the address held by `URL` (a VT_BSTR).
  virtual HRESULT STDMETHODCALLTYPE Navigate2(VARIANT* URL, VARIANT* Flags,
                                              VARIANT* TargetFrameName, VARIANT* PostData,
                                              VARIANT* Headers) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_LocationURL(BSTR* LocationURL) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_LocationName(BSTR* LocationName) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Busy(VARIANT_BOOL* pBool) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_HWND(LONG_PTR* pHWND) = 0;
};
DEFINE_INTERFACE_IDENTITY(IWebBrowser2, "D30C1661-CDAF-11D0-8A3E-00C04FC9E26E");
inline constexpr IID IID_IWebBrowser2 = __uuidof(IWebBrowser2);
inline constexpr CLSID CLSID_WebBrowser = GuidFromText("8856F961-340A-11D0-A96B-00C04FD705A2");
