// The program as real processes on a fresh machine: one copy at a time, whether the other
// holder of the name is a second copy or another process.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

#include "setup/QuernstockApp.h"
#include "setup_fixture.h"

extern char** environ;

namespace setup_test {
namespace {

constexpr const char* kRefusedScript =
    "# The program ends at once; what it said is checked then.\n"
    "check box \"已经有一个程序在运行!\"\n"
    "check box \"您不能同时运行两个及以上本程序! \"\n";

class Process : public SetupTest {
 protected:
  // Starts the program on this test's machine with a session script.
  pid_t Start(const std::string& script, const std::string& name) {
    const auto scriptFile = prefix.root() / (name + ".session");
    std::ofstream(scriptFile) << script;
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
      const std::string entry = *e;
      if (!entry.starts_with("LD_PRELOAD=") && !entry.starts_with("DESKTOP_SESSION") &&
          !entry.starts_with("MACHINE_PREFIX=") && !entry.starts_with("ASAN_OPTIONS="))
        env.push_back(entry);
    }
    env.push_back("MACHINE_PREFIX=" + prefix.root().string());
    // Under the address sanitizer the preloaded library comes before its runtime, which the
    // program itself links; the runtime's order check is off for that.
    env.push_back("ASAN_OPTIONS=verify_asan_link_order=0");
    env.push_back(std::string("LD_PRELOAD=") + SETUP_PRELOAD);
    env.push_back("DESKTOP_SESSION=" + scriptFile.string());
    env.push_back("DESKTOP_SESSION_OUT=" + (prefix.root() / name).string());
    std::vector<char*> envp;
    for (std::string& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);
    const std::string program = SETUP_PROGRAM;
    const std::string log = (prefix.root() / (name + ".log")).string();
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, program.c_str(), &files, nullptr, argv, envp.data()), 0);
    posix_spawn_file_actions_destroy(&files);
    return pid;
  }
  // The exit status, or -1 when the program had to be stopped after 30 seconds.
  static int Wait(pid_t pid) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > end) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Log(const std::string& name) const {
    return suite_testing::FileBytes(prefix.root() / (name + ".log"));
  }
};

TEST_F(Process, AnotherHolderOfTheNameTurnsTheProgramAway) {
  const HANDLE held = CreateMutexW(nullptr, FALSE, kSingleInstanceMutex);
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(Wait(Start(kRefusedScript, "refused")), 0) << Log("refused");
  CloseHandle(held);
}

TEST_F(Process, ASecondCopyIsRefusedWhileTheFirstRuns) {
  // The first copy shows its window, says so, and then waits for the test on a pipe (its
  // clipboard line reads from it) before it closes.
  const auto pipe = prefix.root() / "go.txt";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const std::string first =
      "wait window \"vellumor安装包\"\n"
      "snapshot \"up.png\"\n"
      "clipboard \"" +
      pipe.string() +
      "\"\n"
      "close\n";
  const pid_t running = Start(first, "first");
  const auto up = prefix.root() / "first" / "up.png";
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!std::filesystem::exists(up) && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(std::filesystem::exists(up)) << Log("first");

  EXPECT_EQ(Wait(Start(kRefusedScript, "second")), 0) << Log("second");

  std::ofstream(pipe) << "go";
  EXPECT_EQ(Wait(running), 0) << Log("first");
  // With the first copy gone, the name is free again.
  EXPECT_EQ(Wait(Start("wait window \"vellumor安装包\"\nclose\n", "third")), 0) << Log("third");
}

}  // namespace
}  // namespace setup_test
