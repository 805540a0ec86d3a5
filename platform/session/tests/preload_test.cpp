// Any program follows a script when the session is preloaded into it.
#include <gdi_testing/picture.h>
#include <gtest/gtest.h>
#include <machine/scoped_prefix.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// status is the program's exit code, or -1 when it did not exit normally or could not be started.
struct Outcome {
  int status;
  std::string output;
};

// Runs the test program with `script` preloaded and returns its status and its output
// (standard output and error together).
Outcome RunProgram(const machine::ScopedPrefix& prefix, const std::string& script) {
  // The script goes into a file inside the prefix, which DESKTOP_SESSION names. Snapshots land
  // under "out", which DESKTOP_SESSION_OUT names.
  const auto file = prefix.Root() / "test.session";
  std::ofstream(file, std::ios::binary) << script;
  // Under the address sanitizer the preloaded library comes before its runtime, which the
  // program itself links; the runtime's order check is off for that.
  const std::string command = "ASAN_OPTIONS=verify_asan_link_order=0 MACHINE_PREFIX='" +
                              prefix.Root().string() + "' DESKTOP_SESSION='" + file.string() +
                              "' DESKTOP_SESSION_OUT='" + (prefix.Root() / "out").string() +
                              "' LD_PRELOAD='" SESSION_PRELOAD "' '" SESSION_TEST_PROGRAM "' 2>&1";
  // popen runs the command through a shell, so the leading assignments set the environment of this
  // one program, and 2>&1 folds its error output into the pipe.
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {-1, "cannot start the program"};
  std::string output;
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  const int status = pclose(pipe);
  // A program killed by a signal gives -1 rather than an exit code.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// Covers the main path inside the preloaded program: wait for its window, click, type, click,
// snapshot and close. The program itself prints "result: preloaded".
TEST(PreloadTest, TheProgramFollowsTheScript) {
  machine::ScopedPrefix prefix;
  const Outcome outcome =
      RunProgram(prefix,
                 "wait window \"会话 test\"\nclick 100\ntype \"preloaded\"\nclick 101\n"
                 "snapshot \"program.png\"\nclose\n");
  EXPECT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_NE(outcome.output.find("result: preloaded"), std::string::npos) << outcome.output;
  const auto shot = gdi_testing::ReadPicture(prefix.Root() / "out" / "program.png");
  ASSERT_TRUE(shot.has_value()) << "no snapshot";
  EXPECT_GT(shot->width, 0);
  EXPECT_GT(shot->height, 0);
}

TEST(PreloadTest, AFailingLineEndsTheProgramWithItsNumber) {
  machine::ScopedPrefix prefix;
  const Outcome outcome =
      RunProgram(prefix, "click 100\nwait window \"Nobody\" timeout=100\nclose\n");
  // Exit status 3 is what each failing session here ends the program with.
  EXPECT_EQ(outcome.status, 3);
  EXPECT_NE(
      outcome.output.find("line 2: waited 100 ms for the window \"Nobody\", which never came"),
      std::string::npos)
      << outcome.output;
  // No "result:" line shows the program stopped at the failing wait instead of running on.
  EXPECT_EQ(outcome.output.find("result:"), std::string::npos) << outcome.output;
}

TEST(PreloadTest, ABadScriptIsRefusedBeforeTheProgramRuns) {
  machine::ScopedPrefix prefix;
  const Outcome outcome = RunProgram(prefix, "close\nclick here\n");
  EXPECT_EQ(outcome.status, 3);
  EXPECT_NE(outcome.output.find("line 2: \"here\" is not a whole number"), std::string::npos)
      << outcome.output;
}

// The box appears after click 103, and close ends the program with the check box line still left.
// That line runs after the end. A wrong expected text fails with status 3, and the output quotes
// the box's real text.
TEST(PreloadTest, MessageBoxChecksLeftWhenTheProgramEndsAreRunThen) {
  machine::ScopedPrefix prefix;
  const std::string start = "wait window \"会话 test\"\nclick 103\nclose\n";
  Outcome outcome = RunProgram(prefix, start + "check box \"Keep the text?\"\n");
  EXPECT_EQ(outcome.status, 0) << outcome.output;
  outcome = RunProgram(prefix, start + "check box \"Drop it?\"\n");
  EXPECT_EQ(outcome.status, 3);
  EXPECT_NE(outcome.output.find("Keep the text?"), std::string::npos) << outcome.output;
}

// The program ends at close, while sleep and wait, which are not box checks, are still left, so
// the run fails.
TEST(PreloadTest, AProgramThatEndsBeforeItsScriptFails) {
  machine::ScopedPrefix prefix;
  const Outcome outcome = RunProgram(prefix, "close\nsleep 10\nwait window \"Never\"\n");
  EXPECT_EQ(outcome.status, 3);
  EXPECT_NE(outcome.output.find("before the script did"), std::string::npos) << outcome.output;
}

}  // namespace
