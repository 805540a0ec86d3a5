/*
 * Runs the thread's and application's start-up sequence and message loop. AfxWinMain stores the
 * command line, then calls InitApplication, InitInstance and Run in that order. Run pumps messages
 * through PreTranslateMessage until WM_QUIT, calls OnIdle while the queue is empty and returns
 * ExitInstance's value. The application object registers itself in the static module state on
 * construction, and the Afx helpers find it there. Its name is a malloc'ed string the destructor
 * frees.
 */
#include "afx/winapp.h"

#include <algorithm>
#include <cstdlib>

#include "afx/cdc.h"
#include "afx/cwnd.h"
#include "afx/module_state.h"
#include "afx/msgbox.h"

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)
IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

namespace {

// A message that starts an idle period again when it has been handled.
bool IsIdleMessage(const MSG& msg) {
  return msg.message != WM_TIMER && msg.message != WM_PAINT &&
         msg.message != 0x0118 /* caret blink */ && msg.message != WM_MOUSEMOVE &&
         msg.message != WM_NCMOUSEMOVE;
}

}  // namespace

BOOL CWinThread::InitInstance() {
  return FALSE;
}

int CWinThread::ExitInstance() {
  return m_exitCode;
}

// Returns FALSE on WM_QUIT, keeping its wParam as the exit code ExitInstance returns.
BOOL CWinThread::PumpMessage() {
  MSG msg;
  if (!GetMessageW(&msg, nullptr, 0, 0)) {
    m_exitCode = static_cast<int>(msg.wParam);
    return FALSE;
  }
  if (!PreTranslateMessage(&msg)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return TRUE;
}

int CWinThread::Run() {
  LONG idleCount = 0;
  MSG msg;
  for (;;) {
    // OnIdle is called with 0, 1, 2 and so on while the queue stays empty and it returns TRUE; the
    // base returns FALSE, so it runs once per idle period.
    while (!PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE) && OnIdle(idleCount++)) {
    }
    if (!PumpMessage()) return ExitInstance();
    // Only messages that start an idle period reset the count, so timers, paints and mouse moves
    // do not bring another count-0 cleanup.
    if (IsIdleMessage(msg)) idleCount = 0;
  }
}

BOOL CWinThread::PreTranslateMessage(MSG* msg) {
  CWnd* main = GetMainWnd();
  HWND mainHwnd = main ? main->m_hWnd : nullptr;
  // The main window's tree sees the message first.
  if (CWnd::WalkPreTranslateTree(mainHwnd, msg)) return TRUE;
  // A modeless window outside the main window's tree still offers the message to it last.
  if (main != nullptr && msg->hwnd != nullptr) {
    HWND top = GetAncestor(msg->hwnd, GA_ROOT);
    if (top != mainHwnd) return main->PreTranslateMessage(msg);
  }
  return FALSE;
}

BOOL CWinThread::OnIdle(LONG count) {
  // FromHandle wrappers are deleted at the start of each idle period, so pointers to them must not
  // be kept across messages.
  if (count == 0) {
    CWnd::DeleteTempMap();
    CDC::DeleteTempMap();
    CGdiObject::DeleteTempMap();
  }
  return FALSE;
}

namespace {

// A malloc'ed copy, as the framework keeps the application's name.
LPCWSTR HeapCopy(const CString& text) {
  // Copies the terminator too; returns nullptr when allocation fails.
  auto* copy = static_cast<WCHAR*>(std::malloc(sizeof(WCHAR) * (text.GetLength() + 1)));
  if (copy == nullptr) return nullptr;
  std::copy_n(text.GetString(), text.GetLength() + 1, copy);
  return copy;
}

}  // namespace

CWinApp::CWinApp(LPCWSTR appName) {
  // The destructor frees the name with free, so any replacement must also come from malloc.
  if (appName != nullptr) m_pszAppName = HeapCopy(appName);
  AFX_MODULE_STATE* state = AfxGetStaticModuleState();
  state->m_pCurrentWinApp = this;
  m_hInstance = state->m_hCurrentInstanceHandle;
}

CWinApp::~CWinApp() {
  std::free(const_cast<WCHAR*>(m_pszAppName));
  AFX_MODULE_STATE* state = AfxGetStaticModuleState();
  // Leaves a newer application's registration in place.
  if (state->m_pCurrentWinApp == this) state->m_pCurrentWinApp = nullptr;
}

BOOL CWinApp::InitApplication() {
  // Without a name from the constructor, the module's title is used.
  if (m_pszAppName == nullptr) m_pszAppName = HeapCopy(afx::ModuleTitle());
  return TRUE;
}

BOOL CWinApp::InitInstance() {
  return TRUE;
}

int CWinApp::Run() {
  // Without a main window nothing would post WM_QUIT, so the loop is told to end at once with exit
  // code 0.
  if (m_pMainWnd == nullptr) PostQuitMessage(0);
  return CWinThread::Run();
}

int CWinApp::DoMessageBox(LPCWSTR prompt, UINT type, UINT) {
  return afx::FrameworkMessageBox(prompt, type);
}

HICON CWinApp::LoadIcon(UINT id) const {
  return LoadIcon(MAKEINTRESOURCEW(id));
}
HICON CWinApp::LoadIcon(LPCWSTR name) const {
  return ::LoadIconW(AfxGetResourceHandle(), name);
}
HCURSOR CWinApp::LoadCursor(UINT id) const {
  return ::LoadCursorW(AfxGetResourceHandle(), MAKEINTRESOURCEW(id));
}
// The application object serves as the current thread object.
CWinThread* AfxGetThread() {
  return AfxGetApp();
}

BOOL AfxPreTranslateMessage(MSG* msg) {
  if (CWinThread* thread = AfxGetThread()) return thread->PreTranslateMessage(msg);
  return CWnd::WalkPreTranslateTree(nullptr, msg);
}

// Without an application, messages are pumped the same way, but the pre-translation walk starts
// with no main window.
BOOL AfxPumpMessage() {
  if (CWinThread* thread = AfxGetThread()) return thread->PumpMessage();
  MSG msg;
  if (!GetMessageW(&msg, nullptr, 0, 0)) return FALSE;
  if (!AfxPreTranslateMessage(&msg)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return TRUE;
}

void AfxEnableControlContainer() {}

CWnd* AfxGetMainWnd() {
  CWinThread* thread = AfxGetThread();
  return thread ? thread->GetMainWnd() : nullptr;
}

// Returns -1 when no application object exists. A failed InitInstance destroys any main window it
// made before ExitInstance runs.
int AfxWinMain(HINSTANCE, HINSTANCE, LPWSTR cmdLine, int cmdShow) {
  CWinApp* app = AfxGetApp();
  if (app == nullptr) return -1;
  app->m_lpCmdLine = cmdLine;
  app->m_nCmdShow = cmdShow;
  if (!app->InitApplication()) return app->ExitInstance();
  if (!app->InitInstance()) {
    if (app->m_pMainWnd != nullptr) app->m_pMainWnd->DestroyWindow();
    return app->ExitInstance();
  }
  return app->Run();
}
