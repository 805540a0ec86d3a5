/*
 * Holds the machine-wide settings the kernel reports: the ANSI code page, the reported Windows
 * version and whether the user counts as an administrator. They live in one object made on first
 * use and filled once from the MACHINE_ACP, MACHINE_WINVER and MACHINE_ADMIN environment
 * variables, so changing those variables later has no effect. Every getter and setter takes the
 * object's mutex, so a value set on one thread is what later getters on any thread see.
 */
#include "machine/settings.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace machine {
namespace {

struct Settings {
  std::mutex lock;
  UINT codePage = 936;
  WindowsVersion version;
  bool administrator = true;
};

// Looks up the build number for a major.minor pair; a pair missing from the table gives build 0.
DWORD BuildOf(DWORD major, DWORD minor) {
  struct Known {
    DWORD major, minor, build;
  };
  static constexpr Known kKnown[] = {{5, 0, 2195}, {5, 1, 2600}, {5, 2, 3790}, {6, 0, 6002},
                                     {6, 1, 7601}, {6, 2, 9200}, {6, 3, 9600}, {10, 0, 19045}};
  for (const auto& k : kKnown) {
    if (k.major == major && k.minor == minor) return k.build;
  }
  return 0;
}

Settings& TheSettings() {
  // Made with new and never deleted, so the settings stay usable even during static destruction.
  static Settings* settings = [] {
    auto* s = new Settings;
    // A value that atoi reads as 0 or less, such as "abc" or "-1", keeps the default of 936.
    if (const char* acp = std::getenv("MACHINE_ACP"); acp != nullptr && std::atoi(acp) > 0) {
      s->codePage = static_cast<UINT>(std::atoi(acp));
    }
    if (const char* ver = std::getenv("MACHINE_WINVER"); ver != nullptr) {
      unsigned major = 0, minor = 0;
      // Both numbers are needed: "6" alone leaves the version as default-constructed, while "6.1"
      // sets 6, 1 and build 7601.
      if (std::sscanf(ver, "%u.%u", &major, &minor) == 2) {
        s->version.major = major;
        s->version.minor = minor;
        s->version.build = BuildOf(major, minor);
      }
    }
    if (const char* admin = std::getenv("MACHINE_ADMIN"); admin != nullptr) {
      // Any text that atoi reads as nonzero, such as "1" or "2", means administrator; "0" or "no"
      // means not.
      s->administrator = std::atoi(admin) != 0;
    }
    return s;
  }();
  return *settings;
}

}  // namespace

UINT AnsiCodePage() {
  auto& s = TheSettings();
  std::lock_guard guard(s.lock);
  return s.codePage;
}

void SetAnsiCodePage(UINT codePage) {
  auto& s = TheSettings();
  std::lock_guard guard(s.lock);
  s.codePage = codePage;
}

WindowsVersion ReportedWindowsVersion() {
  auto& s = TheSettings();
  std::lock_guard guard(s.lock);
  return s.version;
}

void SetReportedWindowsVersion(const WindowsVersion& version) {
  auto& s = TheSettings();
  std::lock_guard guard(s.lock);
  s.version = version;
}

bool IsAdministrator() {
  auto& s = TheSettings();
  std::lock_guard guard(s.lock);
  return s.administrator;
}

void SetAdministrator(bool administrator) {
  auto& s = TheSettings();
  std::lock_guard guard(s.lock);
  s.administrator = administrator;
}

}  // namespace machine
