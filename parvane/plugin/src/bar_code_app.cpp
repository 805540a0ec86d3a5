/*
 * Holds the module's one framework application and starts it once. The application name is
 * replaced by the title string resource, then the framework's application set-up and InitInstance
 * run. A second call to StartBarCodeApp returns at once.
 */
#include "parvane/plugin/bar_code_app.h"

#include <algorithm>
#include <cstdlib>

#include "parvane/plugin/resource.h"

namespace {

CBarCodeApp theApp;

// The framework keeps the application's name as a malloc'ed copy that it frees itself.
LPCWSTR HeapCopy(const CString& text) {
  const std::size_t length = static_cast<std::size_t>(text.GetLength()) + 1;
  auto* copy = static_cast<WCHAR*>(std::malloc(sizeof(WCHAR) * length));
  if (copy) std::copy_n(text.GetString(), length, copy);
  return copy;
}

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
  CString title;
  if (title.LoadString(AFX_IDS_APP_TITLE)) {
    // The old name is freed before the copy takes its place; a title that fails to load leaves the
    // old name in place.
    std::free(const_cast<WCHAR*>(theApp.m_pszAppName));
    theApp.m_pszAppName = HeapCopy(title);
  }
  theApp.InitApplication();
  theApp.InitInstance();
}
