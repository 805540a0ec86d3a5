/*
 * Two system queries. One asks whether a Toolhelp process snapshot lists an image name that is
 * equal under wcscmp, so case matters. The other asks whether a FindFirstFileW search on a path
 * finds a folder.
 */
#include "system_checks.h"

#include <tlhelp32.h>

#include <crt_wide.h>

bool IsProcessRunning(LPCWSTR imageName) {
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  // A snapshot that cannot be taken reports the process as not running.
  if (snapshot == INVALID_HANDLE_VALUE || snapshot == nullptr) return false;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  bool running = false;
  for (BOOL more = Process32FirstW(snapshot, &entry); more && !running;
       more = Process32NextW(snapshot, &entry)) {
    running = wcscmp(entry.szExeFile, imageName) == 0;
  }
  CloseHandle(snapshot);
  return running;
}

bool FolderExists(LPCWSTR path) {
  WIN32_FIND_DATAW found{};
  const HANDLE search = FindFirstFileW(path, &found);
  // Only the first match's attributes decide the result.
  if (search == INVALID_HANDLE_VALUE) return false;
  FindClose(search);
  return (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}
