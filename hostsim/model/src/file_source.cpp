/*
 * Stores file contents in memory under a normalised path. ASCII letters are lowered and forward
 * slashes become backslashes, so C:/Data/A.TXT and c:\data\a.txt name the same file. Put
 * overwrites, and Read returns a copy or nothing when the path is absent.
 */
#include "hostsim/model/file_source.h"

namespace hostsim::model {

std::u16string MemoryFiles::Key(const std::u16string& path) {
  std::u16string k = path;
  for (char16_t& c : k) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    if (c == u'/') c = u'\\';
  }
  return k;
}

void MemoryFiles::Put(const std::u16string& windowsPath, std::vector<std::uint8_t> bytes) {
  files_[Key(windowsPath)] = std::move(bytes);
}

void MemoryFiles::Put(const std::u16string& windowsPath, const std::string& text) {
  Put(windowsPath, std::vector<std::uint8_t>(text.begin(), text.end()));
}

std::optional<std::vector<std::uint8_t>> MemoryFiles::Read(
    const std::u16string& windowsPath) const {
  auto it = files_.find(Key(windowsPath));
  if (it == files_.end()) return std::nullopt;
  return it->second;
}

}  // namespace hostsim::model
