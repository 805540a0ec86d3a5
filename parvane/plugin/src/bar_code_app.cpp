#include "parvane/plugin/bar_code_app.h"

#include "parvane/plugin/resource.h"

namespace {

CBarCodeApp theApp;

}  // namespace

CBarCodeApp::CBarCodeApp() = default;

BOOL CBarCodeApp::InitInstance() {
  CWinApp::InitInstance();
  return TRUE;
}

void StartBarCodeApp() {
  static bool started = false;
  if (started) return;
  started = true;
  static CString title;
  if (title.LoadString(AFX_IDS_APP_TITLE)) theApp.m_pszAppName = title.GetString();
  theApp.InitApplication();
  theApp.InitInstance();
}
