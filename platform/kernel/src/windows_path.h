// Windows paths in their parsed, normalised form, the process's current directory, and
// where such a path lives in the machine prefix.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kernel {

struct WindowsPath {
  char16_t drive = u'C';  // upper case
  std::vector<std::u16string> names;

  std::u16string Text() const;  // "C:\a\b", or "C:\" for the root
  bool IsRoot() const { return names.empty(); }
};

enum class NameRule {
  Plain,            // every name must be a valid file name
  WildcardsInLast,  // the last name may hold * and ? (a search pattern)
};

// Normalises a Windows path as Windows does (see machine::FullWindowsPath).
std::optional<WindowsPath> ParseWindowsPath(std::u16string_view path,
                                            NameRule rule = NameRule::Plain);

WindowsPath CurrentDirectory();
void SetCurrentDirectoryPath(const WindowsPath& path);

// The prefix folder of a drive ("<prefix>/drive_c").
std::filesystem::path DriveFolder(char16_t drive);
// The host path of a parsed path; existing names are matched without regard to case.
std::filesystem::path HostPathOf(const WindowsPath& path);
// Finds `name` in the host folder `folder`: the exact name first, else one that differs
// only in case, else the name as given (for something about to be created).
std::filesystem::path ResolveName(const std::filesystem::path& folder, std::u16string_view name);

}  // namespace kernel
