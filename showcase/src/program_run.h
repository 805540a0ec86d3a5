// Runs one of the suite's programs as a scripted user would use it: the desktop session is
// preloaded into it and follows the script; the program's output goes to a log file.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "summary.h"

namespace showcase {

struct ProgramRun {
  std::filesystem::path program;
  std::filesystem::path script;
  std::filesystem::path outputs;   // the session's snapshots; the log goes here too
  std::filesystem::path preload;   // libwin_session_preload.so
  std::chrono::seconds limit{30};  // a program still running then is stopped
};

struct ProgramOutcome {
  bool succeeded = false;
  std::string why;  // when it did not: the program's last line of output, or what stopped it
};

ProgramOutcome RunScripted(const ProgramRun& run);

// Whether `program` is there to run; a missing one is the step's failure.
bool ProgramPresent(const std::string& step, const std::filesystem::path& program,
                    Summary& summary);

}  // namespace showcase
