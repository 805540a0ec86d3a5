// hostsim: runs a scenario file against the simulated drawing host.
#include <fstream>
#include <iostream>
#include <sstream>

#include "hostsim/runner/scenario.h"

namespace {

// Printed for --help and after a usage error. Exit status 2 covers both bad arguments and a
// scenario that fails to parse.
constexpr const char* kUsage =
    "usage: hostsim [--out FOLDER] SCENARIO\n"
    "       hostsim --help\n"
    "\n"
    "Runs SCENARIO, one action a line, against the simulated drawing host, whose main window\n"
    "lives on the desktop stand-in. Input files are found from the scenario's folder; outputs\n"
    "(json, svg, log, screenshot) go into FOLDER (default: the current folder). Windows paths\n"
    "map into the machine prefix named by MACHINE_PREFIX.\n"
    "\n"
    "Actions:\n"
    "  host version=18.0 major=18 language=2052    start the host (optional, first)\n"
    "  plugin \"file.cpg\"                           load a plug-in\n"
    "  put \"c:\\pandrel\\x.cdws\" \"local\"              copy a file into the machine prefix\n"
    "  document new|close   page new|N   unit N   anchor N\n"
    "  rectangle|ellipse|dimension X1 Y1 X2 Y2   guideline X Y ANGLE\n"
    "  text X Y \"text\" [font=F] [size=S]   paragraph X1 Y1 X2 Y2 \"text\" [font=F] [size=S]\n"
    "  select all|none|last|ID...   group   fill rgb R G B|cmyk C M Y K|none\n"
    "  command \"id\"   state \"id\"   event N [ARG...]   workspace \"path\"\n"
    "  begin \"name\"   end   undo\n"
    "  json \"file\"   svg \"file\" [PAGE]   log \"file\"   screenshot \"file.png\"\n"
    "  expect shapes N|bar \"name\"|undo \"name\"\n"
    "\n"
    "Coordinates and sizes lie within +-1000000; codes, ids, channels and counts are whole\n"
    "numbers. Output files are relative paths inside FOLDER.\n"
    "\n"
    "Exit status: 0 done, 1 a line failed, 2 bad usage or a line that does not parse.\n";

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path out = ".";
  std::filesystem::path scenario;
  // --help anywhere ends at once with status 0. --out takes the next argument and falls through to
  // the error when it is last. Only one argument not starting with '-' is accepted as the
  // scenario, and any other argument exits with status 2.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (!arg.empty() && arg[0] != '-' && scenario.empty()) {
      scenario = arg;
    } else {
      std::cerr << "hostsim: unexpected argument \"" << arg << "\"\n" << kUsage;
      return 2;
    }
  }
  if (scenario.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  // Opened in binary mode, so the parser receives the file's bytes without newline translation.
  std::ifstream in(scenario, std::ios::binary);
  if (!in) {
    std::cerr << "hostsim: cannot read " << scenario.string() << "\n";
    return 2;
  }
  std::stringstream text;
  text << in.rdbuf();

  // The whole file is parsed before the runner is created, so a bad line stops the program with
  // status 2 and no action runs.
  std::vector<hostsim::runner::ScenarioLine> lines;
  try {
    lines = hostsim::runner::ParseScenario(text.str());
  } catch (const hostsim::runner::ScenarioError& e) {
    std::cerr << scenario.string() << ": " << e.what() << "\n";
    return 2;
  }
  try {
    // Relative input paths start from the scenario's folder, and the report goes to standard
    // output.
    hostsim::runner::ScenarioRunner runner(scenario.parent_path(), out, std::cout);
    runner.Run(lines);
  } catch (const hostsim::runner::ScenarioError& e) {
    std::cerr << scenario.string() << ": " << e.what() << "\n";
    return 1;
  }
  return 0;
}
