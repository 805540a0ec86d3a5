/*
 * Creates the folders an extracted entry needs by recursing on the last separator, so each parent
 * is made before its child; a path that already exists is left alone.
 */
#include "ensure_folder.h"

#include <windows.h>

#include <string>

namespace {

void CreateMissingFolder(const std::u16string& path) {
  // Empty paths and paths too long for the Windows calls are skipped.
  if (path.empty() || path.size() >= MAX_PATH) return;
  if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
    CreateDirectoryW(path.c_str(), nullptr);
  }
}

}  // namespace

void EnsureFolder(std::u16string_view base, std::u16string_view relativeFolder) {
  if (!base.empty()) CreateMissingFolder(std::u16string(base));
  if (relativeFolder.empty()) return;
  std::size_t last = relativeFolder.find_last_of(u"\\/");
  // A separator at position 0 gives an empty parent, so recursion would only repeat the base.
  if (last != std::u16string_view::npos && last != 0) {
    EnsureFolder(base, relativeFolder.substr(0, last));
  }
  std::u16string path(base);
  path += relativeFolder;
  CreateMissingFolder(path);
}
