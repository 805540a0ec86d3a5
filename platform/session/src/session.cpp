#include <desktop/input.h>
#include <desktop/responder.h>
#include <desktop/session.h>
#include <machine/clock.h>

#include <algorithm>

#include "desktop_actions.h"
#include "line_checks.h"

namespace desktop {
namespace {

// A wait looks again this often: a hundredth of its time, within bounds, so that a wait
// takes about a hundred looks whatever its length.
uint32_t LookInterval(uint32_t timeout) {
  return std::clamp<uint32_t>(timeout / 100, 10, 1000);
}

}  // namespace

class Session::State {
 public:
  State(std::vector<SessionLine> lines, SessionFolders folders, std::ostream& report)
      : lines_(std::move(lines)), actions_(std::move(folders), report) {}

  void AddExtension(SessionExtension& extension) { extensions_.push_back(&extension); }

  void Check() {
    handlers_.clear();
    for (const SessionLine& line : lines_) handlers_.push_back(CheckLine(line));
    checked_ = true;
  }

  void Run() {
    if (!checked_) Check();
    ScopedIdleDriver driver([this] { return IdleStep(); });
    for (;;) {
      if (Step()) {
        Guarded([] { PumpMessages(); });
      } else if (waiting_) {
        const uint32_t interval = LookInterval(waiting_->condition.timeout);
        Guarded([interval] { AdvanceTime(interval); });
      } else {
        break;
      }
    }
    Guarded([] { PumpMessages(); });
    ThrowIfFailed();
  }

  // One round of a program's loop with nothing to do.
  bool IdleStep() {
    if (!checked_) Check();
    if (Step()) return true;
    if (waiting_) {
      machine::AdvanceClock(LookInterval(waiting_->condition.timeout));
      return true;
    }
    Fail(SessionError(current_, "the script has ended, but the program still waits for input"));
  }

  void RunAfterProgramEnd() {
    if (!checked_) Check();
    if (waiting_) Fail(SessionError(current_, "the program ended during this wait"));
    while (next_ < lines_.size()) {
      const SessionLine& line = lines_[next_];
      const bool checksABox =
          line.action == "check" && !line.words.empty() && line.words[0] == "box";
      if (!checksABox) Fail(SessionError(line.number, "the program ended before this line"));
      Step();
    }
  }

  bool Finished() const { return next_ >= lines_.size() && !waiting_; }
  int CurrentLine() const { return current_; }

 private:
  struct Waiting {
    session::WaitCondition condition;
    uint64_t deadline = 0;
  };

  // Null: a desktop line; else the extension that runs it.
  SessionExtension* CheckLine(const SessionLine& line) {
    if (session::IsDesktopAction(line.action)) {
      session::CheckDesktopLine(line);
      return nullptr;
    }
    for (SessionExtension* extension : extensions_) {
      if (!extension->Knows(line.action)) continue;
      try {
        extension->Check(line);
      } catch (const SessionError&) {
        throw;
      } catch (const std::exception& e) {
        throw SessionError(line.number, e.what());
      }
      return extension;
    }
    throw SessionError(line.number, "unknown action \"" + line.action + "\"");
  }

  // Ends a wait that holds, or runs the next line. False when it could do neither: a wait
  // still open, or no line left. A line that fails fails the session.
  bool Step() {
    ThrowIfFailed();
    if (waiting_) {
      if (!waiting_->condition.holds()) {
        if (machine::VirtualMilliseconds() >= waiting_->deadline) {
          Fail(SessionError(current_, "waited " + std::to_string(waiting_->condition.timeout) +
                                          " ms for " + waiting_->condition.what +
                                          ", which never came"));
        }
        return false;
      }
      waiting_.reset();
    }
    if (next_ >= lines_.size()) return false;
    const size_t index = next_++;
    current_ = lines_[index].number;
    try {
      RunLine(index);
    } catch (const SessionError& e) {
      Fail(e);
    } catch (const std::exception& e) {
      Fail(SessionError(lines_[index].number, e.what()));
    }
    return true;
  }

  void RunLine(size_t index) {
    const SessionLine& line = lines_[index];
    if (SessionExtension* extension = handlers_[index]) return extension->Run(line);
    std::optional<session::WaitCondition> wait = actions_.Run(line);
    if (!wait || wait->holds()) return;
    waiting_ = Waiting{std::move(*wait), 0};
    waiting_->deadline = machine::VirtualMilliseconds() + waiting_->condition.timeout;
  }

  // Runs what the program does between lines; what escapes it fails the current line.
  template <typename Work>
  void Guarded(Work work) {
    try {
      work();
    } catch (const SessionError& e) {
      Fail(e);
    } catch (const std::exception& e) {
      Fail(SessionError(current_, e.what()));
    }
    ThrowIfFailed();
  }

  // Remembers the first failure, so that it is reported even when a program's code catches
  // the exception on its way out.
  [[noreturn]] void Fail(const SessionError& error) {
    if (!failure_) failure_ = error;
    throw *failure_;
  }

  void ThrowIfFailed() const {
    if (failure_) throw *failure_;
  }

  std::vector<SessionLine> lines_;
  session::DesktopActions actions_;
  std::vector<SessionExtension*> extensions_;
  std::vector<SessionExtension*> handlers_;  // per line, from Check
  bool checked_ = false;
  size_t next_ = 0;
  int current_ = 0;
  std::optional<Waiting> waiting_;
  std::optional<SessionError> failure_;
};

Session::Session(std::vector<SessionLine> lines, SessionFolders folders, std::ostream& report)
    : state_(std::make_unique<State>(std::move(lines), std::move(folders), report)) {}

Session::~Session() = default;

void Session::AddExtension(SessionExtension& extension) {
  state_->AddExtension(extension);
}

void Session::Check() {
  state_->Check();
}

void Session::Run() {
  state_->Run();
}

IdleDriver Session::Driver() {
  return [state = state_.get()] { return state->IdleStep(); };
}

void Session::RunAfterProgramEnd() {
  state_->RunAfterProgramEnd();
}

bool Session::Finished() const {
  return state_->Finished();
}

int Session::CurrentLine() const {
  return state_->CurrentLine();
}

}  // namespace desktop
