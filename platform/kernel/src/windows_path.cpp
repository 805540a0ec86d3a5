/*
 * Parses Windows paths into a drive letter and a list of names, resolved against a process-wide
 * current directory kept under a mutex, and maps such paths onto host folders in the machine
 * prefix. ParseWindowsPath starts from CurrentDirectory, so SetCurrentDirectoryPath changes how
 * relative paths parse. HostPathOf walks the names through ResolveName, which falls back to a
 * case-blind match when the exact name is absent.
 */
#include "windows_path.h"

#include <sys/stat.h>

#include <mutex>

#include "machine/prefix.h"
#include "text.h"

namespace kernel {
namespace {

bool IsSeparator(char16_t c) {
  return c == u'\\' || c == u'/';
}

bool IsLetter(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Control characters and <>:"| are always refused; * and ? are refused except in a search
// pattern's last name.
bool IsValidName(std::u16string_view name, bool wildcards) {
  for (char16_t c : name) {
    if (c < 0x20) return false;
    switch (c) {
      case u'<':
      case u'>':
      case u':':
      case u'"':
      case u'|':
        return false;
      case u'*':
      case u'?':
        if (!wildcards) return false;
        break;
      default:
        break;
    }
  }
  return true;
}

// Windows drops trailing dots and blanks from the last name, and a single trailing dot
// from the others.
std::u16string TrimName(std::u16string name, bool last) {
  // E.g. a last name "a. ." becomes "a" and "..." becomes empty, which the caller drops. A middle
  // "a." becomes "a", but "a.." stays.
  if (last) {
    while (!name.empty() && (name.back() == u'.' || name.back() == u' ')) name.pop_back();
  } else if (name.size() >= 2 && name.back() == u'.' && name[name.size() - 2] != u'.') {
    name.pop_back();
  }
  return name;
}

struct CurrentDirectoryState {
  std::mutex lock;
  WindowsPath path;
};

CurrentDirectoryState& TheCurrentDirectory() {
  // Never deleted, so the current directory outlives static destruction.
  static auto* state = new CurrentDirectoryState;
  return *state;
}

}  // namespace

std::u16string WindowsPath::Text() const {
  // The drive, then ":\", then the names joined by backslashes, with no trailing separator.
  std::u16string text{drive, u':', u'\\'};
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += u'\\';
    text += names[i];
  }
  return text;
}

std::optional<WindowsPath> ParseWindowsPath(std::u16string_view path, NameRule rule) {
  if (path.empty()) return std::nullopt;
  if (path.size() >= 4 && IsSeparator(path[0]) && IsSeparator(path[1]) && path[2] == u'?' &&
      IsSeparator(path[3])) {
    path.remove_prefix(4);  // "\\?\C:\..." is the plain path
  }
  if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]))
    return std::nullopt;  // UNC, devices

  // Starts from the current directory. Only one directory is remembered, so naming another drive
  // means that drive's root: "D:a" gives D:\a.
  WindowsPath result = CurrentDirectory();
  if (path.size() >= 2 && IsLetter(path[0]) && path[1] == u':') {
    const char16_t drive = UpperChar(path[0]);
    if (drive != result.drive) result.names.clear();
    result.drive = drive;
    path.remove_prefix(2);
  }
  // A leading separator, with or without a drive, restarts at the root.
  if (!path.empty() && IsSeparator(path[0])) result.names.clear();

  // Empty pieces are dropped, so doubled and trailing separators vanish: "a\\b\" gives a and b.
  std::vector<std::u16string> pieces;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= path.size(); ++i) {
    if (i == path.size() || IsSeparator(path[i])) {
      if (i > start) pieces.emplace_back(path.substr(start, i - start));
      start = i + 1;
    }
  }
  // E.g. with the current directory C:\x\y, "..\z" gives C:\x\z and ".\z" gives C:\x\y\z.
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const bool last = i + 1 == pieces.size();
    const bool wildcards = last && rule == NameRule::WildcardsInLast;
    if (pieces[i] == u".") continue;
    if (pieces[i] == u"..") {
      if (!result.names.empty()) result.names.pop_back();  // never above the drive's root
      continue;
    }
    // A pattern's last name keeps its dots and blanks, so "*." stays as typed.
    std::u16string name = wildcards ? pieces[i] : TrimName(pieces[i], last);
    if (name.empty()) continue;
    if (!IsValidName(name, wildcards)) return std::nullopt;
    result.names.push_back(std::move(name));
  }
  return result;
}

WindowsPath CurrentDirectory() {
  auto& state = TheCurrentDirectory();
  std::lock_guard guard(state.lock);
  return state.path;
}

void SetCurrentDirectoryPath(const WindowsPath& path) {
  auto& state = TheCurrentDirectory();
  std::lock_guard guard(state.lock);
  state.path = path;
}

// Expects an upper-case letter: 'C' maps to drive_c.
std::filesystem::path DriveFolder(char16_t drive) {
  std::string folder = "drive_";
  folder += static_cast<char>(drive - u'A' + 'a');
  return machine::PrefixRoot() / folder;
}

// lstat makes a dangling symlink count as the exact name. Otherwise the first case-blind match in
// directory order wins.
std::filesystem::path ResolveName(const std::filesystem::path& folder, std::u16string_view name) {
  const std::filesystem::path exact = folder / Utf8FromUtf16(name);
  struct stat info {};
  if (lstat(exact.c_str(), &info) == 0) return exact;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    const std::string entry = it->path().filename().string();
    if (EqualsNoCase(Utf16FromUtf8(entry), name)) return folder / entry;
  }
  return exact;
}

std::filesystem::path HostPathOf(const WindowsPath& path) {
  std::filesystem::path host = DriveFolder(path.drive);
  for (const auto& name : path.names) host = ResolveName(host, name);
  return host;
}

}  // namespace kernel
