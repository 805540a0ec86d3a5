/*
 * Loads the five first-run flags from the settings file in one pass into a fixed array indexed by
 * major version minus 14. Reset clears a single key by writing "0" back without touching the
 * array.
 */
#include "upkeep_requests.h"

#include <windows.h>

#include <cstdlib>
#include <string>

namespace {

constexpr char kSettingsFile[] = "c:\\pandrel\\tessvar.ini";
constexpr char kSection[] = "MAIN";
constexpr DWORD kValueBufferSize = 256;

// "x4" for 14, ..., "x8" for 18.
std::string KeyOf(long major) {
  return "x" + std::to_string(major - 10);
}

}  // namespace

UpkeepRequests UpkeepRequests::Read() {
  UpkeepRequests requests;
  for (long major = kFirstVersion; major <= kLastVersion; ++major) {
    char value[kValueBufferSize] = {};
    GetPrivateProfileStringA(kSection, KeyOf(major).c_str(), "0", value, kValueBufferSize,
                             kSettingsFile);
    // Major 17 lands in slot 17 - 14 = 3, and only a value that parses to exactly 1 sets it, so
    // "2" or "-1" leave the flag false.
    requests.m_asks[static_cast<std::size_t>(major - kFirstVersion)] = ParseValue(value) == 1;
  }
  return requests;
}

bool UpkeepRequests::Asks(long major) const {
  if (major < kFirstVersion || major > kLastVersion) return false;
  return m_asks[static_cast<std::size_t>(major - kFirstVersion)];
}

void UpkeepRequests::Reset(long major) {
  WritePrivateProfileStringA(kSection, KeyOf(major).c_str(), "0", kSettingsFile);
}

long UpkeepRequests::ParseValue(const char* text) {
  // strtol saturates instead of overflowing, so a long run of digits never reads as 1.
  return std::strtol(text, nullptr, 10);
}
