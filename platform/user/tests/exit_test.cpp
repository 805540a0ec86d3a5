// A program may end with windows, DCs, bitmaps, brushes and fonts still alive, as Windows
// programs routinely do (or as a test does when a failed assertion returns early): the
// system reclaims them and the process ends with its own exit code.
#include <machine/child_process.h>

#include <gtest/gtest.h>

namespace {

TEST(ProgramExit, LiveWindowsAndGdiObjectsDoNotSpoilTheExitCode) {
  struct {
    const char* how;
    int code;
  } cases[] = {{"return", 7}, {"exit", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    EXPECT_EQ(machine::RunToExit(LIVE_OBJECTS_PROGRAM, {c.how}), c.code);
  }
}

}  // namespace
