// The box that reports a host error of an output: owned by the host's main window, the
// information icon and OK, caption "请联系Pandrel：", text "<system text of the code>,<source>,
// <description>" (a part the error lacks stays empty).
#pragma once

#include <windows.h>

#include <comdef.h>

void ShowQrHostError(HWND hostWindow, const _com_error& error);
