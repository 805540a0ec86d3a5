// The program as real processes on a fresh machine: one copy at a time, whether the other
// holder of the name is a second copy or another process.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <optional>
#include <thread>
#include <vector>

#include "setup/quernstock_app.h"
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
  // Starts the program on this test's machine with a session script. With `fileSizeLimit`
  // no file of the program grows past that many bytes: a write beyond it fails, or, with
  // `killAtLimit`, the system kills the program right there, in the middle of the write.
  pid_t Start(const std::string& script, const std::string& name,
              std::optional<rlim_t> fileSizeLimit = std::nullopt, bool killAtLimit = false) {
    const auto scriptFile = prefix_.Root() / (name + ".session");
    std::ofstream(scriptFile) << script;
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
      const std::string entry = *e;
      if (!entry.starts_with("LD_PRELOAD=") && !entry.starts_with("DESKTOP_SESSION") &&
          !entry.starts_with("MACHINE_PREFIX=") && !entry.starts_with("ASAN_OPTIONS="))
        env.push_back(entry);
    }
    env.push_back("MACHINE_PREFIX=" + prefix_.Root().string());
    // Under the address sanitizer the preloaded library comes before its runtime, which the
    // program itself links; the runtime's order check is off for that.
    env.push_back("ASAN_OPTIONS=verify_asan_link_order=0");
    env.push_back(std::string("LD_PRELOAD=") + SETUP_PRELOAD);
    env.push_back("DESKTOP_SESSION=" + scriptFile.string());
    env.push_back("DESKTOP_SESSION_OUT=" + (prefix_.Root() / name).string());
    std::vector<char*> envp;
    for (std::string& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);
    const std::string program = SETUP_PROGRAM;
    const std::string log = (prefix_.Root() / (name + ".log")).string();
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    // Only calls safe between fork and exec in a process with threads.
    const pid_t pid = fork();
    if (pid == 0) {
      if (fileSizeLimit) {
        const rlimit limit{*fileSizeLimit, *fileSizeLimit};
        setrlimit(RLIMIT_FSIZE, &limit);
        signal(SIGXFSZ, killAtLimit ? SIG_DFL : SIG_IGN);
      }
      const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(out, STDOUT_FILENO);
      dup2(out, STDERR_FILENO);
      execve(program.c_str(), argv, envp.data());
      _exit(127);
    }
    EXPECT_GT(pid, 0);
    return pid;
  }
  // The exit status, or -1 when the program ended on a signal or had to be stopped after 30
  // seconds.
  static int Wait(pid_t pid) { return ExitCode(WaitStatus(pid)); }
  static int ExitCode(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }
  // The raw status; a program still running after 30 seconds is killed.
  static int WaitStatus(pid_t pid) {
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
    return status;
  }
  std::string Log(const std::string& name) const {
    return suite_testing::FileBytes(prefix_.Root() / (name + ".log"));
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
  const auto pipe = prefix_.Root() / "go.txt";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const std::string first =
      "wait window \"vellumor安装包\"\n"
      "snapshot \"up.png\"\n"
      "clipboard \"" +
      pipe.string() +
      "\"\n"
      "close\n";
  const pid_t running = Start(first, "first");
  const auto up = prefix_.Root() / "first" / "up.png";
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

// The keyboard works from the start: Space installs; Tab, Tab and Space uninstall.
TEST_F(Process, SpaceAndTabWorkFromTheStart) {
  AddHostEntry(4);
  const auto plugin = OnMachine(SuiteRoot(4) + u"Draw\\Plugins\\ostrabel.cpg");
  const std::string install =
      "wait window \"vellumor安装包\"\nkey space\nwait window \"\" class=#32770\nkey esc\n"
      "window \"vellumor安装包\"\nclose\n";
  EXPECT_EQ(Wait(Start(install, "space")), 0) << Log("space");
  EXPECT_TRUE(std::filesystem::exists(plugin));
  const std::string uninstall =
      "wait window \"vellumor安装包\"\nkey tab\nkey tab\nkey space\n"
      "wait window \"\" class=#32770\nkey esc\nwindow \"vellumor安装包\"\nclose\n";
  EXPECT_EQ(Wait(Start(uninstall, "tab")), 0) << Log("tab");
  EXPECT_FALSE(std::filesystem::exists(plugin));
}

// A root so long that the plug-in folders (or the value naming them) no longer fit in a path:
// nothing lands outside the host's folders (not in the current folder either), and the user
// is told what was not installed.
TEST_F(Process, LongRootsWriteNothingOutsideAndSaySo) {
  for (std::size_t length : {244u, 248u, 253u, 254u, 260u}) {
    SCOPED_TRACE(length);
    std::u16string root = u"c:\\";
    while (root.size() + 50 < length) root += std::u16string(49, u'r') + u"\\";
    root += std::u16string(length - root.size() - 1, u's') + u"\\";
    ASSERT_EQ(root.size(), length);
    AddHostEntry(8, root + u"Config");
    std::filesystem::create_directories(OnMachine(root + u"Draw\\Plugins64"));
    const bool readable = length + 6 <= 259;
    const std::string name = "long" + std::to_string(length);
    const std::string script =
        std::string("wait window \"vellumor安装包\"\n") + "answer ok\nclick 6120\n" +
        (readable ? "check box \"安装没有完成，以下文件没有写入：\"\n"
                    "check box \"Draw\\Plugins64\\ostrabel.cpg\"\n"
                  : "check box \"CorelDRAW X8 64位：找不到可用的安装文件夹\"\n") +
        "close\n";
    EXPECT_EQ(Wait(Start(script, name)), 0) << Log(name);
    for (const auto& file : FilesOnC())
      EXPECT_EQ(file.rfind(u"c:\\pandrel\\", 0), 0u) << std::string(file.begin(), file.end());
    std::filesystem::remove_all(prefix_.DriveC() / "pandrel");
  }
}

// The plug-in and data files as a working install left them.
class ProcessOverAnInstall : public Process {
 protected:
  ProcessOverAnInstall() {
    AddHostEntry(8);
    std::filesystem::create_directories(Plugin().parent_path());
    std::ofstream(Plugin()) << kOldPlugin;
    std::filesystem::create_directories(prefix_.DriveC() / "pandrel");
    for (const char* file : kDataFiles) std::ofstream(prefix_.DriveC() / "pandrel" / file) << "old";
  }
  std::filesystem::path Plugin() const {
    return OnMachine(SuiteRoot(8) + u"Draw\\Plugins64\\ostrabel.cpg");
  }
  // Each data file is whole: the old one, or the new one complete.
  void ExpectDataFilesWhole() const {
    for (const char* file : kDataFiles) {
      const std::string bytes = suite_testing::FileBytes(prefix_.DriveC() / "pandrel" / file);
      EXPECT_TRUE(bytes == "old" ||
                  bytes == suite_testing::FileBytes(std::filesystem::path(OSTRABEL_DATA) / file))
          << file;
    }
  }
  void ExpectNoPartsUnderFinalNames() const {
    for (const auto& file : FilesOnC()) {
      const std::string name(file.begin(), file.end());
      EXPECT_TRUE(name.ends_with(".part") || name.ends_with("ostrabel.cpg") ||
                  name.rfind("c:\\pandrel\\", 0) == 0)
          << name;
    }
  }

  static constexpr const char* kOldPlugin = "the working plug-in of an earlier install";
  static constexpr const char* kDataFiles[] = {"y1.bmp", "y2.bmp", "y3.bmp", "x8zq.cdws",
                                               "y1.ico", "y2.ico", "y3.ico"};
  static constexpr const char* kInstallScript =
      "wait window \"vellumor安装包\"\nanswer ok\nclick 6120\n";
};

// A disk that takes no more than 1000 bytes a file: the icons and the plug-in cannot be
// written. What was there stays, and the message names them.
TEST_F(ProcessOverAnInstall, AFullDiskKeepsTheOldFilesAndSaysWhich) {
  const std::string script = std::string(kInstallScript) +
                             "check box \"安装没有完成，以下文件没有写入：\"\n"
                             "check box \"c:\\pandrel\\y1.ico\"\n"
                             "check box \"Draw\\Plugins64\\ostrabel.cpg\"\n"
                             "close\n";
  EXPECT_EQ(Wait(Start(script, "full", 1000)), 0) << Log("full");
  EXPECT_EQ(suite_testing::FileBytes(Plugin()), kOldPlugin);
  EXPECT_EQ(suite_testing::FileBytes(prefix_.DriveC() / "pandrel" / "y1.ico"), "old");
  ExpectDataFilesWhole();
  for (const auto& file : FilesOnC())
    EXPECT_FALSE(std::string(file.begin(), file.end()).ends_with(".part"));
}

// Killed by the system in the middle of writing the plug-in: the old one is still in place,
// and the next install replaces it.
TEST_F(ProcessOverAnInstall, AKillMidWriteLeavesTheOldPlugin) {
  const int status =
      WaitStatus(Start(std::string(kInstallScript) + "close\n", "killed", 40960, true));
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status << Log("killed");
  EXPECT_EQ(suite_testing::FileBytes(Plugin()), kOldPlugin);
  ExpectDataFilesWhole();
  ExpectNoPartsUnderFinalNames();

  const std::string again = std::string(kInstallScript) +
                            "wait window \"\" class=#32770\nkey esc\n" +
                            "window \"vellumor安装包\"\nclose\n";
  EXPECT_EQ(Wait(Start(again, "again")), 0) << Log("again");
  EXPECT_TRUE(suite_testing::FileBytes(Plugin()) == suite_testing::FileBytes(SETUP_OSTRABEL));
  for (const auto& file : FilesOnC())
    EXPECT_FALSE(std::string(file.begin(), file.end()).ends_with(".part"));
}

}  // namespace
}  // namespace setup_test
