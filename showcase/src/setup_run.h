// The setup program vellumor installing ostrabel on the showcase's machine through desktop
// sessions: with CorelDRAW X7 and X8 in the registry, while the host runs and while it does
// not.
#pragma once

#include <filesystem>
#include <string>

#include "summary.h"

namespace showcase {

struct SetupRun {
  std::filesystem::path program;    // the built vellumor
  std::filesystem::path scenarios;  // where the session scripts are
  std::filesystem::path preload;    // libwin_session_preload.so
  std::filesystem::path outputs;    // the sessions' snapshots
};

// Writes the host versions into the machine's registry and runs the sessions. True when
// ostrabel and its data files were installed by the program.
bool RunSetup(const SetupRun& run, Summary& summary);

}  // namespace showcase
