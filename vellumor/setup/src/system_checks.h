// What the installer asks of the system before it writes.
#pragma once

#include <windows.h>

// True when a process with exactly this executable file name runs (case counts).
bool IsProcessRunning(LPCWSTR imageName);

// True when a file search on `path` finds an entry that is a folder.
bool FolderExists(LPCWSTR path);
