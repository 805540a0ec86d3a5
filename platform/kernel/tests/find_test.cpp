/*
 * Tests directory searches made with FindFirstFileW and FindNextFileW over files written into the
 * test's machine prefix. Each test writes host files under prefix_.DriveC(), searches with Windows
 * patterns, and compares the names, sizes, attributes and error codes returned. Names gathers a
 * whole search into one vector, so a single expectation checks both the entries and their order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "machine/scoped_prefix.h"
#include "test_support.h"
#include "winbase.h"

namespace {

using kernel_test::WriteHostFile;

class FindTest : public ::testing::Test {
 protected:
  // Returns every cFileName in the order the search gives them. A failed first call yields an
  // empty vector, so a pattern with no match and a missing folder look the same here. Ending on
  // ERROR_NO_MORE_FILES shows the loop stopped because the search ran out, not on a failure.
  std::vector<std::u16string> Names(const char16_t* pattern) {
    std::vector<std::u16string> names;
    WIN32_FIND_DATAW data;
    HANDLE search = FindFirstFileW(pattern, &data);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
      names.emplace_back(data.cFileName);
    } while (FindNextFileW(search, &data));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_MORE_FILES));
    FindClose(search);
    return names;
  }

  machine::ScopedPrefix prefix_;
};

TEST_F(FindTest, ListsAFolderInNameOrder) {
  for (const char* name : {"b.txt", "A.jpg", "c.TXT", "Sub/inner.txt"})
    WriteHostFile(prefix_.DriveC() / "pics" / name, "x");
  using V = std::vector<std::u16string>;
  // The order ignores case, so "A.jpg" comes before "b.txt" and "c.TXT". The folder "Sub", made
  // for inner.txt, is listed as well, after "." and "..".
  EXPECT_EQ(Names(u"c:\\pics\\*"), (V{u".", u"..", u"A.jpg", u"b.txt", u"c.TXT", u"Sub"}));
  // "PICS" finds the lowercase host folder, and "*.*" gives the same list as "*".
  EXPECT_EQ(Names(u"c:\\PICS\\*.*"), (V{u".", u"..", u"A.jpg", u"b.txt", u"c.TXT", u"Sub"}));
  // The extension match ignores case, so "c.TXT" is found.
  EXPECT_EQ(Names(u"c:\\pics\\*.txt"), (V{u"b.txt", u"c.TXT"}));
  EXPECT_EQ(Names(u"c:\\pics\\?.jpg"), (V{u"A.jpg"}));
  EXPECT_EQ(Names(u"c:\\pics\\sub\\*"), (V{u".", u"..", u"inner.txt"}));
}

TEST_F(FindTest, DriveRootHasNoDotEntries) {
  WriteHostFile(prefix_.DriveC() / "x.txt", "x");
  EXPECT_EQ(Names(u"c:\\*"), (std::vector<std::u16string>{u"x.txt"}));
}

TEST_F(FindTest, AFolderWithoutWildcardsFindsItself) {
  std::filesystem::create_directories(prefix_.DriveC() / "pandrel");
  WIN32_FIND_DATAW data;
  HANDLE search = FindFirstFileW(u"C:\\Pandrel", &data);
  ASSERT_NE(search, INVALID_HANDLE_VALUE);
  // The stored name is returned, not the name as typed.
  EXPECT_EQ(std::u16string(data.cFileName), u"pandrel");  // the stored name
  EXPECT_TRUE(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
  EXPECT_FALSE(FindNextFileW(search, &data));
  EXPECT_TRUE(FindClose(search));
  // The first close released the handle, so a second close fails.
  EXPECT_FALSE(FindClose(search));
}

TEST_F(FindTest, ReportsSizesAndMisses) {
  WriteHostFile(prefix_.DriveC() / "d" / "five.bin", "12345");
  WIN32_FIND_DATAW data;
  HANDLE search = FindFirstFileW(u"c:\\d\\five.bin", &data);
  ASSERT_NE(search, INVALID_HANDLE_VALUE);
  EXPECT_EQ(data.nFileSizeLow, 5u);
  EXPECT_EQ(data.dwFileAttributes, FILE_ATTRIBUTE_ARCHIVE);
  FindClose(search);

  // A pattern that matches nothing in an existing folder gives ERROR_FILE_NOT_FOUND. A folder that
  // does not exist gives ERROR_PATH_NOT_FOUND.
  EXPECT_EQ(FindFirstFileW(u"c:\\d\\*.png", &data), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(FindFirstFileW(u"c:\\missing\\*", &data), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
}

}  // namespace
