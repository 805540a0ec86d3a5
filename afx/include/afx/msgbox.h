// The framework's message boxes: owned by the application's main window (or the active
// window) and captioned with the application's name.
#pragma once

#include <windows.h>

// With no icon in `type`, OK and OK/Cancel boxes get the exclamation icon and Yes/No boxes
// the question icon.
int AfxMessageBox(LPCWSTR text, UINT type = MB_OK, UINT helpId = 0);
// The text of string resource (or framework prompt) `promptId`.
int AfxMessageBox(UINT promptId, UINT type = MB_OK, UINT helpId = UINT(-1));

namespace afx {

// The box itself: icon defaults as above, owned by the last active popup of the main window
// (or of the active window), captioned with AfxGetAppName().
int FrameworkMessageBox(LPCWSTR text, UINT type);

}  // namespace afx
