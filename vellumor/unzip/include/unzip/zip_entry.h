// What the zip reader tells about one entry of an archive.
#pragma once

#include <windows.h>

#include <cstdint>

struct ZipEntry {
  // Position in the archive's directory; for index -1, the number of entries.
  std::int32_t index;
  // The stored name, from UTF-8, made safe to join to a base folder; zero-terminated.
  WCHAR name[MAX_PATH];
  // FILE_ATTRIBUTE_* bits.
  DWORD attributes;
  FILETIME accessTime;  // all three in UTC
  FILETIME creationTime;
  FILETIME modificationTime;
  DWORD compressedSize;
  DWORD uncompressedSize;
};
