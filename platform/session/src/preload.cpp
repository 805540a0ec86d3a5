// Makes any program of the suite follow a script without changing the program: loaded
// before it (LD_PRELOAD=libwin_session_preload.so), it reads the script named by
// DESKTOP_SESSION and becomes the desktop's idle driver, so that the program's own loops
// run the script's lines whenever they have nothing to do. Outputs go to the folder named
// by DESKTOP_SESSION_OUT (default: the current folder).
//
// A line that fails, a wait that times out or a program that still waits after the last
// line ends the program at once with status 3 and the reason on standard error; so does a
// program that ends before its script does, unless only `check box` lines are left, which
// are run then.
#include <desktop/idle.h>
#include <desktop/session.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

constexpr int kFailedStatus = 3;

[[noreturn]] void Stop(const std::string& script, const std::string& why) {
  std::fprintf(stderr, "%s: %s\n", script.c_str(), why.c_str());
  std::fflush(stderr);
  std::fflush(stdout);
  std::_Exit(kFailedStatus);
}

class PreloadedSession {
 public:
  PreloadedSession() {
    const char* script = std::getenv("DESKTOP_SESSION");
    if (script == nullptr || *script == '\0') return;
    script_ = script;
    std::ifstream in(script_, std::ios::binary);
    if (!in) Stop(script_, "cannot read the script");
    std::stringstream text;
    text << in.rdbuf();
    const char* out = std::getenv("DESKTOP_SESSION_OUT");
    try {
      session_ = std::make_unique<desktop::Session>(
          desktop::ReadSessionLines(text.str()),
          desktop::SessionFolders{std::filesystem::path(script_).parent_path(),
                                  out != nullptr ? out : "."},
          std::cout);
      session_->Check();
    } catch (const std::exception& e) {
      Stop(script_, e.what());
    }
    desktop::SetIdleDriver([this, driver = session_->Driver()] {
      try {
        return driver();
      } catch (const std::exception& e) {
        Stop(script_, e.what());
      }
    });
  }

  ~PreloadedSession() {
    if (!session_ || session_->Finished()) return;
    try {
      session_->RunAfterProgramEnd();
      return;
    } catch (const desktop::SessionError& e) {
      if (session_->Finished()) Stop(script_, e.what());  // a check that failed
    }
    if (session_->CurrentLine() == 0)
      Stop(script_, "the program ended before it ever waited for input");
    Stop(script_, "the program ended at line " + std::to_string(session_->CurrentLine()) +
                      ", before the script did");
  }

 private:
  std::string script_;
  std::unique_ptr<desktop::Session> session_;
};

PreloadedSession preloaded;

}  // namespace
