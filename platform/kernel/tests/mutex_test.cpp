/*
 * Tests mutexes. It covers recursive ownership by one thread, ownership from creation, names
 * shared within one process, names kept apart between machine prefixes, names seen by a second
 * process, and abandonment when the owning process dies. Checks across processes use RunProbe,
 * which returns the probe program's exit code. WaitFromAnotherThread makes a wait that does not
 * block from a short-lived thread, which shows whether some other thread owns the mutex.
 */
#include <gtest/gtest.h>

#include <thread>

#include "machine/scoped_prefix.h"
#include "process_support.h"
#include "winbase.h"

namespace {

using kernel_test::RunProbe;

class MutexTest : public ::testing::Test {
 protected:
  // What another thread of this process gets from a wait that does not block.
  static DWORD WaitFromAnotherThread(HANDLE mutex) {
    DWORD result = 0;
    // join ensures result is written before it is read. The thread never releases what it gets.
    std::thread([&] { result = WaitForSingleObject(mutex, 0); }).join();
    return result;
  }

  machine::ScopedPrefix prefix_;
};

TEST_F(MutexTest, AnUnnamedMutexIsOwnedRecursivelyByOneThread) {
  HANDLE mutex = CreateMutexW(nullptr, FALSE, nullptr);
  ASSERT_NE(mutex, nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
  EXPECT_EQ(WaitForSingleObject(mutex, INFINITE), WAIT_OBJECT_0);
  // The owner's second wait succeeds at once and raises its ownership count to two.
  EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitFromAnotherThread(mutex), WAIT_TIMEOUT);
  EXPECT_TRUE(ReleaseMutex(mutex));
  EXPECT_EQ(WaitFromAnotherThread(mutex), WAIT_TIMEOUT);  // still owned once
  EXPECT_TRUE(ReleaseMutex(mutex));
  // The count is back to zero, so a third release fails with ERROR_NOT_OWNER.
  EXPECT_FALSE(ReleaseMutex(mutex));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_OWNER));
  BOOL releasedElsewhere = TRUE;
  // The mutex is free now, so another thread can take it and release it itself.
  std::thread([&] {
    WaitForSingleObject(mutex, 0);
    releasedElsewhere = ReleaseMutex(mutex);
  }).join();
  EXPECT_TRUE(releasedElsewhere);
  EXPECT_TRUE(CloseHandle(mutex));
  // The closed handle is invalid, so a wait on it fails instead of timing out.
  EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_FAILED);
}

TEST_F(MutexTest, ACreatorCanOwnItFromTheStart) {
  // With TRUE the creating thread is the owner with a count of one, so one release frees it for
  // others.
  HANDLE mutex = CreateMutexW(nullptr, TRUE, nullptr);
  EXPECT_EQ(WaitFromAnotherThread(mutex), WAIT_TIMEOUT);
  EXPECT_TRUE(ReleaseMutex(mutex));
  EXPECT_EQ(WaitFromAnotherThread(mutex), WAIT_OBJECT_0);
  CloseHandle(mutex);
}

TEST_F(MutexTest, NamesAreSharedWithinTheProcessAndCaseSensitive) {
  HANDLE first = CreateMutexW(nullptr, TRUE, u"vellumor20140728");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
  HANDLE second = CreateMutexW(nullptr, FALSE, u"vellumor20140728");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  EXPECT_EQ(WaitFromAnotherThread(second),
            WAIT_TIMEOUT);  // the same mutex, owned through the first
  // Names compare with case, so the uppercase name makes a new mutex.
  HANDLE other = CreateMutexW(nullptr, FALSE, u"VELLUMOR20140728");
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
  // A "Local\" prefix leads to the same name, so the existing mutex is found.
  HANDLE local = CreateMutexW(nullptr, FALSE, u"Local\\vellumor20140728");
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  // A backslash anywhere other than after "Local" is refused with ERROR_BAD_PATHNAME.
  EXPECT_EQ(CreateMutexW(nullptr, FALSE, u"bad\\name"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BAD_PATHNAME));
  for (HANDLE h : {first, second, other, local}) CloseHandle(h);
  HANDLE again = CreateMutexW(nullptr, FALSE, u"vellumor20140728");
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));  // every handle was closed
  CloseHandle(again);
}

TEST_F(MutexTest, AnotherMachinePrefixIsAnotherMachineWithItsOwnNames) {
  HANDLE here = CreateMutexW(nullptr, FALSE, u"vellumor20140728");
  ASSERT_NE(here, nullptr);
  {
    // While elsewhere exists, names resolve in its own space, so the name is new there. Once it is
    // gone, the original mutex is found again.
    machine::ScopedPrefix elsewhere;
    HANDLE there = CreateMutexW(nullptr, FALSE, u"vellumor20140728");
    ASSERT_NE(there, nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    CloseHandle(there);
  }
  HANDLE again = CreateMutexW(nullptr, FALSE, u"vellumor20140728");
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  CloseHandle(again);
  CloseHandle(here);
}

TEST_F(MutexTest, ASecondProcessSeesTheNamedMutex) {
  // Probe exit 1 means it created the name new. Exit 0 means the name already existed.
  EXPECT_EQ(RunProbe({"mutex", "vellumor20140728"}), 1);  // nobody has it
  HANDLE mutex = CreateMutexW(nullptr, FALSE, u"vellumor20140728");
  ASSERT_NE(mutex, nullptr);
  EXPECT_EQ(RunProbe({"mutex", "vellumor20140728"}), 0);  // ERROR_ALREADY_EXISTS there
  EXPECT_EQ(RunProbe({"mutex", "another"}), 1);
  // Nobody owns the mutex here, so the probe takes it (exit 4) and ends still owning it.
  EXPECT_EQ(RunProbe({"trywait", "vellumor20140728"}), 4);
  // The probe ended owning it, so it comes abandoned.
  EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_ABANDONED);
  // Now this thread owns it, so the probe cannot take it (exit 3).
  EXPECT_EQ(RunProbe({"trywait", "vellumor20140728"}), 3);  // owned here
  ReleaseMutex(mutex);
  CloseHandle(mutex);
  EXPECT_EQ(RunProbe({"mutex", "vellumor20140728"}), 1);  // gone with its last handle
}

// A process that ends owning a named mutex abandons it: the next waiter owns it and is told.
TEST_F(MutexTest, AMutexWhoseOwnerDiedIsAbandoned) {
  struct Death {
    const char* mode;
    int exitCode;
  };
  // "abandon" ends normally with 5. "abandonkill" raises SIGKILL, and RunProbe reports that as -1.
  for (const Death death : {Death{"abandon", 5}, Death{"abandonkill", -1}}) {
    SCOPED_TRACE(death.mode);
    HANDLE mutex = CreateMutexW(nullptr, FALSE, u"vellumor20140728");
    ASSERT_NE(mutex, nullptr);
    // This process still holds a handle, so the probe owns the same mutex when it ends.
    EXPECT_EQ(RunProbe({death.mode, "vellumor20140728"}), death.exitCode);
    // A wait on an abandoned mutex still grants ownership. The result WAIT_ABANDONED is only the
    // notice.
    EXPECT_EQ(WaitForSingleObject(mutex, INFINITE), WAIT_ABANDONED);
    EXPECT_EQ(RunProbe({"trywait", "vellumor20140728"}), 3);  // owned here now
    EXPECT_TRUE(ReleaseMutex(mutex));
    EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_OBJECT_0);  // released properly this time
    EXPECT_TRUE(ReleaseMutex(mutex));
    CloseHandle(mutex);
  }
  // With every handle gone the mutex is gone: one made anew under the name is not abandoned.
  EXPECT_EQ(RunProbe({"abandon", "vellumor20140728"}), 5);
  HANDLE fresh = CreateMutexW(nullptr, FALSE, u"vellumor20140728");
  EXPECT_EQ(WaitForSingleObject(fresh, 0), WAIT_OBJECT_0);
  ReleaseMutex(fresh);
  CloseHandle(fresh);
}

TEST_F(MutexTest, OpenMutexFindsOnlyExistingNames) {
  // OpenMutexW never creates a mutex. An unknown name gives ERROR_FILE_NOT_FOUND.
  EXPECT_EQ(OpenMutexW(SYNCHRONIZE, FALSE, u"nobody"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  HANDLE mutex = CreateMutexW(nullptr, FALSE, u"somebody");
  HANDLE opened = OpenMutexW(SYNCHRONIZE, FALSE, u"somebody");
  EXPECT_NE(opened, nullptr);
  CloseHandle(opened);
  CloseHandle(mutex);
}

}  // namespace
