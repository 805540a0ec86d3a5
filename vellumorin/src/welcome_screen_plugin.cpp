#include "welcome_screen_plugin.h"

#include "error_box.h"
#include "workspace_upkeep.h"

HRESULT STDMETHODCALLTYPE CWelcomeScreenPlugin::QueryInterface(REFIID riid, void** ppv) {
  ++m_nRefCount;
  if (riid == IID_IUnknown || riid == IID_IDispatch || riid == __uuidof(IVGAppPlugin)) {
    *ppv = static_cast<IVGAppPlugin*>(this);
    return S_OK;
  }
  --m_nRefCount;
  return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE CWelcomeScreenPlugin::AddRef() {
  return static_cast<ULONG>(++m_nRefCount);
}

ULONG STDMETHODCALLTYPE CWelcomeScreenPlugin::Release() {
  const LONG left = --m_nRefCount;
  if (left == 0) delete this;
  return static_cast<ULONG>(left);
}

HRESULT STDMETHODCALLTYPE CWelcomeScreenPlugin::GetTypeInfoCount(UINT*) {
  return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE CWelcomeScreenPlugin::GetTypeInfo(UINT, LCID, ITypeInfo**) {
  return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE CWelcomeScreenPlugin::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID,
                                                              DISPID*) {
  return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE CWelcomeScreenPlugin::Invoke(DISPID event, REFIID, LCID, WORD,
                                                       DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) {
  // Command and command-state events carry nothing this plug-in answers: its commands are
  // the partner plug-in's, so the enabled flag is left for that plug-in to write.
  if (event != WorkspaceUpkeepEvent || !m_pApp) return S_OK;
  try {
    WorkspaceUpkeep(m_pApp).Run();
  } catch (...) {
    // A failed unguarded step ends the event here: no key reset, no later step. Nothing
    // may cross back into the host, whatever its kind.
  }
  return S_OK;
}

HRESULT STDMETHODCALLTYPE CWelcomeScreenPlugin::AttachApplication(HostApplication* application) {
  m_pApp = application;
  if (m_pApp) m_pApp->AddRef();
  return S_OK;
}

HRESULT STDMETHODCALLTYPE CWelcomeScreenPlugin::BeginSession() {
  try {
    // A missing application raises E_POINTER like any other failed host call.
    const LONG cookie = HostApplicationPtr(m_pApp)->RegisterEventSink(this);
    m_lEventCookie = cookie;
  } catch (const _com_error& e) {
    ShowHostErrorBox(e);
  }
  return S_OK;
}

HRESULT STDMETHODCALLTYPE CWelcomeScreenPlugin::EndSession() {
  try {
    HostApplicationPtr(m_pApp)->UnregisterEventSink(m_lEventCookie);
  } catch (const _com_error& e) {
    ShowHostErrorBox(e);
  }
  return S_OK;
}

HRESULT STDMETHODCALLTYPE CWelcomeScreenPlugin::DetachApplication() {
  if (m_pApp) {
    m_pApp->Release();
    m_pApp = nullptr;
  }
  return S_OK;
}
