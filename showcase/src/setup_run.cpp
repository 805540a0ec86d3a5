/*
 * Runs the setup program through three scripted sessions on a machine made to look as if the host
 * were installed: registry keys for two host versions naming their config folders, and both
 * suites' Draw folders. The order is fixed: first with a process under the host's program name
 * running, which the script must see refused, then with the older suite's plug-in folder taken by
 * a file, then a normal install after which ostrabel.cpg must be in the plug-in folder. Any
 * failure goes to the summary and makes RunSetup return false, so main copies ostrabel itself.
 */
#include "setup_run.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <winreg.h>

#include <fstream>

#include "machine_setup.h"
#include "program_run.h"

extern char** environ;

namespace showcase {
namespace {

namespace fs = std::filesystem;

// Creates the key in the 32- or 64-bit registry view given by `view` and stores ConfigDir as
// REG_SZ; the byte count includes the terminating zero, so 10 characters give 22 bytes.
void AddHostVersion(const char16_t* version, REGSAM view, const std::u16string& configDir) {
  const std::u16string path = std::u16string(u"SOFTWARE\\Corel\\CorelDRAW\\") + version;
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS | view,
                      nullptr, &key, nullptr) != ERROR_SUCCESS)
    throw std::runtime_error("cannot write the machine's registry");
  RegSetValueExW(key, u"ConfigDir", 0, REG_SZ, reinterpret_cast<const BYTE*>(configDir.c_str()),
                 static_cast<DWORD>((configDir.size() + 1) * sizeof(char16_t)));
  RegCloseKey(key);
}

// A process named CorelDRW.exe (a copy of sleep) while the object lives.
class RunningHost {
 public:
  // A copy of /bin/sleep named CorelDRW.exe run with 120, so a process of that name exists for up
  // to two minutes unless the destructor ends it first.
  explicit RunningHost(const fs::path& folder) {
    fs::create_directories(folder);
    const fs::path program = folder / "CorelDRW.exe";
    fs::copy_file("/bin/sleep", program, fs::copy_options::overwrite_existing);
    std::string path = program.string();
    char seconds[] = "120";
    char* argv[] = {path.data(), seconds, nullptr};
    if (posix_spawn(&pid_, path.c_str(), nullptr, nullptr, argv, environ) != 0)
      throw std::runtime_error("cannot start a process named CorelDRW.exe");
  }
  // Kills and reaps the process, so leaving the owning block ends it before the next session
  // starts.
  ~RunningHost() {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  RunningHost(const RunningHost&) = delete;
  RunningHost& operator=(const RunningHost&) = delete;

 private:
  pid_t pid_ = 0;
};

ProgramOutcome Session(const SetupRun& setup, const char* script) {
  ProgramRun run;
  run.program = setup.program;
  run.script = setup.scenarios / script;
  run.outputs = setup.outputs;
  run.preload = setup.preload;
  return RunScripted(run);
}

}  // namespace

bool RunSetup(const SetupRun& run, Summary& summary) {
  if (!ProgramPresent("setup", run.program, summary)) return false;
  try {
    AddHostVersion(u"17.0", KEY_WOW64_32KEY,
                   u"c:\\Program Files (x86)\\Corel\\CorelDRAW Graphics Suite X7\\Config");
    AddHostVersion(u"18.0", KEY_WOW64_64KEY, kSuiteX8 + std::u16string(u"Config"));
    // The suites as they stand installed: the setup program makes only the plug-in folders.
    fs::create_directories(OnMachine(kSuiteX8 + std::u16string(u"Draw")));
    fs::create_directories(
        OnMachine(u"c:\\Program Files (x86)\\Corel\\CorelDRAW Graphics Suite X7\\Draw"));
    {
      // The inner block confines the running host to the refusal session; its destructor runs
      // before the later sessions.
      const RunningHost host(OnMachine(u"c:\\host-process"));
      const ProgramOutcome refused = Session(run, "setup_host_running.session");
      if (!refused.succeeded) {
        summary.Failed("setup", "setup_host_running.session: " + refused.why);
        return false;
      }
    }
    {
      // X7's plug-in folder taken by a file: install names what it could not write.
      const fs::path blocked =
          OnMachine(u"c:\\Program Files (x86)\\Corel\\CorelDRAW Graphics Suite X7\\Draw\\Plugins");
      std::ofstream(blocked) << "not a folder";
      const ProgramOutcome failed = Session(run, "setup_failure.session");
      // The blocking file goes whatever the outcome, before the check, so the normal install that
      // follows finds the folder's place free.
      fs::remove(blocked);
      if (!failed.succeeded) {
        summary.Failed("setup", "setup_failure.session: " + failed.why);
        return false;
      }
    }
    const ProgramOutcome installed = Session(run, "setup.session");
    if (!installed.succeeded) {
      summary.Failed("setup", "setup.session: " + installed.why);
      return false;
    }
    // A successful session is not enough: the plug-in file must also be in the plug-in folder the
    // host reads.
    if (!fs::exists(OnMachine(kPluginFolder) / "ostrabel.cpg")) {
      summary.Failed("setup", "ostrabel.cpg is not in " + OnMachine(kPluginFolder).string());
      return false;
    }
  } catch (const std::exception& e) {
    summary.Failed("setup", e.what());
    return false;
  }
  summary.Ran("setup",
              "vellumor installs ostrabel into CorelDRAW X8 (64-bit) and c:\\pandrel\\, "
              "uninstalls and installs again; refused while CorelDRW.exe runs; names the file it "
              "could not write when X7's plug-in folder is taken by a file");
  return true;
}

}  // namespace showcase
