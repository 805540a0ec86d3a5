/*
 * Parses a Windows path argument and maps it to a host path, setting Windows error codes when that
 * fails, and checks whether the folder that would hold a path exists.
 */
#include "path_argument.h"

#include <sys/stat.h>

#include "errors.h"
#include "text.h"

namespace kernel {

std::optional<MappedPath> MapArgument(LPCWSTR path, NameRule rule) {
  if (path == nullptr || path[0] == 0) return Fail(ERROR_PATH_NOT_FOUND, std::nullopt);
  const std::u16string_view text(path, WideLength(path));
  auto parsed = ParseWindowsPath(text, rule);
  if (!parsed) {
    // Two leading separators mark a UNC share, which fails as not found and not as an invalid
    // name.
    const bool unc = text.size() >= 2 && (text[0] == u'\\' || text[0] == u'/') &&
                     (text[1] == u'\\' || text[1] == u'/');
    return Fail(unc ? ERROR_PATH_NOT_FOUND : ERROR_INVALID_NAME, std::nullopt);
  }
  MappedPath mapped{*parsed, HostPathOf(*parsed)};
  return mapped;
}

bool ParentFolderExists(const MappedPath& path) {
  struct stat info {};
  // A drive root is its own folder.
  const auto folder = path.windows.IsRoot() ? path.host : path.host.parent_path();
  return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace kernel
