// Windows file attributes of an entry from what the archive stores.
#pragma once

#include <windows.h>

// `versionMadeBy` carries the host system in its high byte. MS-DOS-like hosts (0, 7, 11, 14)
// store DOS attribute bits in the low byte of `externalAttributes`; every other host is taken
// as Unix: read-only unless the owner-write bit 23 is set, a folder when bit 30 is set, always
// archive, never hidden or system.
DWORD EntryAttributes(DWORD versionMadeBy, DWORD externalAttributes);
