// Runs a whole program as a process of its own and measures it as a user would see it: the
// wall time from start to exit and the peak resident memory.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace cartulane_bench {

struct ProcessRun {
  std::vector<std::string> arguments;    // the program first
  std::vector<std::string> environment;  // NAME=value, added to this process's own
  std::filesystem::path output;          // standard output goes here
  std::filesystem::path log;             // standard error goes here
};

struct ProcessOutcome {
  bool succeeded = false;  // started and exited with status 0
  double seconds = 0;      // wall time
  double cpuSeconds = 0;   // user and system time of the process (all its threads)
  double peakMegabytes = 0;
};

ProcessOutcome RunProcess(const ProcessRun& run);

}  // namespace cartulane_bench
