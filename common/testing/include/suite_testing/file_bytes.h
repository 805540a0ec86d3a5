// Reading a whole file of this machine's own file system (outside any Windows path mapping),
// for comparing what a test's subject wrote.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace suite_testing {

// The file's bytes; empty when it is missing or cannot be read.
inline std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace suite_testing
