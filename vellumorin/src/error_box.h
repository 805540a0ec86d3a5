// The one message this plug-in shows: a host error of BeginSession or EndSession.
#pragma once

#include <comdef.h>

// A box without owner: the error's description in the ANSI code page (empty when it has
// none), caption "Error", stop icon, one OK button.
void ShowHostErrorBox(const _com_error& error);
