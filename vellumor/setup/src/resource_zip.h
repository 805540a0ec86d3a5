// Unpacking one entry of a zip archive held as a "MYZIP" resource of the program.
#pragma once

#include <windows.h>

// Writes the entry `entryName` (found without regard to case) of archive `resourceId` into
// `folder` under its stored name, creating folders and replacing a file that is there.
// Nothing happens when the resource, the archive or the entry is missing; no result is
// reported. The reader keeps every written file below `folder`.
void ExtractResourceZipEntry(LPCWSTR folder, UINT resourceId, LPCWSTR entryName);
