/*
 * Tests how Windows paths become full Windows paths and host paths inside the machine prefix, and
 * how host paths map back. It covers separators, "." and "..", drive-relative forms, keeping ".."
 * inside the drive, case-insensitive matching of existing names, and the current-directory and
 * full-path calls. FullPathCase pairs an input with the full path it should give, or with null
 * when it should be refused.
 */
#include <gtest/gtest.h>

#include "machine/prefix.h"
#include "machine/scoped_prefix.h"
#include "test_support.h"
#include "winbase.h"

namespace {

struct FullPathCase {
  const char16_t* input;
  const char16_t* expected;  // null: refused
};

class PathMappingTest : public ::testing::Test {
 protected:
  machine::ScopedPrefix prefix_;
};

TEST_F(PathMappingTest, NormalisesWindowsPaths) {
  std::filesystem::create_directories(prefix_.DriveC() / "work");
  ASSERT_TRUE(SetCurrentDirectoryW(u"c:\\work"));
  const FullPathCase cases[] = {
      {u"c:\\a\\b", u"C:\\a\\b"},
      {u"C:/a/b/", u"C:\\a\\b"},
      {u"c:\\a\\\\b", u"C:\\a\\b"},
      {u"c:\\a\\.\\b", u"C:\\a\\b"},
      {u"c:\\a\\..\\b", u"C:\\b"},
      {u"c:\\a\\..\\..\\..\\b", u"C:\\b"},  // ".." stops at the drive's root
      {u"c:\\..", u"C:\\"},
      {u"\\x\\y", u"C:\\x\\y"},
      {u"x\\y", u"C:\\work\\x\\y"},
      {u"..\\..\\y", u"C:\\y"},
      {u"d:\\z", u"D:\\z"},
      {u"d:z", u"D:\\z"},
      {u"c:\\a\\name. .", u"C:\\a\\name"},
      {u"\\\\?\\C:\\long", u"C:\\long"},
      {u"c:\\中文\\文件.txt", u"C:\\中文\\文件.txt"},
      {u"", nullptr},
      {u"\\\\server\\share\\x", nullptr},
      {u"c:\\a|b", nullptr},
      {u"c:\\a\\b*", nullptr},
      {u"c:\\a\\b?", nullptr},
      {u"c:\\a\\x:y", nullptr},
  };
  for (const auto& c : cases) {
    const auto full = machine::FullWindowsPath(c.input);
    if (c.expected == nullptr) {
      // The input is added to the message so a failing case can be identified.
      EXPECT_FALSE(full.has_value()) << kernel_test::Utf8(c.input);
    } else {
      ASSERT_TRUE(full.has_value()) << kernel_test::Utf8(c.input);
      EXPECT_EQ(*full, std::u16string(c.expected)) << kernel_test::Utf8(c.input);
    }
  }
}

TEST_F(PathMappingTest, MapsDrivesIntoThePrefix) {
  EXPECT_EQ(*machine::HostPath(u"c:\\pandrel\\qr.ini"), prefix_.DriveC() / "pandrel" / "qr.ini");
  // Drive D maps to "drive_d" under the prefix root, beside drive C.
  EXPECT_EQ(*machine::HostPath(u"D:\\data"), prefix_.Root() / "drive_d" / "data");
  EXPECT_EQ(*machine::HostPath(u"c:\\"), prefix_.DriveC());
  EXPECT_EQ(*machine::HostPath(u"c:\\中文"), prefix_.DriveC() / "中文");
}

TEST_F(PathMappingTest, DotDotNeverLeavesThePrefix) {
  for (const char16_t* path :
       {u"c:\\..\\..\\etc\\passwd", u"..\\..\\..\\etc\\passwd", u"c:/../../etc/passwd"}) {
    const auto host = machine::HostPath(path);
    ASSERT_TRUE(host.has_value());
    // Each form stops at C:\, so the host path stays under DriveC.
    EXPECT_EQ(*host, prefix_.DriveC() / "etc" / "passwd");
  }
}

TEST_F(PathMappingTest, FindsExistingNamesWithoutRegardToCase) {
  kernel_test::WriteHostFile(prefix_.DriveC() / "Pandrel" / "y1.BMP", "bitmap");
  // Existing parts of the path match without regard to case, and the stored spelling is returned.
  EXPECT_EQ(*machine::HostPath(u"C:\\PANDREL\\Y1.bmp"), prefix_.DriveC() / "Pandrel" / "y1.BMP");
  // A name that does not exist yet keeps its case below the existing folder.
  EXPECT_EQ(*machine::HostPath(u"c:\\pandrel\\New.TXT"), prefix_.DriveC() / "Pandrel" / "New.TXT");
  // The exact name wins over one that differs only in case.
  kernel_test::WriteHostFile(prefix_.DriveC() / "Pandrel" / "Y1.bmp", "other");
  EXPECT_EQ(*machine::HostPath(u"c:\\pandrel\\Y1.bmp"), prefix_.DriveC() / "Pandrel" / "Y1.bmp");
}

TEST_F(PathMappingTest, GivesTheWindowsPathOfAHostPath) {
  EXPECT_EQ(*machine::WindowsPathOf(prefix_.DriveC() / "a" / "b.dll"), u"C:\\a\\b.dll");
  EXPECT_EQ(*machine::WindowsPathOf(prefix_.Root() / "drive_d"), u"D:\\");
  EXPECT_FALSE(machine::WindowsPathOf("/usr/lib").has_value());
  // A file in the prefix root that lies outside every drive folder has no Windows path.
  EXPECT_FALSE(machine::WindowsPathOf(prefix_.Root() / "system.reg").has_value());
}

TEST_F(PathMappingTest, CurrentDirectoryFollowsWindowsRules) {
  std::filesystem::create_directories(prefix_.DriveC() / "Pandrel");
  WCHAR buffer[MAX_PATH];
  // The starting directory is C:\, which is three characters.
  EXPECT_EQ(GetCurrentDirectoryW(MAX_PATH, buffer), 3u);
  EXPECT_EQ(std::u16string(buffer), u"C:\\");

  ASSERT_TRUE(SetCurrentDirectoryW(u"c:\\pandrel"));
  EXPECT_EQ(GetCurrentDirectoryW(MAX_PATH, buffer), 10u);
  // The directory keeps the case as typed, "pandrel", not the stored "Pandrel".
  EXPECT_EQ(std::u16string(buffer), u"C:\\pandrel");
  // Too small a buffer: the size needed, terminator included.
  EXPECT_EQ(GetCurrentDirectoryW(5, buffer), 11u);

  EXPECT_FALSE(SetCurrentDirectoryW(u"c:\\missing"));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  kernel_test::WriteHostFile(prefix_.DriveC() / "file.txt", "x");
  EXPECT_FALSE(SetCurrentDirectoryW(u"c:\\file.txt"));
  // An existing file that is not a folder gives ERROR_DIRECTORY instead.
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DIRECTORY));
}

TEST_F(PathMappingTest, FullPathNameGivesTheFilePart) {
  WCHAR buffer[MAX_PATH];
  LPWSTR filePart = nullptr;
  // 10 is the length of "C:\b\c.txt". filePart points into buffer just after the last backslash.
  EXPECT_EQ(GetFullPathNameW(u"c:\\a\\..\\b\\c.txt", MAX_PATH, buffer, &filePart), 10u);
  EXPECT_EQ(std::u16string(buffer), u"C:\\b\\c.txt");
  ASSERT_NE(filePart, nullptr);
  EXPECT_EQ(std::u16string(filePart), u"c.txt");
}

}  // namespace
