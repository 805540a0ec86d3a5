// The machine prefix: one folder of this computer that holds the simulated Windows machine
// (drive_c/ for c:\, the registry files, the locks of named mutexes).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace machine {

// The prefix folder: $MACHINE_PREFIX, else $HOME/.local/share/machine-prefix. Read anew
// at every call, so a test may point it elsewhere. The folder is created when missing.
std::filesystem::path PrefixRoot();

// The full, normalised Windows form of a path ("C:\a\b"): a relative path is taken from
// the current directory, "\" and "/" both separate, "." and ".." are resolved and never
// leave the drive, trailing dots and blanks of a name are dropped. Nothing when the path
// is empty, is a UNC path or holds a character Windows refuses in names.
std::optional<std::u16string> FullWindowsPath(std::u16string_view path);

// Where a Windows path lives on this computer. Existing folders and files are found
// without regard to case; names that do not exist yet keep the case given.
std::optional<std::filesystem::path> HostPath(std::u16string_view windowsPath);

// The Windows path of a file of this computer that lies inside a drive of the prefix.
std::optional<std::u16string> WindowsPathOf(const std::filesystem::path& hostPath);

}  // namespace machine
