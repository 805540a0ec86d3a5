// CHtmlView: a view that hosts the web browser control. The control fetches nothing here
// (there is no network): each address is recorded and shown as a placeholder page. The
// control asks the view for its display flags (OnGetHostInfo) at every page and offers it
// the context menu (OnShowContextMenu).
#pragma once

#include <exdisp.h>
#include <mshtmhst.h>

#include "afx/formview.h"

class CHtmlView : public CFormView {
  DECLARE_DYNCREATE(CHtmlView)

 public:
  CHtmlView();
  ~CHtmlView() override;

  // Creates the view and the browser control filling it.
  BOOL Create(LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
              UINT id, CCreateContext* context = nullptr) override;

  // Opens `url`; the other arguments are accepted as the framework's are and not used.
  void Navigate(LPCWSTR url, DWORD flags = 0, LPCWSTR targetFrameName = nullptr,
                LPCWSTR headers = nullptr, LPVOID postedData = nullptr, DWORD postedDataLength = 0);
  void Navigate2(LPCWSTR url, DWORD flags = 0, LPCWSTR targetFrameName = nullptr,
                 LPCWSTR headers = nullptr, LPVOID postedData = nullptr,
                 DWORD postedDataLength = 0);
  void GoBack();
  void GoForward();
  void Refresh();
  void Stop();
  CString GetLocationURL() const;

  // The control asks for the host's display flags. The default gives none (E_NOTIMPL).
  virtual HRESULT OnGetHostInfo(DOCHOSTUIINFO* info);
  // The user asked for a context menu at `point` (screen). S_OK: the view handled it and
  // the control shows none; the default (S_FALSE) lets the control show its own.
  virtual HRESULT OnShowContextMenu(DWORD id, LPPOINT point, LPUNKNOWN commandTarget,
                                    LPDISPATCH object);

  void OnDraw(CDC* dc) override;

  IWebBrowser2* m_pBrowserApp = nullptr;

 protected:
  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnDestroy();

  DECLARE_MESSAGE_MAP()

 private:
  // What the control calls back: it forwards to the view's two hooks. It lives inside the
  // view, so its reference count does not own anything.
  class HostHandler : public IDocHostUIHandler {
   public:
    explicit HostHandler(CHtmlView& view) : view_(view) {}
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE ShowContextMenu(DWORD id, POINT* point, IUnknown* commandTarget,
                                              IDispatch* object) override;
    HRESULT STDMETHODCALLTYPE GetHostInfo(DOCHOSTUIINFO* info) override;

   private:
    CHtmlView& view_;
  };

  HostHandler host_{*this};
  HWND browserWindow_ = nullptr;
};
