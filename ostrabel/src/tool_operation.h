// The bracket around each command's document changes: one named undo group, host state saved
// under "kqm" and restored afterwards, millimetres, batch mode on and notifications off.
// The units are left in millimetres. Both raise the host error of a failed host call.
#pragma once

#include <host/host.h>

namespace ostrabel {

// `name` is the undo-group name, 8-bit in the ANSI code page. False when no document is
// active, and then nothing is done; true when the bracket is open.
bool BeginToolOperation(HostApplication& app, const char* name);

// Closes the bracket; called once after every BeginToolOperation. Fails with E_POINTER when
// no document is active.
void EndToolOperation(HostApplication& app);

}  // namespace ostrabel
