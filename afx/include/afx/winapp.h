// CWinThread and CWinApp: the thread's message loop with the framework's pre-translation,
// and the application object of a module (its name, main window and start-up).
#pragma once

#include "afx/cmdtarget.h"
#include "afx/cstring.h"

class CWnd;

// CWinApp::m_dwRestartManagerSupportFlags
#define AFX_RESTART_MANAGER_SUPPORT_RESTART 0x01

class CWinThread : public CCmdTarget {
  DECLARE_DYNAMIC(CWinThread)

 public:
  CWnd* m_pMainWnd = nullptr;

  virtual BOOL InitInstance();
  // The message loop: runs until WM_QUIT, then returns ExitInstance's code.
  virtual int Run();
  virtual int ExitInstance();
  // Offers `msg` to the windows from its target up to the main window; true when taken.
  virtual BOOL PreTranslateMessage(MSG* msg);
  // Takes and dispatches one message; FALSE on WM_QUIT.
  virtual BOOL PumpMessage();
  // Idle work of the loop (frees temporary wrappers); TRUE asks for more idle time.
  virtual BOOL OnIdle(LONG count);
  virtual CWnd* GetMainWnd() { return m_pMainWnd; }

 protected:
  int m_exitCode = 0;
};

class CWinApp : public CWinThread {
  DECLARE_DYNAMIC(CWinApp)

 public:
  // `appName` names the application; without one, the module's file title is used.
  explicit CWinApp(LPCWSTR appName = nullptr);
  ~CWinApp() override;

  // The caption of the framework's message boxes. As in the framework it is a heap copy
  // (malloc) that the destructor frees: a program that replaces it frees the old one and
  // assigns its own malloc'ed copy.
  LPCWSTR m_pszAppName = nullptr;
  HINSTANCE m_hInstance = nullptr;
  LPWSTR m_lpCmdLine = nullptr;
  int m_nCmdShow = SW_SHOWNORMAL;
  DWORD m_dwRestartManagerSupportFlags = 0;

  virtual BOOL InitApplication();
  BOOL InitInstance() override;
  // Without a main window there is nothing to run: the loop ends at once.
  int Run() override;
  // Shows a framework message box (see AfxMessageBox).
  virtual int DoMessageBox(LPCWSTR prompt, UINT type, UINT helpId);
  HICON LoadIcon(UINT id) const;
  HICON LoadIcon(LPCWSTR name) const;
  HCURSOR LoadCursor(UINT id) const;
};

CWinThread* AfxGetThread();
// Pre-translation of the current thread (for hooks that see messages the framework's loop
// does not take): true when a window took the message.
BOOL AfxPreTranslateMessage(MSG* msg);
// Takes and dispatches one message of the current thread; FALSE on WM_QUIT.
BOOL AfxPumpMessage();
void AfxEnableControlContainer();
// Runs an application object as a program's entry point does: InitApplication,
// InitInstance, then the message loop (or ExitInstance when InitInstance fails).
int AfxWinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR cmdLine, int cmdShow);
