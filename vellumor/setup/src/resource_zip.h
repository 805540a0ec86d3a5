// Unpacking one entry of a zip archive held as a "MYZIP" resource of the program.
#pragma once

#include <windows.h>

enum class ExtractOutcome {
  Written,       // the file is in place, whole
  NotInArchive,  // the archive holds no such entry: nothing was to be written
  Failed,        // the file could not be written; an old file there is as it was
};

// Writes the entry `entryName` (found without regard to case) of archive `resourceId` into
// `folder` under its stored name, creating folders and replacing a file that is there once
// the new one is whole. A folder the reader cannot take (too long) writes nothing anywhere.
ExtractOutcome ExtractResourceZipEntry(LPCWSTR folder, UINT resourceId, LPCWSTR entryName);
