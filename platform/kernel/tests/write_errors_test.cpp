// A write that the host refuses gives the error Windows gives for the same cause, and writes
// as much as there was room for.
#include <gtest/gtest.h>
#include <suite_testing/case_name.h>

#include <cerrno>

#include "machine/scoped_prefix.h"
#include "machine/write_failure.h"
#include "test_support.h"
#include "winbase.h"

namespace {

using kernel_test::ReadThroughKernel;

// One host errno and the Windows error that WriteFile must report for it, under the case's name.
struct WriteErrorCase {
  const char* name;
  int error;  // errno of the host's write
  DWORD windowsError;
};

class WriteErrors : public testing::TestWithParam<WriteErrorCase> {
 protected:
  // A member, so each parameterised case gets its own prefix and its own c: drive for out.bin.
  machine::ScopedPrefix prefix_;
};

TEST_P(WriteErrors, GiveTheWindowsCode) {
  const HANDLE file =
      CreateFileW(u"c:\\out.bin", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD written = 99;
  {
    // While this object lives, the host accepts 3 of the 6 bytes and then fails with the case's
    // errno.
    const machine::ScopedWriteFailure failure(GetParam().error, 3);
    EXPECT_FALSE(WriteFile(file, "abcdef", 6, &written, nullptr));
    EXPECT_EQ(GetLastError(), GetParam().windowsError);
  }
  // The failed call reports 0 written, although three bytes reached the file.
  EXPECT_EQ(written, 0u);
  EXPECT_TRUE(WriteFile(file, "gh", 2, &written, nullptr));  // room again
  EXPECT_EQ(written, 2u);
  CloseHandle(file);
  // The 3 bytes that landed before the failure stay in the file, and "gh" follows them: abcgh.
  EXPECT_EQ(ReadThroughKernel(u"c:\\out.bin"), "abcgh");
}

// Eight errnos are tested, and both EACCES and EPERM give ERROR_ACCESS_DENIED.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriteErrors,
    testing::Values(WriteErrorCase{"DiskFull", ENOSPC, ERROR_DISK_FULL},
                    WriteErrorCase{"QuotaExceeded", EDQUOT, ERROR_HANDLE_DISK_FULL},
                    WriteErrorCase{"ReadOnlyFileSystem", EROFS, ERROR_WRITE_PROTECT},
                    WriteErrorCase{"AccessDenied", EACCES, ERROR_ACCESS_DENIED},
                    WriteErrorCase{"NotPermitted", EPERM, ERROR_ACCESS_DENIED},
                    WriteErrorCase{"FileTooLarge", EFBIG, ERROR_FILE_TOO_LARGE},
                    WriteErrorCase{"DeviceError", EIO, ERROR_WRITE_FAULT},
                    WriteErrorCase{"BadDescriptor", EBADF, ERROR_INVALID_HANDLE}),
    suite_testing::CaseName());

}  // namespace
