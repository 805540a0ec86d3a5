// The host's main window, owner of the plug-in's message box; read in BeginSession.
#pragma once

#include <windef.h>

namespace ostrabel {

extern HWND g_hHostWnd;

}  // namespace ostrabel
