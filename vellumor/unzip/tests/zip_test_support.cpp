#include "zip_test_support.h"

#include <suite_testing/file_bytes.h>

#include <algorithm>

std::string ZipReaderTest::Contents(std::u16string_view windowsPath) const {
  const std::filesystem::path file = Host(windowsPath);
  EXPECT_TRUE(std::filesystem::is_regular_file(file))
      << std::string(windowsPath.begin(), windowsPath.end());
  return suite_testing::FileBytes(file);
}

std::vector<std::string> ZipReaderTest::DriveContents() const {
  std::vector<std::string> found;
  for (const auto& item : std::filesystem::recursive_directory_iterator(prefix_.DriveC())) {
    found.push_back(std::filesystem::relative(item.path(), prefix_.DriveC()).generic_string());
  }
  std::sort(found.begin(), found.end());
  return found;
}
