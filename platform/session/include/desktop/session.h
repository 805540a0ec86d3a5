// Scripted desktop sessions: a stand-in user who follows a script, one action a line.
//
// Lines are words separated by blanks; texts in double quotes (\" and \\ escape, any other
// backslash stays, as in Windows paths); options as name=value; # starts a comment line.
//
//   wait window ["caption"] [class=C] [timeout=MS]   until a visible top-level window with
//                                                    that caption (and class) exists; it
//                                                    becomes the current window ("Zindrel*":
//                                                    any caption that starts so)
//   wait gone ["caption"] [class=C] [timeout=MS]     until no such visible window is left
//   window ["caption"] [class=C]                     make an existing window current
//   click ID [at X Y] [class=C] [window="caption"]   a control of the current window (the
//   click at X Y [window="caption"]                  first visible descendant with that id
//   doubleclick ... | rightclick ...                 and class; in=ID: among the descendants
//                                                    of the control ID, for ids used twice);
//                                                    at X Y: client coordinates
//   press ... | move ... | release ...               the left button pressed, the mouse moved,
//                                                    the button released, at the same places
//   drag ID X1 Y1 X2 Y2 [class=C] [window=..]        press at one client point, release at the
//   drag at X1 Y1 X2 Y2 [window=..]                  other (of the control, or of the window)
//   tab ID INDEX [window=..]                         a click on a tab control's tab (from 0)
//   type "text"                                      typed into the focused control
//   key NAME [NAME...]                               keys: enter, tab, esc, f4, a, ctrl+v, alt+f4
//   ... clipboard "file"                                 text (UTF-8) or a .bmp picture onto the
//   clipboard answer yes|no|ok|cancel|retry|abort|ignore|N     the answer of the next message box
//   folder "c:\path" | folder cancel                 the answer of the next folder browser
//   snapshot "file.png" [window="caption"|screen] [cursor]   a PNG of the current (or named)
//                                                    window or of the screen; cursor: with the
//                                                    mouse cursor drawn where it is
//   close ["caption"]                                the window's close box (SC_CLOSE)
//   sleep MS                                         the virtual clock moves on
//   check text ID "text" [class=C] [window=..]       a control's text, exactly
//   check box "text"                                 the last message box contains the text
//
// A program that ends by itself after a message box (a second copy turned away, say) leaves
// its script's last lines unrun; `check box` lines there are run when the program ends.
//
// Waits end with an error after their timeout (default 5000 ms of the virtual clock); a
// session never waits in real time. Lines of other actions go to the extensions (the
// drawing host's lines, for one). Input files are found from the script's folder, outputs
// are written into the output folder.
#pragma once

#include <desktop/idle.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

// A line that cannot be read or run, with its number ("line 7: ...").
class SessionError : public std::runtime_error {
 public:
  SessionError(int line, const std::string& message);
  int Line() const { return line_; }

 private:
  int line_;
};

struct SessionLine {
  int number = 0;
  std::string text;  // the line as written
  std::string action;
  std::vector<std::string> words;              // after the action
  std::vector<bool> quoted;                    // per word: written in double quotes
  std::map<std::string, std::string> options;  // name=value
};

// Splits a script into its lines (comments and blank lines left out). Only the form of the
// words is checked here (closed quotes, an action first); Session::Check checks the rest.
std::vector<SessionLine> ReadSessionLines(std::string_view script);

// Lines that another layer runs, in the same script.
class SessionExtension {
 public:
  virtual ~SessionExtension() = default;
  virtual bool Knows(std::string_view action) const = 0;
  // Checks a line before anything runs; throws SessionError (or any exception, which is
  // reported with the line's number).
  virtual void Check(const SessionLine& line) = 0;
  virtual void Run(const SessionLine& line) = 0;
};

struct SessionFolders {
  std::filesystem::path inputs;   // where relative input files start
  std::filesystem::path outputs;  // where outputs go (created when needed)
};

class Session {
 public:
  // `report` receives one line per output written.
  Session(std::vector<SessionLine> lines, SessionFolders folders, std::ostream& report);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Before Check: lines whose action the desktop does not know go to the first extension
  // that knows them. The extension must outlive the session.
  void AddExtension(SessionExtension& extension);

  // Checks every line before anything runs; throws SessionError for the first bad one.
  void Check();

  // Runs the lines in order and returns when the last one is done, pumping the desktop's
  // messages between lines. While it runs it is the idle driver, so a line that starts a
  // modal loop (a dialog, a message loop of a window) has the following lines run from
  // inside that loop. Throws SessionError naming the line that failed.
  void Run();

  // For a program that runs its own loop: the session as an idle driver that runs the next
  // line whenever the loop has nothing to do. It throws SessionError when a line fails, when
  // a wait times out, and when the loop still waits after the last line.
  IdleDriver Driver();

  // For a program that has ended: runs the lines left, which may only be `check box` lines.
  // Throws SessionError for another kind of line, an open wait or a failing check.
  void RunAfterProgramEnd();

  bool Finished() const;
  // The number of the line being run or waited for, 0 before the first.
  int CurrentLine() const;

 private:
  class State;
  std::unique_ptr<State> state_;
};

}  // namespace desktop
