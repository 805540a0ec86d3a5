/*
 * Implements the plug-in object's COM surface and forwards its tool and settings work to a bracket
 * and a store. Both are built over references to m_pApp and m_bstrHostKey, so they see whatever
 * AttachApplication and BeginSession later store there. Invoke acts only on the command's two
 * events.
 */
#include "parvane/plugin/vg_app_plugin.h"

#include <string_view>

#include "error_box.h"
#include "parvane/plugin/tool_window.h"
#include "settings_store.h"
#include "tool_operation_bracket.h"

// The destructor clears this only while it still points at the object being destroyed.
CVGAppPlugin* g_pPlugin = nullptr;

namespace {

// Whether the event's first argument (the last element) is the command id, exactly.
bool IsOurCommand(const DISPPARAMS& params) {
  // Dispatch arguments arrive in reverse order, so the first argument is the last element. Invoke
  // checks cArgs before calling, so the index is never negative.
  const VARIANT& id = params.rgvarg[params.cArgs - 1];
  if (id.vt != VT_BSTR || !id.bstrVal) return false;
  return std::u16string_view(id.bstrVal, SysStringLen(id.bstrVal)) ==
         std::u16string_view(kParvaneCommandId);
}

}  // namespace

// m_pApp and m_bstrHostKey are declared before the two helpers, so they exist when the helpers
// take references to them.
CVGAppPlugin::CVGAppPlugin()
    : m_bracket(std::make_unique<CToolOperationBracket>(m_pApp)),
      m_settings(std::make_unique<CSettingsStore>(m_bstrHostKey)) {}

CVGAppPlugin::~CVGAppPlugin() {
  if (g_pPlugin == this) g_pPlugin = nullptr;
}

HRESULT STDMETHODCALLTYPE CVGAppPlugin::QueryInterface(REFIID riid, void** ppv) {
  if (riid == IID_IUnknown || riid == IID_IDispatch || riid == __uuidof(IVGAppPlugin)) {
    *ppv = static_cast<IVGAppPlugin*>(this);
    AddRef();
    return S_OK;
  }
  return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE CVGAppPlugin::AddRef() {
  return static_cast<ULONG>(++m_nRefCount);
}

ULONG STDMETHODCALLTYPE CVGAppPlugin::Release() {
  const LONG left = --m_nRefCount;
  // left is taken before the delete, so the return never reads the freed object.
  if (left == 0) delete this;
  return static_cast<ULONG>(left);
}

HRESULT STDMETHODCALLTYPE CVGAppPlugin::GetTypeInfoCount(UINT*) {
  return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE CVGAppPlugin::GetTypeInfo(UINT, LCID, ITypeInfo**) {
  return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE CVGAppPlugin::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
  return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE CVGAppPlugin::Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS* params,
                                               VARIANT*, EXCEPINFO*, UINT*) {
  if (!params || !params->rgvarg) return S_OK;
  if (event == CommandEvent && params->cArgs == 1 && IsOurCommand(*params)) {
    try {
      ToggleToolWindow();
    } catch (const _com_error& e) {
      // Opening the window reads host settings; a host error must not cross into the host.
      ShowHostErrorBox(e);
    }
  } else if (event == CommandStateEvent && params->cArgs == 3 && IsOurCommand(*params)) {
    // Of the three arguments, the middle one is the enabled flag, passed by reference.
    VARIANT& enabled = params->rgvarg[1];
    if (enabled.vt == (VT_BYREF | VT_BOOL) && enabled.pboolVal) *enabled.pboolVal = VARIANT_TRUE;
  }
  return S_OK;
}

HRESULT STDMETHODCALLTYPE CVGAppPlugin::AttachApplication(HostApplication* application) {
  m_pApp = application;
  return S_OK;
}

HRESULT STDMETHODCALLTYPE CVGAppPlugin::EndSession() {
  return S_OK;
}

HRESULT STDMETHODCALLTYPE CVGAppPlugin::DetachApplication() {
  if (m_pApp) {
    // Clearing m_pApp first makes a second detach skip the hook removal.
    m_pApp = nullptr;
    RemoveToolWindowHook();
  }
  return S_OK;
}

void CVGAppPlugin::BeginToolOperation(const char* name) {
  m_bracket->Begin(name);
}

void CVGAppPlugin::EndToolOperation() {
  m_bracket->End();
}

void CVGAppPlugin::SaveWindowPosition(int x, int y) {
  m_settings->SaveWindowPosition(x, y);
}

POINT CVGAppPlugin::LoadWindowPosition() {
  return m_settings->LoadWindowPosition();
}

void CVGAppPlugin::SaveToolSettings(const ToolSettings& settings) {
  m_settings->SaveToolSettings(settings);
}

ToolSettings CVGAppPlugin::LoadToolSettings() {
  return m_settings->LoadToolSettings();
}
