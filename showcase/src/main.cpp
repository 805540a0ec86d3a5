// showcase: the suite at work on its stand-ins, end to end. A fresh simulated machine gets
// ostrabel and its data from the setup program vellumor, and the other plug-ins; the
// simulated drawing host runs with vellumorin, ostrabel and parvane through scripted desktop
// sessions; cartulane tidies a sample table. What a person would look at goes into the
// output folder, with summary.txt.
#include <desktop/session.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "host_lines.h"
#include "machine_setup.h"
#include "program_run.h"
#include "setup_run.h"
#include "summary.h"
#include "table_export.h"

namespace {

namespace fs = std::filesystem;

// The whole run takes a few seconds; a run still going after this has hung.
constexpr unsigned kWatchdogSeconds = 50;

constexpr const char* kUsage =
    "usage: showcase [--out FOLDER]\n"
    "Runs the suite's showcase and writes screenshots, documents, the exported table and\n"
    "summary.txt into FOLDER (default: out). FOLDER/machine is the simulated machine.\n";

// A fixed buffer because the signal handler cannot build a path itself; main copies the summary
// file's path in before arming the alarm, and the array's last byte stays zero because strncpy is
// given one byte less.
char g_watchdogNote[4096];

// Runs on SIGALRM, so it keeps to write, open and _exit: it reports the hang on standard error,
// appends the same line to summary.txt after the running note main wrote there, and exits with 4,
// a status main itself never returns.
void OnWatchdog(int) {
  static const char message[] = "showcase: stopped after the watchdog's limit; it hung\n";
  (void)!write(STDERR_FILENO, message, sizeof message - 1);
  const int fd = open(g_watchdogNote, O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (fd >= 0) (void)!write(fd, message, sizeof message - 1);
  // _exit, unlike exit, may be called from a signal handler; buffered streams such as the log are
  // not flushed.
  _exit(4);
}

struct HostStep {
  const char* name;
  const char* script;
  const char* what;
};

// RunHostSteps runs these in this order on one shared host, so later scripts run against the same
// host, and a failure marks every later entry skipped.
const HostStep kHostSteps[] = {
    {"host", "host.session",
     "the simulated host 18.0 (Chinese) with vellumorin, ostrabel and parvane: the workspace bars, "
     "a page with texts, an ellipse and a dimension"},
    {"parvane-qr", "parvane_qr.session",
     "parvane's QR tool window: a business card filled in, the card and free-text pages in "
     "Chinese and English, a text typed into the free-text page, a vector QR code on the page"},
    {"ostrabel", "curves.session", "ostrabel turns the page's texts into curves and rebuilds them"},
    {"parvane-capture", "parvane_capture.session",
     "parvane reads a QR code off the screen: a vector code captured with the mouse, decoded "
     "and encoded again with its version, level and mask"},
    {"parvane-tools", "parvane_tools.session",
     "parvane's drawing tools, each on a page of its own: corners on a group, paragraph "
     "splitting, random sizes, random uniform colours, random fountains, a block-colour "
     "gradient and pixel art from a picture"},
};

// Binary mode keeps the file's line endings as they are; ReadSessionLines splits the whole text at
// once.
std::vector<desktop::SessionLine> ReadScript(const fs::path& script) {
  std::ifstream in(script, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + script.string());
  std::stringstream text;
  text << in.rdbuf();
  return desktop::ReadSessionLines(text.str());
}

// One host for every host step; a step that fails leaves the later ones out.
void RunHostSteps(const fs::path& pluginFolder, const fs::path& out, std::ostream& log,
                  showcase::Summary& summary) {
  const fs::path scenarios = SHOWCASE_SCENARIOS;
  // Built once, outside the loop, so every session borrows the same runner through AddExtension;
  // the host must outlive each session that uses it.
  showcase::HostLines host(pluginFolder, out, log);
  const char* failedStep = nullptr;
  for (const HostStep& step : kHostSteps) {
    if (failedStep != nullptr) {
      summary.Skipped(step.name, std::string("not run after the failure of ") + failedStep);
      continue;
    }
    try {
      const fs::path script = scenarios / step.script;
      desktop::Session session(ReadScript(script), {scenarios, out}, log);
      session.AddExtension(host);
      session.Run();
      summary.Ran(step.name, step.what);
    } catch (const std::exception& e) {
      summary.Failed(step.name, std::string(step.script) + ": " + e.what());
      // Recording the name ends the real runs: the check at the loop's top turns each later step
      // into a Skipped entry naming this one.
      failedStep = step.name;
    }
  }
}

// One scripted program whose outputs are its snapshots.
void RunProgramStep(const std::string& step, const std::string& program, const char* script,
                    const fs::path& outputs, const std::string& what, showcase::Summary& summary) {
  // ProgramPresent has already recorded a missing program as this step's failure, so returning is
  // all that is left.
  if (!showcase::ProgramPresent(step, program, summary)) return;
  showcase::ProgramRun run;
  run.program = program;
  run.script = fs::path(SHOWCASE_SCENARIOS) / script;
  run.outputs = outputs;
  run.preload = SHOWCASE_PRELOAD;
  const showcase::ProgramOutcome outcome = showcase::RunScripted(run);
  if (outcome.succeeded) {
    summary.Ran(step, what);
  } else {
    summary.Failed(step, std::string(script) + ": " + outcome.why);
  }
}

void RunCartulane(const fs::path& out, showcase::Summary& summary) {
  const std::string program = SHOWCASE_CARTULANE;
  if (!showcase::ProgramPresent("cartulane", program, summary)) return;
  try {
    // The export folder must exist on the machine before the script saves showcase-table.xls into
    // it; only after a successful run is that file handed with the step's outputs folder to
    // BringOutExport.
    fs::create_directories(showcase::OnMachine(u"c:\\pandrel\\export"));
    showcase::ProgramRun run;
    run.program = program;
    run.script = fs::path(SHOWCASE_SCENARIOS) / "cartulane.session";
    run.outputs = out / "cartulane";
    run.preload = SHOWCASE_PRELOAD;
    const showcase::ProgramOutcome outcome = showcase::RunScripted(run);
    if (!outcome.succeeded) {
      summary.Failed("cartulane", "cartulane.session: " + outcome.why);
      return;
    }
    showcase::BringOutExport(showcase::OnMachine(u"c:\\pandrel\\export\\showcase-table.xls"),
                             run.outputs);
    summary.Ran(
        "cartulane",
        "the table program: a sample table pasted as it is, pasted with fill-down, exported");
  } catch (const std::exception& e) {
    // Exceptions from OnMachine, folder creation or BringOutExport become this step's failure, so
    // the skin step still runs.
    summary.Failed("cartulane", e.what());
  }
}

}  // namespace

int main(int argc, char** argv) {
  fs::path out = "out";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // --out takes the next argument only when there is one; a trailing --out falls to the usage
    // branch and returns 2 like any unknown argument.
    if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else {
      // --help prints only the usage and returns 0; anything else gets an error line first and
      // returns 2.
      std::cerr << (arg == "--help" ? "" : "showcase: unexpected argument \"" + arg + "\"\n")
                << kUsage;
      return arg == "--help" ? 0 : 2;
    }
  }
  // Made absolute so the paths handed to sessions, child programs and the watchdog do not depend
  // on a working directory.
  out = fs::absolute(out);
  fs::create_directories(out);
  const fs::path summaryFile = out / "summary.txt";
  // The copy comes before the alarm is armed, since the handler reads this buffer; a path of 4096
  // bytes or more is cut short.
  std::strncpy(g_watchdogNote, summaryFile.c_str(), sizeof g_watchdogNote - 1);
  // A placeholder written first, so a run stopped by the watchdog still leaves a summary.txt, with
  // the handler's line appended.
  std::ofstream(summaryFile) << "The showcase is running.\n";
  signal(SIGALRM, OnWatchdog);
  // The alarm covers the whole process, host steps and child programs included, and is never
  // cancelled.
  alarm(kWatchdogSeconds);

  showcase::Summary summary;
  const fs::path machine = out / "machine";
  std::ofstream log(out / "showcase.log");
  try {
    showcase::FreshMachine(machine);
    // The setup program installs ostrabel and its data; the rest is copied.
    const bool setupInstalled = showcase::RunSetup(
        {SHOWCASE_SETUP, SHOWCASE_SCENARIOS, SHOWCASE_PRELOAD, out / "setup"}, summary);
    std::vector<fs::path> dataFolders;
    // When the setup program installed, data folders whose parent folder is named ostrabel are
    // left out because it already put ostrabel's data in place; otherwise they are copied with the
    // rest.
    for (const fs::path folder : {SHOWCASE_DATA_DIRS}) {
      if (!setupInstalled || folder.parent_path().filename() != "ostrabel")
        dataFolders.push_back(folder);
    }
    std::vector<std::string> pluginNames = {"vellumorin.cpg", "parvane.cpg"};
    if (!setupInstalled) pluginNames.push_back("ostrabel.cpg");
    const showcase::Installation installation =
        showcase::Install(dataFolders, {SHOWCASE_DATA_FILES}, SHOWCASE_PLUGINS, pluginNames);
    // The picture the pixel-art tool draws, put where the user puts it.
    const fs::path picture = showcase::OnMachine(u"c:\\pandrel\\bmp\\cap1.bmp");
    fs::create_directories(picture.parent_path());
    fs::copy_file(fs::path(SHOWCASE_SCENARIOS) / "picture.bmp", picture,
                  fs::copy_options::overwrite_existing);
    std::string installed;
    for (const std::string& name : installation.plugins) installed += " " + name;
    if (setupInstalled) installed += ", and ostrabel.cpg by the setup program";
    summary.Ran("install",
                "a fresh machine in machine/: c:\\pandrel\\ with the data files and a picture in "
                "bmp\\cap1.bmp, and" +
                    installed);
    // Host steps run only when everything above succeeded, because any exception jumps to the
    // install failure; cartulane and skin below run either way.
    RunHostSteps(installation.pluginFolder, out / "host", log, summary);
  } catch (const std::exception& e) {
    summary.Failed("install", e.what());
  }
  RunCartulane(out, summary);
  RunProgramStep("skin", SHOWCASE_SKIN_DEMO, "skin.session", out / "skin",
                 "the setup program's skin toolkit on its own: a skinned window with its page, "
                 "buttons and check boxes, a box ticked, closed by its close item",
                 summary);

  // The final summary replaces the placeholder; the exit code is 1 when any step failed and 0
  // otherwise.
  const std::string text = summary.Text(out, machine);
  std::ofstream(summaryFile) << text;
  std::cout << text;
  return summary.AnyFailed() ? 1 : 0;
}
