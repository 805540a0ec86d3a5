/*
 * Starts the setup program: it names the app, lets only one copy run through a named mutex, starts
 * GDI+ and the skin, and runs the main window's modal loop inside InitInstance. Returning FALSE
 * afterwards gives the framework no message loop of its own. ExitInstance shuts GDI+ down with the
 * token taken at start.
 */
#include "setup/quernstock_app.h"

#include <gdiplus.h>

#include <crt_wide.h>
#include <cstdlib>

#include "setup/main_window.h"
#include "skin/skin_toolkit.h"

namespace {

constexpr const char16_t* kAlreadyRunning =
    u"已经有一个程序在运行!\r\n您不能同时运行两个及以上本程序! ";

}  // namespace

void TellAlreadyRunning() {
  AfxMessageBox(kAlreadyRunning, MB_ICONINFORMATION);
}

BOOL CQuernstockApp::InitInstance() {
  CWinApp::InitInstance();
  AfxEnableControlContainer();
  // CWinApp releases m_pszAppName with free, so its replacement comes from _wcsdup.
  std::free(const_cast<LPWSTR>(m_pszAppName));
  m_pszAppName = _wcsdup(kQuernstockAppName);

  // The mutex lives as long as the process: a second copy finds it and leaves.
  const HANDLE mutex = CreateMutexW(nullptr, FALSE, kSingleInstanceMutex);
  // A mutex that cannot be made is treated like one that already exists: the program tells the
  // user and exits.
  if (mutex == nullptr || GetLastError() == ERROR_ALREADY_EXISTS) {
    if (mutex != nullptr) CloseHandle(mutex);
    TellAlreadyRunning();
    ExitProcess(0);
  }

  Gdiplus::GdiplusStartupInput input(nullptr, FALSE, FALSE);
  Gdiplus::GdiplusStartup(&gdiplusToken_, &input, nullptr);
  InitSkin();

  {
    CMainWindow window;
    if (window.Create()) {
      m_pMainWnd = &window;
      window.RunModalLoop();
    }
  }
  return FALSE;
}

int CQuernstockApp::ExitInstance() {
  Gdiplus::GdiplusShutdown(gdiplusToken_);
  return CWinApp::ExitInstance();
}
