// A test's machine prefix leaves nothing behind: its own folder goes, the previous machine
// comes back, and the home folder, where the default machine lies, is never touched.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "machine/scoped_prefix.h"
#include "winbase.h"

namespace {

namespace fs = std::filesystem;

std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::nullopt : std::optional<std::string>(value);
}

void Restore(const char* name, const std::optional<std::string>& value) {
  if (value) {
    setenv(name, value->c_str(), 1);
  } else {
    unsetenv(name);
  }
}

// While it lives: HOME names an empty folder of its own, and no MACHINE_PREFIX is set.
class FakeHome {
 public:
  FakeHome() {
    std::string pattern = (fs::temp_directory_path() / "home-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
    setenv("HOME", folder_.c_str(), 1);
    unsetenv("MACHINE_PREFIX");
  }
  ~FakeHome() {
    Restore("HOME", home_);
    Restore("MACHINE_PREFIX", prefix_);
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  FakeHome(const FakeHome&) = delete;
  FakeHome& operator=(const FakeHome&) = delete;

  const fs::path& Folder() const { return folder_; }

 private:
  std::optional<std::string> home_ = Variable("HOME");
  std::optional<std::string> prefix_ = Variable("MACHINE_PREFIX");
  fs::path folder_;
};

TEST(ScopedPrefixTest, LeavesNothingBehindInTheHomeFolderOrItsOwn) {
  FakeHome home;
  ASSERT_FALSE(home.Folder().empty());
  fs::path outerRoot, innerRoot;
  {
    machine::ScopedPrefix outer;
    outerRoot = outer.Root();
    {
      machine::ScopedPrefix inner;
      innerRoot = inner.Root();
      HANDLE file = CreateFileW(u"c:\\note.txt", GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
      ASSERT_NE(file, INVALID_HANDLE_VALUE);
      CloseHandle(file);
      EXPECT_TRUE(fs::exists(inner.DriveC() / "note.txt"));
    }
    EXPECT_FALSE(fs::exists(innerRoot));
    EXPECT_EQ(Variable("MACHINE_PREFIX"), outerRoot.string());
  }
  EXPECT_FALSE(fs::exists(outerRoot));
  EXPECT_EQ(Variable("MACHINE_PREFIX"), std::nullopt);
  EXPECT_TRUE(fs::is_empty(home.Folder()));
}

}  // namespace
