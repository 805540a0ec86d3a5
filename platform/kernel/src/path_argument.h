// A path argument of a Windows call, parsed and mapped, with Windows' error codes set when
// it cannot be.
#pragma once

#include <filesystem>
#include <optional>

#include "windows_path.h"
#include "winbase.h"

namespace kernel {

struct MappedPath {
  WindowsPath windows;
  std::filesystem::path host;
};

// Null, empty or malformed paths fail with ERROR_PATH_NOT_FOUND or ERROR_INVALID_NAME.
std::optional<MappedPath> MapArgument(LPCWSTR path, NameRule rule = NameRule::Plain);
// Whether the folder that would hold the path exists (the drive root always has one).
bool ParentFolderExists(const MappedPath& path);

}  // namespace kernel
