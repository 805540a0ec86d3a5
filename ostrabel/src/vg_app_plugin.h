// The plug-in object: the host's IVGAppPlugin and, once BeginSession has registered it, the
// host's event sink, which turns command events into the three commands.
#pragma once

#include <host/host.h>

namespace ostrabel {

class CVGAppPlugin final : public IVGAppPlugin {
 public:
  // Count 1, no application, cookie 0, commands enabled.
  CVGAppPlugin() = default;
  CVGAppPlugin(const CVGAppPlugin&) = delete;
  CVGAppPlugin& operator=(const CVGAppPlugin&) = delete;

  // IUnknown: IUnknown, IDispatch and IVGAppPlugin give the object itself with one more
  // reference; any other identity gives E_NOINTERFACE and leaves the count alone.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  // Deletes the object at 0; the application is DetachApplication's to release.
  ULONG STDMETHODCALLTYPE Release() override;

  // IDispatch: no type information; Invoke receives the host's events and always gives S_OK.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID event, REFIID riid, LCID locale, WORD flags,
                                   DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                   UINT* argError) override;

  // IVGAppPlugin.
  HRESULT STDMETHODCALLTYPE AttachApplication(HostApplication* application) override;
  // Registers the commands, sets up the buttons and registers the event sink. A host error
  // ends it at the failing step (the sink is then not registered) and its code is returned.
  HRESULT STDMETHODCALLTYPE BeginSession() override;
  // Leaves the sink registered.
  HRESULT STDMETHODCALLTYPE EndSession() override;
  HRESULT STDMETHODCALLTYPE DetachApplication() override;

 private:
  ~CVGAppPlugin() = default;

  // m_pApp; raises E_POINTER when there is none.
  HostApplication& Application() const;
  void OnCommand(const DISPPARAMS& params);
  void OnCommandState(const DISPPARAMS& params) const;

  HostApplication* m_pApp = nullptr;  // one reference held while set
  LONG m_nRefCount = 1;
  DWORD m_dwEventCookie = 0;  // set by a BeginSession that runs through
  bool m_bCommandsEnabled = true;
};

}  // namespace ostrabel
