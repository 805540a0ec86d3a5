// The module's one application object of the window framework.
#pragma once

#include <afxwin.h>

class CBarCodeApp : public CWinApp {
 public:
  CBarCodeApp();

  // Runs the framework's own start-up and succeeds.
  BOOL InitInstance() override;
};

// Starts the module's application once, as the framework does when a library is loaded on
// Windows: its title becomes string AFX_IDS_APP_TITLE, then InitInstance runs.
void StartBarCodeApp();
