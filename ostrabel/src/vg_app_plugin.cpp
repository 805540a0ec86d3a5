/*
 * Methods of the plug-in object. The host attaches the application, then calls BeginSession to
 * register the commands, the buttons and the event sink. Later events arrive through Invoke, which
 * routes command and command-state events to OnCommand and OnCommandState. Both take the command
 * id from the first argument and compare it exactly to the three ids. A command runs through
 * Application(), which raises when no application is attached.
 */
#include "vg_app_plugin.h"

#include <string_view>

#include "delete_curves.h"
#include "exact_text.h"
#include "restore_text.h"
#include "session_setup.h"
#include "text_to_curves.h"
#include "texts.h"

namespace ostrabel {

namespace {

// The i-th argument in the caller's order; the host passes them last first.
VARIANT& Argument(const DISPPARAMS& params, UINT i) {
  // Example: with cArgs 3, argument 0 is rgvarg[2] and argument 2 is rgvarg[0].
  return params.rgvarg[params.cArgs - 1 - i];
}

// The command id of an argument; none unless it is a string.
const BSTR* CommandIdOf(const VARIANT& argument) {
  if (argument.vt == VT_BSTR) return &argument.bstrVal;
  // A reference is followed only when it is not null.
  if (argument.vt == (VT_BYREF | VT_BSTR) && argument.pbstrVal) return argument.pbstrVal;
  return nullptr;
}

bool IsOurCommand(BSTR id) {
  return SameText(id, kCommandToCurves) || SameText(id, kCommandToText) ||
         SameText(id, kCommandDeleteCurves);
}

}  // namespace

HRESULT STDMETHODCALLTYPE CVGAppPlugin::QueryInterface(REFIID riid, void** ppv) {
  if (!ppv) return E_POINTER;
  // All three identities give the same pointer, because the class has a single interface chain.
  if (riid == IID_IUnknown || riid == IID_IDispatch || riid == __uuidof(IVGAppPlugin)) {
    *ppv = static_cast<IVGAppPlugin*>(this);
    AddRef();
    return S_OK;
  }
  *ppv = nullptr;
  return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE CVGAppPlugin::AddRef() {
  return static_cast<ULONG>(++m_nRefCount);
}

ULONG STDMETHODCALLTYPE CVGAppPlugin::Release() {
  const LONG left = --m_nRefCount;
  // The count is read into a local first, so nothing of the object is touched after delete.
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
  // Arguments are read only when the structure exists and, if it has any arguments, their array
  // exists too.
  const bool hasArguments = params && (params->cArgs == 0 || params->rgvarg);
  switch (event) {
    case EnableCommandsEvent:
      // Nothing here clears this flag, so once on it stays on; it also starts as true.
      m_bCommandsEnabled = true;
      break;
    case CommandEvent:
      if (hasArguments) OnCommand(*params);
      break;
    case CommandStateEvent:
      if (hasArguments) OnCommandState(*params);
      break;
    default:
      break;
  }
  return S_OK;
}

void CVGAppPlugin::OnCommand(const DISPPARAMS& params) {
  // A command event is handled only when it has exactly one argument, the id.
  if (params.cArgs != 1) return;
  const BSTR* id = CommandIdOf(Argument(params, 0));
  if (!id) return;
  // Nothing a command lets out may cross back into the host.
  try {
    HostApplication& app = Application();
    if (SameText(*id, kCommandToCurves)) {
      ConvertTextToCurves(app);
    } else if (SameText(*id, kCommandToText)) {
      RestoreText(app);
    } else if (SameText(*id, kCommandDeleteCurves)) {
      DeleteOldCurves(app);
    }
  } catch (...) {
  }
}

void CVGAppPlugin::OnCommandState(const DISPPARAMS& params) const {
  // The state query has three arguments: the id first, then the flag to fill.
  if (params.cArgs != 3) return;
  const BSTR* id = CommandIdOf(Argument(params, 0));
  if (!id || !IsOurCommand(*id)) return;
  VARIANT& flag = Argument(params, 1);
  // Only a reference to a flag can be answered; anything else is left as it came.
  if (flag.vt != (VT_BYREF | VT_BOOL) || !flag.pboolVal) return;
  *flag.pboolVal = m_bCommandsEnabled ? VARIANT_TRUE : VARIANT_FALSE;
}

HostApplication& CVGAppPlugin::Application() const {
  // A missing application counts as a failed host call, like any host object not given.
  if (!m_pApp) _com_issue_error(E_POINTER);
  return *m_pApp;
}

HRESULT STDMETHODCALLTYPE CVGAppPlugin::AttachApplication(HostApplication* application) {
  m_pApp = application;
  // The reference taken here is the one DetachApplication releases.
  if (m_pApp) m_pApp->AddRef();
  return S_OK;
}

HRESULT STDMETHODCALLTYPE CVGAppPlugin::BeginSession() {
  try {
    HostApplication& app = Application();
    ReadHostWindow(app);
    RegisterCommands(app);
    // Versions below kOwnBarVersion get buttons on the host's bar; later versions show the
    // plug-in's own bar.
    if (app.GetMajorVersion() < kOwnBarVersion) {
      AddMissingButtonsToHostBar(app);
    } else {
      ShowOwnBar(app);
    }
    m_dwEventCookie = static_cast<DWORD>(app.RegisterEventSink(this));
  } catch (const _com_error& e) {
    // A host error keeps its own code; any other exception becomes E_FAIL.
    return e.Error();
  } catch (...) {
    return E_FAIL;
  }
  return S_OK;
}

HRESULT STDMETHODCALLTYPE CVGAppPlugin::EndSession() {
  return S_OK;
}

HRESULT STDMETHODCALLTYPE CVGAppPlugin::DetachApplication() {
  if (m_pApp) {
    m_pApp->Release();
    m_pApp = nullptr;
  }
  return S_OK;
}

}  // namespace ostrabel
