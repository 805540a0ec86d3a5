// File calls at their edges as Windows documents them: what read-only files and folders
// refuse, the attributes a re-created file takes, moves and copies onto what exists, and
// wildcards at the ends of a name.
#include <gtest/gtest.h>

#include <vector>

#include "machine/scoped_prefix.h"
#include "test_support.h"
#include "winbase.h"

namespace {

using kernel_test::ReadThroughKernel;
using kernel_test::WriteThroughKernel;

// gtest makes a new fixture for each test, so each test starts with its own prefix_.
class FileRulesTest : public ::testing::Test {
 protected:
  machine::ScopedPrefix prefix_;
};

TEST_F(FileRulesTest, OpensThatWindowsRefuses) {
  // Setup leaves ro.txt read-only, rw.txt writable and dir a folder, and every case below must
  // fail.
  ASSERT_TRUE(WriteThroughKernel(u"c:\\ro.txt", "old"));
  ASSERT_TRUE(SetFileAttributesW(u"c:\\ro.txt", FILE_ATTRIBUTE_READONLY));
  ASSERT_TRUE(WriteThroughKernel(u"c:\\rw.txt", "old"));
  ASSERT_TRUE(CreateDirectoryW(u"c:\\dir", nullptr));
  const struct {
    const char* what;
    const char16_t* path;
    DWORD access;
    DWORD disposition;
    DWORD flags;
    DWORD error;
  } cases[] = {
      {"truncating without the right to write", u"c:\\rw.txt", GENERIC_READ, TRUNCATE_EXISTING, 0,
       ERROR_INVALID_PARAMETER},
      {"writing a read-only file", u"c:\\ro.txt", GENERIC_WRITE, OPEN_EXISTING, 0,
       ERROR_ACCESS_DENIED},
      {"re-creating a read-only file", u"c:\\ro.txt", GENERIC_READ, CREATE_ALWAYS, 0,
       ERROR_ACCESS_DENIED},
      {"a folder without backup semantics", u"c:\\dir", GENERIC_READ, OPEN_EXISTING, 0,
       ERROR_ACCESS_DENIED},
      {"a folder opened always", u"c:\\dir", GENERIC_READ, OPEN_ALWAYS, FILE_FLAG_BACKUP_SEMANTICS,
       ERROR_ACCESS_DENIED},
  };
  for (const auto& c : cases) {
    // Cleared so that an error left by an earlier call cannot pass the check.
    SetLastError(0);
    HANDLE file = CreateFileW(c.path, c.access, 0, nullptr, c.disposition, c.flags, nullptr);
    EXPECT_EQ(file, INVALID_HANDLE_VALUE) << c.what;
    EXPECT_EQ(GetLastError(), c.error) << c.what;
    // Closed only if a case wrongly opened, since every open uses share mode 0 and would block the
    // cases after it.
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  }
  // No refused open, the TRUNCATE_EXISTING one included, changed either file.
  EXPECT_EQ(ReadThroughKernel(u"c:\\ro.txt"), "old");
  EXPECT_EQ(ReadThroughKernel(u"c:\\rw.txt"), "old");
  // With backup semantics and OPEN_EXISTING the folder does open, unlike the two folder cases
  // above.
  HANDLE folder = CreateFileW(u"c:\\dir", GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  EXPECT_NE(folder, INVALID_HANDLE_VALUE);
  CloseHandle(folder);
}

TEST_F(FileRulesTest, ARecreatedFileTakesTheAttributesAskedForAndArchive) {
  ASSERT_TRUE(WriteThroughKernel(u"c:\\f.txt", "old"));
  const struct {
    DWORD disposition;
    DWORD asked;
    DWORD expected;
  } cases[] = {
      {CREATE_ALWAYS, FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE},
      {OPEN_ALWAYS, FILE_ATTRIBUTE_SYSTEM, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE},
      {CREATE_ALWAYS, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM,
       FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE},
  };
  // The cases share one file in order. The OPEN_ALWAYS case opens the existing file without
  // applying SYSTEM, so the file keeps HIDDEN and ARCHIVE from the first case. The third case may
  // re-create it because it asks for HIDDEN, which the file has.
  for (const auto& c : cases) {
    HANDLE file =
        CreateFileW(u"c:\\f.txt", GENERIC_WRITE, 0, nullptr, c.disposition, c.asked, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << c.disposition;
    CloseHandle(file);
    EXPECT_EQ(GetFileAttributesW(u"c:\\f.txt"), c.expected) << c.disposition;
  }
}

// Re-creating a hidden or system file must ask for the attributes it has.
TEST_F(FileRulesTest, AHiddenOrSystemFileIsRecreatedOnlyWithItsAttributes) {
  // Example: an existing SYSTEM file asked for HIDDEN alone is refused because SYSTEM is not asked
  // for, while ARCHIVE makes no such demand.
  const struct {
    DWORD existing;
    DWORD asked;
    bool opens;
  } cases[] = {
      {FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_NORMAL, false},
      {FILE_ATTRIBUTE_SYSTEM, FILE_ATTRIBUTE_HIDDEN, false},
      {FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM, FILE_ATTRIBUTE_HIDDEN, false},
      {FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_HIDDEN, true},
      {FILE_ATTRIBUTE_SYSTEM, FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_HIDDEN, true},
      {FILE_ATTRIBUTE_ARCHIVE, FILE_ATTRIBUTE_NORMAL, true},
  };
  for (const auto& c : cases) {
    // Clearing attributes lets the rewrite replace a file left hidden or system by the previous
    // case; on the first pass there is no file yet, so ERROR_FILE_NOT_FOUND is accepted.
    ASSERT_TRUE(SetFileAttributesW(u"c:\\f.txt", FILE_ATTRIBUTE_NORMAL) ||
                GetLastError() == ERROR_FILE_NOT_FOUND);
    ASSERT_TRUE(WriteThroughKernel(u"c:\\f.txt", "old"));
    ASSERT_TRUE(SetFileAttributesW(u"c:\\f.txt", c.existing));
    SetLastError(0);
    HANDLE file =
        CreateFileW(u"c:\\f.txt", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, c.asked, nullptr);
    EXPECT_EQ(file != INVALID_HANDLE_VALUE, c.opens) << c.existing << " " << c.asked;
    if (file != INVALID_HANDLE_VALUE) {
      CloseHandle(file);
      // The refusal checks below apply only when the open failed.
      continue;
    }
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    // A refused re-create must leave the old content in place.
    EXPECT_EQ(ReadThroughKernel(u"c:\\f.txt"), "old");
  }
}

TEST_F(FileRulesTest, MovesAndCopiesOntoWhatExists) {
  ASSERT_TRUE(WriteThroughKernel(u"c:\\one.txt", "1"));
  ASSERT_TRUE(WriteThroughKernel(u"c:\\two.txt", "2"));
  ASSERT_TRUE(CreateDirectoryW(u"c:\\dir", nullptr));
  // MoveFileW does not replace an existing target.
  EXPECT_FALSE(MoveFileW(u"c:\\one.txt", u"c:\\two.txt"));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  EXPECT_FALSE(CopyFileW(u"c:\\dir", u"c:\\copy", FALSE));  // a folder is no file to copy
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  // Overwriting is allowed by FALSE, yet a read-only or hidden target still refuses the copy; the
  // second pass replaces READONLY with HIDDEN alone.
  for (DWORD attributes : {FILE_ATTRIBUTE_READONLY, FILE_ATTRIBUTE_HIDDEN}) {
    ASSERT_TRUE(SetFileAttributesW(u"c:\\two.txt", attributes));
    EXPECT_FALSE(CopyFileW(u"c:\\one.txt", u"c:\\two.txt", FALSE)) << attributes;
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED)) << attributes;
  }
  // None of the refused calls changed either file.
  EXPECT_EQ(ReadThroughKernel(u"c:\\one.txt"), "1");
  EXPECT_EQ(ReadThroughKernel(u"c:\\two.txt"), "2");
}

TEST_F(FileRulesTest, WildcardsMatchNothingAtEitherEnd) {
  // Written straight into the host folder behind c:\w.
  for (const char* name : {"ab.txt", "b.txt", "ab.txt.bak"})
    kernel_test::WriteHostFile(prefix_.DriveC() / "w" / name, "x");
  using V = std::vector<std::u16string>;
  // Results are compared in order, so the expected names follow the search's order. A star at
  // either end may match nothing: "ab.txt*" finds ab.txt itself, and "*b.txt" finds b.txt. "a*t"
  // misses ab.txt.bak because the name must end in t.
  const struct {
    const char16_t* pattern;
    V names;
  } cases[] = {
      {u"c:\\w\\ab.txt*", V{u"ab.txt", u"ab.txt.bak"}},
      {u"c:\\w\\*b.txt", V{u"ab.txt", u"b.txt"}},
      {u"c:\\w\\*b*.t?t", V{u"ab.txt", u"b.txt"}},
      {u"c:\\w\\a*t", V{u"ab.txt"}},
  };
  for (const auto& c : cases) {
    V names;
    WIN32_FIND_DATAW data;
    HANDLE search = FindFirstFileW(c.pattern, &data);
    // A pattern that matches nothing returns INVALID_HANDLE_VALUE and leaves names empty.
    if (search != INVALID_HANDLE_VALUE) {
      do names.emplace_back(data.cFileName);
      while (FindNextFileW(search, &data));
      FindClose(search);
    }
    EXPECT_EQ(names, c.names) << kernel_test::Utf8(c.pattern);
  }
}

}  // namespace
