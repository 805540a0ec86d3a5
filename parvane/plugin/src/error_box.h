// The box for a host error that BeginSession (or opening the tool window) catches.
#pragma once

#include <comdef.h>

// No owner, the error's description as text (empty without one), caption "Error", stop icon.
void ShowHostErrorBox(const _com_error& error);
// The same box for a fault that is not the host's.
void ShowErrorBox(const WCHAR* text);
