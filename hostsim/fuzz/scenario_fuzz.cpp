// Any text as a scenario of the host runner: every line is read and checked, or the first
// bad one is named. What parses then runs (all but the actions that load plug-ins, copy
// files in and take screenshots) against the host: a line may fail with its number, nothing
// may crash, and no output may land outside the output folder.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>

#include "hostsim/runner/scenario.h"
#include "machine/scoped_prefix.h"

namespace {

const std::set<std::string> kLeftOut = {"plugin", "put", "workspace", "screenshot"};

struct Folders {
  machine::ScopedPrefix prefix;
  std::filesystem::path work = prefix.Root() / "work";
  std::filesystem::path out = work / "out";
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Folders folders;
  std::vector<hostsim::runner::ScenarioLine> lines;
  try {
    lines =
        hostsim::runner::ParseScenario(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const hostsim::runner::ScenarioError& error) {
    if (error.Line() < 1) std::abort();
    return 0;
  }
  std::erase_if(lines, [](const auto& line) { return kLeftOut.count(line.action) > 0; });
  if (lines.size() > 64) lines.resize(64);
  std::filesystem::remove_all(folders.work);
  std::filesystem::create_directories(folders.out);
  std::ostringstream report;
  try {
    hostsim::runner::ScenarioRunner runner(folders.work, folders.out, report);
    runner.Run(lines);
  } catch (const hostsim::runner::ScenarioError& error) {
    if (error.Line() < 1) std::abort();
  }
  for (const auto& entry : std::filesystem::directory_iterator(folders.work)) {
    if (entry.path() != folders.out) {
      std::fprintf(stderr, "written outside the output folder: %s\n", entry.path().c_str());
      std::abort();
    }
  }
  return 0;
}
