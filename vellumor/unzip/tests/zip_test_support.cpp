#include "zip_test_support.h"

#include <algorithm>
#include <fstream>
#include <sstream>

std::string ZipReaderTest::Contents(std::u16string_view windowsPath) const {
  std::ifstream file(Host(windowsPath), std::ios::binary);
  EXPECT_TRUE(file.good()) << std::string(windowsPath.begin(), windowsPath.end());
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

std::vector<std::string> ZipReaderTest::DriveContents() const {
  std::vector<std::string> found;
  for (const auto& item : std::filesystem::recursive_directory_iterator(prefix_.driveC())) {
    found.push_back(std::filesystem::relative(item.path(), prefix_.driveC()).generic_string());
  }
  std::sort(found.begin(), found.end());
  return found;
}
