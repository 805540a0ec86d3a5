// The command bar that the maker's workspace brings, and the workspace file of each host
// version. The workspace files shipped in data/ define a bar of exactly this name.
#pragma once

#include <host/host.h>

// The maker's web domain.
inline constexpr char16_t kWorkspaceBarName[] = u"www.pandrel.example";

// The workspace file for host major version `major`: rbw7.xslt below 17, rbw7.cdws for 17,
// rbw8.cdws from 18 on (8-bit text in the ANSI code page).
const char* WorkspaceFileFor(long major);

// Imports the workspace of the running host version (the major version asked anew); the
// manager is released right after. Raises the host error when the import fails.
void ImportVersionWorkspace(HostApplication& app);

// Looks the bar up by name (a BSTR variant); the collection is released right after. A bar
// that is missing raises the host's error, a null one E_POINTER.
HostCommandBarPtr FindWorkspaceBar(HostApplication& app);
