// GetVersionExW, reporting the machine's configured version (machine/settings.h).
#include <cstring>

#include "errors.h"
#include "machine/settings.h"

using namespace kernel;

// Accepts only the exact size of either structure; any other size, larger or smaller, fails with
// ERROR_INSUFFICIENT_BUFFER. The structure is zeroed up to the caller's size first, so fields not
// set below, such as the service pack text, come back empty.
extern "C" BOOL WINAPI GetVersionExW(LPOSVERSIONINFOW lpVersionInformation) {
  if (lpVersionInformation == nullptr) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  const DWORD size = lpVersionInformation->dwOSVersionInfoSize;
  if (size != sizeof(OSVERSIONINFOW) && size != sizeof(OSVERSIONINFOEXW))
    return Fail(ERROR_INSUFFICIENT_BUFFER, FALSE);
  std::memset(lpVersionInformation, 0, size);
  lpVersionInformation->dwOSVersionInfoSize = size;
  const machine::WindowsVersion version = machine::ReportedWindowsVersion();
  lpVersionInformation->dwMajorVersion = version.major;
  lpVersionInformation->dwMinorVersion = version.minor;
  lpVersionInformation->dwBuildNumber = version.build;
  lpVersionInformation->dwPlatformId = version.platformId;
  // Only the extended structure has wProductType, and it is always reported as a workstation.
  if (size == sizeof(OSVERSIONINFOEXW))
    reinterpret_cast<LPOSVERSIONINFOEXW>(lpVersionInformation)->wProductType = VER_NT_WORKSTATION;
  return TRUE;
}
