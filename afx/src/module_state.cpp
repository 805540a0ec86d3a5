/*
 * Keeps framework state for a module: its instance and resource handles and its application
 * object. AfxGetModuleState returns the state set on this thread by an active AFX_MAINTAIN_STATE2,
 * or else this module's own static state, and the handle and application accessors all read
 * through it. AFX_MAINTAIN_STATE2 switches the thread's current state for one scope and restores
 * the previous one when it is destroyed, so such scopes nest.
 */
#include "afx/module_state.h"

#include <algorithm>

#include "afx/cstring.h"

#include "afx/winapp.h"

namespace {

// Any function of the framework's own code identifies the module it was linked into.
void ModuleAnchor() {}

// FROM_ADDRESS finds the module containing ModuleAnchor, and UNCHANGED_REFCOUNT adds no reference,
// so there is nothing to free.
HINSTANCE OwnModule() {
  HMODULE module = nullptr;
  GetModuleHandleExW(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      reinterpret_cast<LPCWSTR>(&ModuleAnchor), &module);
  return module;
}

AFX_MODULE_STATE& OwnState() {
  // Built on first call (C++ makes concurrent first calls wait for it), with resources first
  // coming from the module itself.
  static AFX_MODULE_STATE state = [] {
    AFX_MODULE_STATE s;
    s.m_hCurrentInstanceHandle = OwnModule();
    s.m_hCurrentResourceHandle = s.m_hCurrentInstanceHandle;
    return s;
  }();
  return state;
}

// Null means no override is active on this thread.
thread_local AFX_MODULE_STATE* tCurrent = nullptr;

}  // namespace

AFX_MODULE_STATE* AfxGetStaticModuleState() {
  return &OwnState();
}

AFX_MODULE_STATE* AfxGetModuleState() {
  return tCurrent ? tCurrent : &OwnState();
}

HINSTANCE AfxGetInstanceHandle() {
  return AfxGetModuleState()->m_hCurrentInstanceHandle;
}

HINSTANCE AfxGetResourceHandle() {
  return AfxGetModuleState()->m_hCurrentResourceHandle;
}

void AfxSetResourceHandle(HINSTANCE resources) {
  AfxGetModuleState()->m_hCurrentResourceHandle = resources;
}

CWinApp* AfxGetApp() {
  return AfxGetModuleState()->m_pCurrentWinApp;
}

const WCHAR* AfxGetAppName() {
  CWinApp* app = AfxGetApp();
  // The application's own name wins; otherwise the module's file title is worked out once and kept
  // for the rest of the process.
  if (app != nullptr && app->m_pszAppName != nullptr) return app->m_pszAppName;
  static const CString title = afx::ModuleTitle();
  return title.GetString();
}

namespace afx {

CString ModuleTitle() {
  WCHAR path[MAX_PATH] = {};
  GetModuleFileNameW(AfxGetInstanceHandle(), path, MAX_PATH);
  CString title(path);
  // Both slash kinds count; when neither is found, -1 + 1 gives Mid(0), the whole string.
  const int slash = std::max(title.ReverseFind(u'\\'), title.ReverseFind(u'/'));
  title = title.Mid(slash + 1);
  const int dot = title.ReverseFind(u'.');
  // dot > 0 keeps a name that starts with a dot whole: "app.exe" gives "app", while ".hidden"
  // stays as it is.
  return dot > 0 ? title.Left(dot) : title;
}

}  // namespace afx

AFX_MAINTAIN_STATE2::AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* state) : previous_(tCurrent) {
  // A null state leaves the current one in place, yet the destructor still restores previous_, so
  // the pair stays balanced either way.
  if (state) tCurrent = state;
}

AFX_MAINTAIN_STATE2::~AFX_MAINTAIN_STATE2() {
  tCurrent = previous_;
}
