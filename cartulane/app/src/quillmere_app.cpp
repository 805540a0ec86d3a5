/*
 * Registers the common control classes, starts the framework and sets the Windows visual manager.
 * It then runs the dialog modally while a shell manager exists. It returns FALSE so the framework
 * ends the program instead of entering its own message loop.
 */
#include "cartulane_app/quillmere_app.h"

#include <afxcontrolbars.h>
#include <commctrl.h>

#include <memory>

#include "cartulane_app/quillmere_dlg.h"

CQuillmereApp::CQuillmereApp() {
  m_dwRestartManagerSupportFlags = AFX_RESTART_MANAGER_SUPPORT_RESTART;
}

BOOL CQuillmereApp::InitInstance() {
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof controls;
  controls.dwICC = ICC_WIN95_CLASSES;
  InitCommonControlsEx(&controls);

  CWinApp::InitInstance();
  AfxEnableControlContainer();

  auto shellManager = std::make_unique<CShellManager>();
  CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMFCVisualManagerWindows));

  CQuillmereDlg dialog;
  m_pMainWnd = &dialog;
  dialog.DoModal();

  shellManager.reset();
  // The dialog has ended: no message loop of the application's own.
  return FALSE;
}
