// CQuernstockApp: the setup program. It runs once at a time, starts GDI+ and the skin, and
// runs the main window's loop while the window lives.
#pragma once

#include <afxwin.h>

// The application's name: the caption of the framework's message boxes.
inline constexpr const char16_t* kQuernstockAppName = u"www.pandrel.example";
inline constexpr const char16_t* kSingleInstanceMutex = u"vellumor20140728";

// Tells the user that a copy of the program runs already (the program then ends).
void TellAlreadyRunning();

class CQuernstockApp : public CWinApp {
 public:
  BOOL InitInstance() override;
  int ExitInstance() override;

 private:
  ULONG_PTR gdiplusToken_ = 0;
};
