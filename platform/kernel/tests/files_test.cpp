/*
 * Drives the kernel's CreateFileW family on drive c:, whose folder is the fixture's
 * prefix_.DriveC() on the host. Each test checks results, last-error codes and the bytes left on
 * the host. The kernel helpers take c: paths while WriteHostFile and FileBytes take host paths, so
 * a test can set up or inspect a file on one side and act on it from the other. Paths mix upper
 * and lower case throughout, checking that names match without regard to case. Cases that share a
 * file run in order, and each closes its handles so the next starts with none held.
 */
#include <gtest/gtest.h>

#include "machine/scoped_prefix.h"
#include "test_support.h"
#include "winbase.h"

namespace {

using kernel_test::ReadThroughKernel;
using kernel_test::WriteHostFile;
using kernel_test::WriteThroughKernel;

class FilesTest : public ::testing::Test {
 protected:
  // A new one for each test, so files never carry over between tests.
  machine::ScopedPrefix prefix_;
};

struct DispositionCase {
  DWORD disposition;
  // exists is whether f.txt holds "old" before the call.
  bool exists;
  bool opens;
  DWORD error;          // last error after the call
  const char* content;  // the file's content afterwards (null: no file)
};

TEST_F(FilesTest, CreationDispositionsFollowWindows) {
  // CREATE_ALWAYS and OPEN_ALWAYS succeed on an existing file but still set ERROR_ALREADY_EXISTS,
  // and only CREATE_ALWAYS and TRUNCATE_EXISTING empty it. Successful cases expect ERROR_SUCCESS
  // with no SetLastError before the call, so the call itself must clear the error.
  const DispositionCase cases[] = {
      {CREATE_NEW, false, true, ERROR_SUCCESS, ""},
      {CREATE_NEW, true, false, ERROR_FILE_EXISTS, "old"},
      {CREATE_ALWAYS, false, true, ERROR_SUCCESS, ""},
      {CREATE_ALWAYS, true, true, ERROR_ALREADY_EXISTS, ""},
      {OPEN_EXISTING, false, false, ERROR_FILE_NOT_FOUND, nullptr},
      {OPEN_EXISTING, true, true, ERROR_SUCCESS, "old"},
      {OPEN_ALWAYS, false, true, ERROR_SUCCESS, ""},
      {OPEN_ALWAYS, true, true, ERROR_ALREADY_EXISTS, "old"},
      {TRUNCATE_EXISTING, false, false, ERROR_FILE_NOT_FOUND, nullptr},
      {TRUNCATE_EXISTING, true, true, ERROR_SUCCESS, ""},
  };
  for (const auto& c : cases) {
    const auto host = prefix_.DriveC() / "f.txt";
    // Removing first gives each case a known start; removing a missing file just returns false.
    std::filesystem::remove(host);
    if (c.exists) WriteHostFile(host, "old");
    HANDLE file = CreateFileW(u"c:\\f.txt", GENERIC_READ | GENERIC_WRITE, 0, nullptr, c.disposition,
                              0, nullptr);
    // Read before any other call can change it.
    const DWORD error = GetLastError();
    EXPECT_EQ(file != INVALID_HANDLE_VALUE, c.opens)
        << "disposition " << c.disposition << " exists " << c.exists;
    EXPECT_EQ(error, c.error) << "disposition " << c.disposition << " exists " << c.exists;
    // Closed before the next case, since share mode 0 would block its open.
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    if (c.content == nullptr) {
      EXPECT_FALSE(std::filesystem::exists(host));
    } else {
      EXPECT_EQ(suite_testing::FileBytes(host), c.content) << "disposition " << c.disposition;
    }
  }
}

TEST_F(FilesTest, WritesAndReadsBack) {
  // The bytes include a NUL and CR LF, and the host file holds the same 6 bytes, so nothing is
  // translated.
  ASSERT_TRUE(WriteThroughKernel(u"c:\\data.bin", std::string("a\0b\r\nc", 6)));
  EXPECT_EQ(ReadThroughKernel(u"C:\\DATA.BIN"), std::string("a\0b\r\nc", 6));
  EXPECT_EQ(suite_testing::FileBytes(prefix_.DriveC() / "data.bin"), std::string("a\0b\r\nc", 6));

  HANDLE file = CreateFileW(u"c:\\data.bin", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetFileSize(file, nullptr), 6u);
  // 6 bytes minus 2 from the end puts the pointer at 4, which leaves "\nc" for an 8-byte read.
  EXPECT_EQ(SetFilePointer(file, -2, nullptr, FILE_END), 4u);
  char tail[8] = {};
  DWORD n = 0;
  EXPECT_TRUE(ReadFile(file, tail, sizeof tail, &n, nullptr));
  EXPECT_EQ(std::string(tail, n), "\nc");
  EXPECT_TRUE(ReadFile(file, tail, sizeof tail, &n, nullptr));  // end of file is not an error
  EXPECT_EQ(n, 0u);
  EXPECT_FALSE(WriteFile(file, "x", 1, &n, nullptr));  // opened for reading only
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  // A move before the start fails with INVALID_SET_FILE_POINTER.
  EXPECT_EQ(SetFilePointer(file, -10, nullptr, FILE_BEGIN), INVALID_SET_FILE_POINTER);
  CloseHandle(file);
}

TEST_F(FilesTest, MissingFolderIsPathNotFound) {
  // A missing folder gives ERROR_PATH_NOT_FOUND, while a missing file in an existing folder gives
  // ERROR_FILE_NOT_FOUND.
  EXPECT_EQ(CreateFileW(u"c:\\no\\such.txt", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
  EXPECT_EQ(GetFileAttributesW(u"c:\\no\\such.txt"), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
  EXPECT_EQ(GetFileAttributesW(u"c:\\such.txt"), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  // A server share path fails to open; only the failure is checked, not the error.
  EXPECT_EQ(
      CreateFileW(u"\\\\server\\share\\x", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr),
      INVALID_HANDLE_VALUE);
  // '|' is not allowed in a name, so the path fails with ERROR_INVALID_NAME.
  EXPECT_EQ(CreateFileW(u"c:\\bad|name", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_NAME));
}

struct SharingCase {
  // The access and share mode of the first open, then of the second, and whether the second opens.
  DWORD firstAccess, firstShare, secondAccess, secondShare;
  bool secondOpens;
};

TEST_F(FilesTest, SharingModesDecideASecondOpen) {
  ASSERT_TRUE(WriteThroughKernel(u"c:\\shared.txt", "x"));
  const DWORD rw = GENERIC_READ | GENERIC_WRITE;
  // A second open needs the first to share every access it asks for, and it must itself share what
  // the first already has. Example: the first writes and shares only writing, so a second open
  // that reads fails.
  const SharingCase cases[] = {
      {GENERIC_WRITE, 0, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, false},
      {GENERIC_READ, 0, GENERIC_READ, FILE_SHARE_READ, false},
      {GENERIC_READ, FILE_SHARE_READ, GENERIC_READ, FILE_SHARE_READ, true},
      {GENERIC_READ, FILE_SHARE_READ, GENERIC_WRITE, FILE_SHARE_READ, false},
      {GENERIC_READ, FILE_SHARE_READ, GENERIC_READ, 0, false},  // the first already reads
      {rw, FILE_SHARE_READ | FILE_SHARE_WRITE, rw, FILE_SHARE_READ | FILE_SHARE_WRITE, true},
      {GENERIC_WRITE, FILE_SHARE_WRITE, GENERIC_READ, FILE_SHARE_WRITE, false},
  };
  for (const auto& c : cases) {
    HANDLE first = CreateFileW(u"c:\\shared.txt", c.firstAccess, c.firstShare, nullptr,
                               OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(first, INVALID_HANDLE_VALUE);
    // A different spelling of the same name, so sharing follows the file, not the path text.
    HANDLE second = CreateFileW(u"c:\\SHARED.txt", c.secondAccess, c.secondShare, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    EXPECT_EQ(second != INVALID_HANDLE_VALUE, c.secondOpens)
        << c.firstAccess << "/" << c.firstShare << " then " << c.secondAccess << "/"
        << c.secondShare;
    if (second != INVALID_HANDLE_VALUE) {
      CloseHandle(second);
    } else {
      // Each refused second open reports ERROR_SHARING_VIOLATION.
      EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    }
    // Closing the first lets the next case open with no holder.
    CloseHandle(first);
  }
}

TEST_F(FilesTest, AFileHeldWithoutSharingKeepsItsContent) {
  ASSERT_TRUE(WriteThroughKernel(u"c:\\export.xls", "first"));
  HANDLE holder =
      CreateFileW(u"c:\\export.xls", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  // A held file refuses both rewriting and deleting.
  EXPECT_FALSE(WriteThroughKernel(u"c:\\export.xls", "second"));
  EXPECT_FALSE(DeleteFileW(u"c:\\export.xls"));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
  CloseHandle(holder);
  // The refused rewrite left the content as it was, and once the holder closes a rewrite succeeds.
  EXPECT_EQ(suite_testing::FileBytes(prefix_.DriveC() / "export.xls"), "first");
  EXPECT_TRUE(WriteThroughKernel(u"c:\\export.xls", "second"));
}

TEST_F(FilesTest, AttributesAreKept) {
  ASSERT_TRUE(CreateDirectoryW(u"c:\\dir", nullptr));
  // A folder reports DIRECTORY alone, while a new file reports ARCHIVE.
  EXPECT_EQ(GetFileAttributesW(u"c:\\dir"), FILE_ATTRIBUTE_DIRECTORY);
  ASSERT_TRUE(WriteThroughKernel(u"c:\\dir\\plain.txt", "x"));
  EXPECT_EQ(GetFileAttributesW(u"c:\\dir\\plain.txt"), FILE_ATTRIBUTE_ARCHIVE);

  // Read-only, hidden and system together; the file gains ARCHIVE on top, as checked after close.
  const DWORD wanted = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  HANDLE file = CreateFileW(u"c:\\dir\\special.txt", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            wanted, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD n = 0;
  EXPECT_TRUE(WriteFile(file, "abc", 3, &n, nullptr));  // the creating handle still writes
  CloseHandle(file);
  EXPECT_EQ(GetFileAttributesW(u"c:\\dir\\special.txt"), wanted | FILE_ATTRIBUTE_ARCHIVE);

  // A read-only file refuses writing, replacing and deleting.
  EXPECT_EQ(
      CreateFileW(u"c:\\dir\\special.txt", GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr),
      INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  EXPECT_FALSE(WriteThroughKernel(u"c:\\dir\\special.txt", "new"));
  EXPECT_FALSE(DeleteFileW(u"c:\\dir\\special.txt"));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  // The bytes written through the creating handle are still there.
  EXPECT_EQ(ReadThroughKernel(u"c:\\dir\\special.txt"), "abc");

  // Setting NORMAL is reported back as NORMAL, without ARCHIVE, and lifts the read-only block on
  // deletion.
  ASSERT_TRUE(SetFileAttributesW(u"c:\\dir\\special.txt", FILE_ATTRIBUTE_NORMAL));
  EXPECT_EQ(GetFileAttributesW(u"c:\\dir\\special.txt"), FILE_ATTRIBUTE_NORMAL);
  EXPECT_TRUE(DeleteFileW(u"c:\\dir\\special.txt"));
}

TEST_F(FilesTest, FileTimesRoundTrip) {
  HANDLE file = CreateFileW(u"c:\\t.txt", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  // Three distinct times, so any mix-up between the three slots would show.
  const FILETIME creation{0x12345670u, 0x01D00000u};
  const FILETIME access{0x22345670u, 0x01D10000u};
  const FILETIME write{0x32345670u, 0x01D20000u};
  ASSERT_TRUE(SetFileTime(file, &creation, &access, &write));
  FILETIME c{}, a{}, w{};
  ASSERT_TRUE(GetFileTime(file, &c, &a, &w));
  CloseHandle(file);
  EXPECT_EQ(CompareFileTime(&c, &creation), 0);
  EXPECT_EQ(CompareFileTime(&a, &access), 0);
  EXPECT_EQ(CompareFileTime(&w, &write), 0);
  WIN32_FIND_DATAW data;
  // A search under an upper-case name reports the same write and creation times that were set.
  HANDLE search = FindFirstFileW(u"c:\\T.TXT", &data);
  ASSERT_NE(search, INVALID_HANDLE_VALUE);
  FindClose(search);
  EXPECT_EQ(CompareFileTime(&data.ftLastWriteTime, &write), 0);
  EXPECT_EQ(CompareFileTime(&data.ftCreationTime, &creation), 0);
}

TEST_F(FilesTest, FoldersAndDeletion) {
  // Folders are made one level at a time, and a missing parent gives ERROR_PATH_NOT_FOUND.
  EXPECT_FALSE(CreateDirectoryW(u"c:\\a\\b", nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
  ASSERT_TRUE(CreateDirectoryW(u"c:\\a", nullptr));
  // The name matches without regard to case, so "C:\A" already exists.
  EXPECT_FALSE(CreateDirectoryW(u"C:\\A", nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  // "A" reaches the host folder "a", and the new folder goes inside it.
  ASSERT_TRUE(CreateDirectoryW(u"c:\\A\\b", nullptr));
  EXPECT_TRUE(std::filesystem::is_directory(prefix_.DriveC() / "a" / "b"));
  ASSERT_TRUE(WriteThroughKernel(u"c:\\a\\b\\f", "x"));

  // Each wrong kind of removal has its own error: a non-empty folder, RemoveDirectoryW on a file,
  // and DeleteFileW on a folder.
  EXPECT_FALSE(RemoveDirectoryW(u"c:\\a\\b"));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DIR_NOT_EMPTY));
  EXPECT_FALSE(RemoveDirectoryW(u"c:\\a\\b\\f"));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DIRECTORY));
  EXPECT_FALSE(DeleteFileW(u"c:\\a\\b"));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  EXPECT_TRUE(DeleteFileW(u"c:\\A\\B\\F"));
  // A second delete finds nothing.
  EXPECT_FALSE(DeleteFileW(u"c:\\a\\b\\f"));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_TRUE(RemoveDirectoryW(u"c:\\a\\b"));
  EXPECT_FALSE(std::filesystem::exists(prefix_.DriveC() / "a" / "b"));
}

TEST_F(FilesTest, CopiesAndMoves) {
  ASSERT_TRUE(WriteThroughKernel(u"c:\\one.txt", "1"));
  ASSERT_TRUE(WriteThroughKernel(u"c:\\two.txt", "2"));
  // With TRUE an existing target is refused; with FALSE it is overwritten.
  EXPECT_FALSE(CopyFileW(u"c:\\one.txt", u"c:\\two.txt", TRUE));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_EXISTS));
  EXPECT_TRUE(CopyFileW(u"c:\\one.txt", u"c:\\two.txt", FALSE));
  EXPECT_EQ(ReadThroughKernel(u"c:\\two.txt"), "1");
  // MoveFileW will not replace two.txt but does move onto a new name, after which one.txt is gone.
  EXPECT_FALSE(MoveFileW(u"c:\\one.txt", u"c:\\two.txt"));
  EXPECT_TRUE(MoveFileW(u"c:\\one.txt", u"c:\\three.txt"));
  EXPECT_EQ(GetFileAttributesW(u"c:\\one.txt"), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(ReadThroughKernel(u"c:\\three.txt"), "1");
}

TEST_F(FilesTest, AMoveReplacesAFileOnlyWhenItMayBeDeleted) {
  ASSERT_TRUE(WriteThroughKernel(u"c:\\new.txt", "new"));
  ASSERT_TRUE(WriteThroughKernel(u"c:\\old.txt", "old"));
  // Without MOVEFILE_REPLACE_EXISTING the target is not replaced.
  EXPECT_FALSE(MoveFileExW(u"c:\\new.txt", u"c:\\old.txt", 0));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));

  // Held open without delete sharing, or read-only: the old file stays, the new one too.
  const HANDLE held = CreateFileW(u"c:\\old.txt", GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
  // The read-only case follows only after this handle closes, so each refusal is tested on its
  // own.
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(MoveFileExW(u"c:\\new.txt", u"c:\\old.txt", MOVEFILE_REPLACE_EXISTING));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
  CloseHandle(held);
  ASSERT_TRUE(SetFileAttributesW(u"c:\\old.txt", FILE_ATTRIBUTE_READONLY));
  EXPECT_FALSE(MoveFileExW(u"c:\\new.txt", u"c:\\old.txt", MOVEFILE_REPLACE_EXISTING));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  EXPECT_EQ(ReadThroughKernel(u"c:\\old.txt"), "old");

  ASSERT_TRUE(SetFileAttributesW(u"c:\\old.txt", FILE_ATTRIBUTE_NORMAL));
  // With the flag and nothing blocking, new.txt is gone and old.txt holds its content.
  EXPECT_TRUE(MoveFileExW(u"c:\\new.txt", u"c:\\old.txt", MOVEFILE_REPLACE_EXISTING));
  EXPECT_EQ(GetFileAttributesW(u"c:\\new.txt"), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(ReadThroughKernel(u"c:\\old.txt"), "new");
}

TEST_F(FilesTest, ClosingABadHandleFails) {
  // INVALID_HANDLE_VALUE is not a handle that can be closed.
  EXPECT_FALSE(CloseHandle(INVALID_HANDLE_VALUE));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  DWORD n = 0;
  char byte = 0;
  // A value this test never got from an open is refused the same way.
  EXPECT_FALSE(ReadFile(reinterpret_cast<HANDLE>(0x5000), &byte, 1, &n, nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

}  // namespace
