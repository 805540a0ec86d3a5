/*
 * Locates the machine prefix, the host folder that holds the Windows drives, and converts paths
 * between Windows and host form. The root comes from MACHINE_PREFIX, else a folder under HOME,
 * else a per-user folder under /tmp. PrefixRoot creates drive_c whenever the root changes or that
 * folder is missing. HostPath and FullWindowsPath parse a Windows path, and WindowsPathOf maps
 * back a host path that lies inside a drive_<letter> folder.
 */
#include "machine/prefix.h"

#include <unistd.h>

#include <cstdlib>
#include <mutex>

#include "text.h"
#include "windows_path.h"

namespace machine {
namespace {

std::filesystem::path ConfiguredRoot() {
  if (const char* prefix = std::getenv("MACHINE_PREFIX"); prefix != nullptr && *prefix != '\0')
    return prefix;
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return std::filesystem::path(home) / ".local/share/machine-prefix";
  }
  return std::filesystem::path("/tmp") / ("machine-prefix-" + std::to_string(getuid()));
}

}  // namespace

std::filesystem::path PrefixRoot() {
  static std::mutex lock;
  static std::filesystem::path prepared;
  // The root is read from the environment on every call, so a new MACHINE_PREFIX takes effect on
  // the next call.
  const std::filesystem::path root = ConfiguredRoot();
  std::lock_guard guard(lock);
  if (root != prepared || !std::filesystem::exists(root / "drive_c")) {
    std::error_code ignored;  // a prefix that cannot be made shows up as missing paths later
    std::filesystem::create_directories(root / "drive_c", ignored);
    prepared = root;
  }
  return root;
}

std::optional<std::u16string> FullWindowsPath(std::u16string_view path) {
  const auto parsed = kernel::ParseWindowsPath(path);
  if (!parsed) return std::nullopt;
  return parsed->Text();
}

std::optional<std::filesystem::path> HostPath(std::u16string_view windowsPath) {
  const auto parsed = kernel::ParseWindowsPath(windowsPath);
  if (!parsed) return std::nullopt;
  return kernel::HostPathOf(*parsed);
}

std::optional<std::u16string> WindowsPathOf(const std::filesystem::path& hostPath) {
  std::error_code error;
  // Both paths are made canonical, so symlinks and ".." parts do not hide a path that lies inside
  // the prefix.
  const auto root = std::filesystem::weakly_canonical(PrefixRoot(), error);
  const auto path = std::filesystem::weakly_canonical(hostPath, error);
  if (error) return std::nullopt;
  auto p = path.begin();
  for (auto r = root.begin(); r != root.end(); ++r, ++p) {
    if (p == path.end() || *p != *r) return std::nullopt;
  }
  if (p == path.end()) return std::nullopt;
  const std::string drive = p->string();
  // The first part below the root must be "drive_" plus one lower-case letter; drive_c becomes
  // "C:\".
  if (drive.size() != 7 || drive.rfind("drive_", 0) != 0 || drive[6] < 'a' || drive[6] > 'z')
    return std::nullopt;
  std::u16string text{static_cast<char16_t>(drive[6] - 'a' + 'A'), u':', u'\\'};
  bool first = true;
  for (++p; p != path.end(); ++p) {
    // Empty parts, such as the one after a trailing slash, are skipped, so "<root>/drive_c/" gives
    // just "C:\".
    if (p->empty()) continue;
    if (!first) text += u'\\';
    text += kernel::Utf16FromUtf8(p->string());
    first = false;
  }
  return text;
}

}  // namespace machine
