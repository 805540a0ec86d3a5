// Several processes on one registry: every change that reports success is kept, and a key
// that another process deletes is reported, never followed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "machine/diagnostics.h"
#include "machine/scoped_prefix.h"
#include "process_support.h"
#include "winreg.h"

namespace {

using kernel_test::RunProbe;
using machine::ChildProcess;

class RegistryProcessTest : public ::testing::Test {
 protected:
  // Draining here keeps problems reported by earlier tests out of this one's checks.
  void SetUp() override { machine::TakeProblems(); }  // those of earlier tests
  // Draining again at the end keeps this test's reports from reaching the next test.
  void TearDown() override { machine::TakeProblems(); }

  machine::ScopedPrefix prefix_;
};

// Starts the probes together and gives their exit codes.
std::vector<int> RunTogether(const std::vector<std::vector<std::string>>& probes) {
  std::vector<std::unique_ptr<ChildProcess>> children;
  // Every child is started before any is waited on, so the probes run at the same time; codes come
  // back in the order of the probes.
  for (const auto& arguments : probes)
    children.push_back(std::make_unique<ChildProcess>(KERNEL_PROBE, arguments));
  std::vector<int> codes;
  for (auto& child : children) codes.push_back(child->Wait());
  return codes;
}

TEST_F(RegistryProcessTest, ConcurrentWritersLoseNothing) {
  constexpr int kWriters = 3;
  constexpr int kValues = 150;
  std::vector<std::vector<std::string>> probes;
  for (int w = 0; w < kWriters; ++w)
    probes.push_back({"regset", "shared", "w" + std::to_string(w) + "_", std::to_string(kValues)});
  EXPECT_EQ(RunTogether(probes), std::vector<int>(kWriters, 0));

  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"shared", 0, KEY_READ, &key), ERROR_SUCCESS);
  int missing = 0;
  for (int w = 0; w < kWriters; ++w) {
    // Value w<w>_<i> must hold i, so an update lost or overwritten by any writer is counted in
    // missing.
    for (int i = 0; i < kValues; ++i) {
      const std::string name = "w" + std::to_string(w) + "_" + std::to_string(i);
      const std::u16string wide(name.begin(), name.end());
      DWORD value = 0, size = sizeof value;
      if (RegQueryValueExW(key, wide.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(&value),
                           &size) != ERROR_SUCCESS ||
          value != static_cast<DWORD>(i)) {
        ++missing;
      }
    }
  }
  RegCloseKey(key);
  EXPECT_EQ(missing, 0);
  const auto problems = machine::TakeProblems();
  // The message, with problems.front(), is only streamed when the expectation fails, so it is
  // never read from an empty vector.
  EXPECT_TRUE(problems.empty()) << "the hive was damaged: " << problems.front();
  // Every writer's temporary file is gone.
  for (const auto& entry : std::filesystem::directory_iterator(prefix_.Root())) {
    const std::string name = entry.path().filename().string();
    // Only the drive folder, the hive and its lock file may remain in the prefix root.
    EXPECT_TRUE(name == "drive_c" || name == "user.reg" || name == "user.reg.lock") << name;
  }
}

TEST_F(RegistryProcessTest, KeysDeletedUnderAnotherProcessAreReportedNotFollowed) {
  // Two churning probes run at once with 150 rounds each; both must exit 0, and no hive damage may
  // be reported.
  EXPECT_EQ(RunTogether({{"regchurn", "150"}, {"regchurn", "150"}}), (std::vector<int>{0, 0}));
  EXPECT_TRUE(machine::TakeProblems().empty());
}

TEST_F(RegistryProcessTest, AHandleToAKeyAnotherProcessDeletedAnswersKeyDeleted) {
  HKEY parent = nullptr;
  // The handle to race\parent is opened in this process before the probe, in its own process,
  // deletes that key.
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"race\\parent", 0, nullptr, 0, KEY_ALL_ACCESS,
                            nullptr, &parent, nullptr),
            ERROR_SUCCESS);
  // The probe's last round deletes the parent it created.
  ASSERT_EQ(RunProbe({"regchurn", "1"}), 0);

  const DWORD one = 1;
  DWORD size = sizeof one;
  HKEY sub = nullptr;
  WCHAR name[8];
  DWORD length = 8;
  // Every call through the stale handle, reading, writing, listing or going below it, must answer
  // ERROR_KEY_DELETED.
  EXPECT_EQ(RegSetValueExW(parent, u"v", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4),
            ERROR_KEY_DELETED);
  EXPECT_EQ(RegQueryValueExW(parent, u"v", nullptr, nullptr, nullptr, &size), ERROR_KEY_DELETED);
  EXPECT_EQ(RegDeleteValueW(parent, u"v"), ERROR_KEY_DELETED);
  EXPECT_EQ(RegEnumKeyExW(parent, 0, name, &length, nullptr, nullptr, nullptr, nullptr),
            ERROR_KEY_DELETED);
  EXPECT_EQ(RegOpenKeyExW(parent, u"child", 0, KEY_READ, &sub), ERROR_KEY_DELETED);
  // Creating a child through the handle must fail too, so the deleted path is not built again.
  EXPECT_EQ(
      RegCreateKeyExW(parent, u"child", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &sub, nullptr),
      ERROR_KEY_DELETED);
  EXPECT_EQ(RegDeleteKeyW(parent, u"child"), ERROR_KEY_DELETED);
  // Nothing came back to life under the deleted key.
  EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"race\\parent", 0, KEY_READ, &sub),
            ERROR_FILE_NOT_FOUND);
  // Closing a handle to a deleted key still succeeds.
  EXPECT_EQ(RegCloseKey(parent), ERROR_SUCCESS);
}

}  // namespace
