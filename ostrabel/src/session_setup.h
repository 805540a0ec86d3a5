// The steps of BeginSession before the event sink is registered. Each raises the host error
// of a failed host call.
#pragma once

#include <host/host.h>

namespace ostrabel {

// g_hHostWnd := the handle of the host's main window, widened with its sign.
void ReadHostWindow(HostApplication& app);

// AddCommand for the three commands, in the order kqm_totext, kqm_tocurse, kqm_delcurve.
void RegisterCommands(HostApplication& app);

// Host versions below 18: adds to the host's bar "Standard" a button, with its .bmp picture,
// for each command whose caption no button there has yet.
void AddMissingButtonsToHostBar(HostApplication& app);

// Versions 18 and later: shows the bar "vellumor1", importing the workspace package first
// when the bar cannot be shown, and gives its buttons their .ico pictures by caption.
void ShowOwnBar(HostApplication& app);

}  // namespace ostrabel
