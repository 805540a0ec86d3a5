/*
 * Checks the process list of the toolhelp snapshot. A child program started under a machine prefix
 * is listed by its exact image name while it runs and is gone after it ends. Processes of another
 * prefix are hidden, and the test program's own entry carries its name, parent and thread count.
 * ProcessesNamed walks a snapshot with Process32FirstW and Process32NextW. The tests start each
 * child by copying KERNEL_PROBE under a chosen name and wait until it is ready before taking a
 * snapshot.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "machine/scoped_prefix.h"
#include "process_support.h"
#include "tlhelp32.h"
#include "winbase.h"

namespace {

// The ids of the snapshot's processes whose image name is exactly `name`.
std::vector<DWORD> ProcessesNamed(const std::u16string& name) {
  std::vector<DWORD> ids;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return ids;
  PROCESSENTRY32W entry;
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot, &entry); more;
       more = Process32NextW(snapshot, &entry)) {
    // The comparison is exact and case-sensitive: the u16string is compared with the entry's
    // zero-terminated name character by character.
    if (name == entry.szExeFile) ids.push_back(entry.th32ProcessID);
  }
  // The walk also ends on any other failure of Process32NextW, which this check then reports.
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_MORE_FILES));
  CloseHandle(snapshot);
  return ids;
}

TEST(ToolhelpTest, FindsARunningProgramByItsExactImageName) {
  machine::ScopedPrefix prefix;
  const auto program = prefix.Root() / "CorelDRW.exe";
  std::filesystem::copy_file(KERNEL_PROBE, program);
  machine::ChildProcess child(program.string(), {"wait"});
  ASSERT_GT(child.Pid(), 0);
  // Waits until the child reports ready, so the snapshots below include it.
  ASSERT_TRUE(child.AwaitReady());
  const auto found = ProcessesNamed(u"CorelDRW.exe");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], static_cast<DWORD>(child.Pid()));
  // A differently cased name, or the name without .exe, finds nothing.
  EXPECT_TRUE(ProcessesNamed(u"coreldrw.exe").empty());
  EXPECT_TRUE(ProcessesNamed(u"CorelDRW").empty());
  EXPECT_EQ(child.Wait(), 0);
  // Once Wait has returned 0, the ended child is no longer listed.
  EXPECT_TRUE(ProcessesNamed(u"CorelDRW.exe").empty());
}

TEST(ToolhelpTest, ProcessesOfAnotherMachinePrefixAreNotListed) {
  machine::ScopedPrefix prefix;
  const auto program = prefix.Root() / "CorelDRW.exe";
  std::filesystem::copy_file(KERNEL_PROBE, program);
  machine::ChildProcess child(program.string(), {"wait"});
  ASSERT_GT(child.Pid(), 0);
  ASSERT_TRUE(child.AwaitReady());
  {
    // A nested prefix hides the child until the nested prefix ends, while the calling test program
    // is still listed.
    machine::ScopedPrefix elsewhere;
    EXPECT_TRUE(ProcessesNamed(u"CorelDRW.exe").empty());
    EXPECT_FALSE(ProcessesNamed(u"kernel_tests").empty()) << "the caller is always there";
  }
  EXPECT_EQ(ProcessesNamed(u"CorelDRW.exe").size(), 1u);
  EXPECT_EQ(child.Wait(), 0);
}

TEST(ToolhelpTest, ListsThisProcessWithItsParent) {
  machine::ScopedPrefix prefix;  // a snapshot reads the current machine's processes
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  ASSERT_NE(snapshot, INVALID_HANDLE_VALUE);
  PROCESSENTRY32W entry;
  entry.dwSize = sizeof entry;
  bool seen = false;
  for (BOOL more = Process32FirstW(snapshot, &entry); more;
       more = Process32NextW(snapshot, &entry)) {
    if (entry.th32ProcessID != GetCurrentProcessId()) continue;
    seen = true;
    // The test program is listed as kernel_tests, with no extension.
    EXPECT_EQ(std::u16string(entry.szExeFile), u"kernel_tests");
    EXPECT_EQ(entry.th32ParentProcessID, static_cast<DWORD>(getppid()));
    EXPECT_GE(entry.cntThreads, 1u);
  }
  EXPECT_TRUE(seen);
  // A dwSize of 8 is too small for the entry, so Process32FirstW fails with ERROR_BAD_LENGTH.
  entry.dwSize = 8;
  EXPECT_FALSE(Process32FirstW(snapshot, &entry));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BAD_LENGTH));
  CloseHandle(snapshot);
  // Module snapshots are refused with INVALID_HANDLE_VALUE.
  EXPECT_EQ(CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, 0), INVALID_HANDLE_VALUE);
}

}  // namespace
