// Settings of the simulated machine that Windows keeps outside the programs: the ANSI code
// page, the reported Windows version and whether the user runs as an administrator.
// Each starts from the environment (MACHINE_ACP, e.g. "1252"; MACHINE_WINVER, e.g. "6.1";
// MACHINE_ADMIN, "0" or "1") and may be changed by a test.
#pragma once

#include "windef.h"

namespace machine {

struct WindowsVersion {
  DWORD major = 6;
  DWORD minor = 2;
  DWORD build = 9200;
  DWORD platformId = 2;  // VER_PLATFORM_WIN32_NT
};

UINT AnsiCodePage();
void SetAnsiCodePage(UINT codePage);

WindowsVersion ReportedWindowsVersion();
void SetReportedWindowsVersion(const WindowsVersion& version);

// Without administrator rights, keys of HKEY_LOCAL_MACHINE open for reading only.
bool IsAdministrator();
void SetAdministrator(bool administrator);

}  // namespace machine
