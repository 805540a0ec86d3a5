#include "host_detection.h"

#include <cstdio>

namespace {

constexpr DWORD kConfigDirChars = 260;
// "ConfigDir" names the suite's Config folder; the root is that path without "Config".
constexpr std::size_t kConfigFolderChars = 6;

std::u16string VersionKey(double version) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", version);
  std::u16string key = u"SOFTWARE\\Corel\\CorelDRAW\\";
  for (const char* c = text; *c != '\0'; ++c) key += static_cast<char16_t>(*c);
  return key;
}

// The root from the "ConfigDir" value; empty when the value is missing, not text or too
// short to hold a root.
std::u16string SuiteRoot(HKEY key) {
  // The value may fill all 260 units with its terminator; one more unit terminates a value
  // stored without one.
  WCHAR configDir[kConfigDirChars + 1] = {};
  DWORD type = 0;
  DWORD size = kConfigDirChars * sizeof(WCHAR);
  if (RegQueryValueExW(key, u"ConfigDir", nullptr, &type, reinterpret_cast<BYTE*>(configDir),
                       &size) != ERROR_SUCCESS ||
      (type != REG_SZ && type != REG_EXPAND_SZ)) {
    return {};
  }
  std::u16string text(configDir);
  return text.size() > kConfigFolderChars ? text.substr(0, text.size() - kConfigFolderChars)
                                          : std::u16string();
}

void DetectRange(std::vector<HostEntry>& table, double first, REGSAM view) {
  for (double version = first; version <= 19.0; version += 1.0) {
    HostEntry entry;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, VersionKey(version).c_str(), 0, KEY_ALL_ACCESS | view,
                      &key) == ERROR_SUCCESS) {
      entry.found = 1;
      entry.root = SuiteRoot(key);
      RegCloseKey(key);
    }
    table.push_back(entry);
  }
}

}  // namespace

int GetOsVersionCode() {
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof info;
  if (!GetVersionExW(&info) || info.dwPlatformId != VER_PLATFORM_WIN32_NT) return 0;
  const struct {
    DWORD major;
    DWORD minor;
    int code;
  } kCodes[] = {{5, 1, 2}, {5, 2, 3}, {6, 0, 4}, {6, 1, 5}, {6, 2, 6}};
  for (const auto& known : kCodes) {
    if (info.dwMajorVersion == known.major && info.dwMinorVersion == known.minor) return known.code;
  }
  return 0;
}

void DetectHostVersions(std::vector<HostEntry>& table, int osCode) {
  table.clear();
  DetectRange(table, 14.0, KEY_WOW64_32KEY);
  if (osCode >= 4) {
    DetectRange(table, 16.0, KEY_WOW64_64KEY);
  } else {
    table.resize(kHostEntries);
  }
}
