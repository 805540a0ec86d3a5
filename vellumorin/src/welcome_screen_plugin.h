// The plug-in object: the host's IVGAppPlugin and, once BeginSession has registered it, the
// host's event sink. It adds no command, bar or window; its one job is the workspace upkeep
// that runs on WorkspaceUpkeepEvent.
#pragma once

#include <host/host.h>

class CWelcomeScreenPlugin final : public IVGAppPlugin {
 public:
  // Count 1, no application, cookie 0.
  CWelcomeScreenPlugin() = default;
  CWelcomeScreenPlugin(const CWelcomeScreenPlugin&) = delete;
  CWelcomeScreenPlugin& operator=(const CWelcomeScreenPlugin&) = delete;

  // IUnknown: the count is raised before the identity is compared and lowered again when
  // none of IUnknown, IDispatch and IVGAppPlugin matches.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  // Deletes the object at 0; the host application is DetachApplication's to release.
  ULONG STDMETHODCALLTYPE Release() override;

  // IDispatch: no type information; Invoke receives the host's events.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override;
  // Runs the workspace upkeep on WorkspaceUpkeepEvent and ignores every other event.
  // Always S_OK: a host error of the upkeep ends the event's handling and stops here.
  HRESULT STDMETHODCALLTYPE Invoke(DISPID event, REFIID riid, LCID locale, WORD flags,
                                   DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                   UINT* argError) override;

  // IVGAppPlugin.
  HRESULT STDMETHODCALLTYPE AttachApplication(HostApplication* application) override;
  // Registers the object as the event sink; a host error is shown in the "Error" box.
  HRESULT STDMETHODCALLTYPE BeginSession() override;
  // Unregisters the cookie held (0 after a failed BeginSession); a host error is shown.
  HRESULT STDMETHODCALLTYPE EndSession() override;
  HRESULT STDMETHODCALLTYPE DetachApplication() override;

 private:
  ~CWelcomeScreenPlugin() = default;

  HostApplication* m_pApp = nullptr;  // one reference held while set
  LONG m_nRefCount = 1;
  LONG m_lEventCookie = 0;  // set by a successful BeginSession, never cleared
};
