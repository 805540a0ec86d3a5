// The framework's state of one module. The framework is linked into every module on its
// own, so each module has exactly one such state: its instance, the module its resources
// come from, its application object. A hook or exported entry point that may run while
// another module's code is on the stack makes its own state current with AFX_MANAGE_STATE.
#pragma once

#include <windows.h>

class CString;
class CWinApp;

namespace afx {
// This module's file name without folder and extension.
CString ModuleTitle();
}  // namespace afx

struct AFX_MODULE_STATE {
  HINSTANCE m_hCurrentInstanceHandle = nullptr;
  HINSTANCE m_hCurrentResourceHandle = nullptr;
  CWinApp* m_pCurrentWinApp = nullptr;
};

// The state current on this thread: the one made current by the innermost AFX_MANAGE_STATE,
// else this module's own.
AFX_MODULE_STATE* AfxGetModuleState();
// This module's own state, whatever is current.
AFX_MODULE_STATE* AfxGetStaticModuleState();

HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE resources);
CWinApp* AfxGetApp();
// The application's name: the application object's m_pszAppName, else the module's file
// name without folder and extension.
const WCHAR* AfxGetAppName();

// Makes a module state current for the lifetime of the object and restores the previous one.
class AFX_MAINTAIN_STATE2 {
 public:
  explicit AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* state);
  ~AFX_MAINTAIN_STATE2();
  AFX_MAINTAIN_STATE2(const AFX_MAINTAIN_STATE2&) = delete;
  AFX_MAINTAIN_STATE2& operator=(const AFX_MAINTAIN_STATE2&) = delete;

 private:
  AFX_MODULE_STATE* previous_;
};

// The guard's name carries the line, so that a nested scope's guard hides no outer one.
#define AFX_STATE_GUARD_NAME2(line) _ctlState##line
#define AFX_STATE_GUARD_NAME(line) AFX_STATE_GUARD_NAME2(line)
#define AFX_MANAGE_STATE(p) AFX_MAINTAIN_STATE2 AFX_STATE_GUARD_NAME(__LINE__)(p)
