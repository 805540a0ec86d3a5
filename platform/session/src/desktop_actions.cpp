/*
 * Carries out script lines that CheckDesktopLine has already accepted, so word counts and whole
 * numbers are taken as given here. Run picks a private method by the action word. Most of those
 * methods find their target in two steps: Root chooses the window a line acts in, and Control
 * narrows that to exactly one visible control by id. They then turn client coordinates into screen
 * ones and inject mouse or key input. The only state kept between lines is current_, which window
 * lines set, and which a wait for a window sets once it appears. Wait lines act on nothing
 * themselves; they return a condition for the caller to poll.
 */
#include "desktop_actions.h"

#include <commctrl.h>
#include <desktop/input.h>
#include <desktop/responder.h>
#include <desktop/screenshot.h>
#include <winbase.h>
#include <winuser.h>

#include <algorithm>
#include <string>

#include "clipboard_file.h"
#include "key_names.h"
#include "line_checks.h"
#include "utf.h"

namespace desktop::session {
namespace {

// Milliseconds a wait line allows when it has no timeout= option.
constexpr uint32_t kDefaultTimeout = 5000;

// An invalid UTF-8 word becomes a SessionError carrying the script line's number, so the message
// points at that line.
std::u16string Wide(const SessionLine& line, const std::string& text) {
  std::optional<std::u16string> wide = FromUtf8(text);
  if (!wide) throw SessionError(line.number, "the text is not UTF-8");
  return *wide;
}

// std::stoi throws std::out_of_range for a number that passed IsInteger as a long but does not fit
// an int.
int Integer(const std::string& text) {
  return std::stoi(text);
}

// Integer division rounds toward zero: a window spanning screen x from 100 to 301 is aimed at x
// 200.
POINT Centre(HWND hwnd) {
  RECT r{};
  GetWindowRect(hwnd, &r);
  return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Script coordinates are relative to the client area of the window or control; a client point (10,
// 20) in a client area whose origin is at screen (300, 200) becomes (310, 220).
POINT ClientPoint(HWND hwnd, const std::string& x, const std::string& y) {
  POINT p{Integer(x), Integer(y)};
  ClientToScreen(hwnd, &p);
  return p;
}

}  // namespace

// A query with neither caption nor class= stays empty; the line checks keep wait and window lines
// from reaching here that way, and Close handles that case without calling this.
WindowQuery QueryOf(const SessionLine& line, size_t captionAt) {
  WindowQuery query;
  if (line.words.size() > captionAt) query.caption = Wide(line, line.words[captionAt]);
  if (line.options.count("class")) query.className = Wide(line, line.options.at("class"));
  return query;
}

DesktopActions::DesktopActions(SessionFolders folders, std::ostream& report)
    : folders_(std::move(folders)), report_(report) {}

// Only wait lines return a condition; every other action runs at once and returns nothing.
std::optional<WaitCondition> DesktopActions::Run(const SessionLine& line) {
  const std::string& a = line.action;
  const auto& w = line.words;
  if (a == "wait") return Wait(line);
  if (a == "window") {
    MakeCurrent(line);
  } else if (a == "click" || a == "doubleclick" || a == "rightclick" || a == "press" ||
             a == "move" || a == "release") {
    Point(line);
  } else if (a == "drag") {
    Drag(line);
  } else if (a == "tab") {
    Tab(line);
  } else if (a == "type") {
    TypeText(Wide(line, w[0]));
  } else if (a == "key") {
    Keys(line);
  } else if (a == "clipboard") {
    // A relative file name is taken from the inputs folder.
    PutFileOnClipboard(Input(w[0]));
  } else if (a == "answer") {
    ScriptMessageBoxAnswer(MessageBoxAnswer(w[0]));
  } else if (a == "folder") {
    // An unquoted cancel presses Cancel in the folder browser, while a quoted "cancel" is a folder
    // of that name.
    ScriptFolderAnswer(w[0] == "cancel" && !line.quoted[0] ? std::nullopt
                                                           : std::optional(Wide(line, w[0])));
  } else if (a == "snapshot") {
    Snapshot(line);
  } else if (a == "close") {
    Close(line);
  } else if (a == "sleep") {
    // A negative duration is clamped to zero, so it is not cast to a huge DWORD.
    Sleep(static_cast<DWORD>(std::max(0, Integer(w[0]))));
  } else if (a == "check") {
    Check(line);
  }
  return std::nullopt;
}

WaitCondition DesktopActions::Wait(const SessionLine& line) {
  // The first word is "window" or "gone", so a caption, when present, is the second word.
  const WindowQuery query = QueryOf(line, 1);
  const uint32_t timeout =
      line.options.count("timeout")
          ? static_cast<uint32_t>(std::max(0, Integer(line.options.at("timeout"))))
          : kDefaultTimeout;
  if (line.words[0] == "gone") {
    return {[query] { return FindTopLevel(query) == nullptr; },
            "the window " + Describe(query) + " to go", timeout};
  }
  // The closure keeps this, so the DesktopActions object must outlive the condition. When the
  // window appears, the closure makes it the current one, so the lines after the wait act in it.
  return {[this, query] {
            HWND found = FindTopLevel(query);
            if (found != nullptr) current_ = found;
            return found != nullptr;
          },
          "the window " + Describe(query), timeout};
}

void DesktopActions::MakeCurrent(const SessionLine& line) {
  const WindowQuery query = QueryOf(line, 0);
  HWND found = FindTopLevel(query);
  if (found == nullptr) throw SessionError(line.number, "no visible window " + Describe(query));
  current_ = found;
}

HWND DesktopActions::Root(const SessionLine& line) {
  if (line.options.count("window")) {
    WindowQuery query;
    query.caption = Wide(line, line.options.at("window"));
    HWND found = FindTopLevel(query);
    if (found == nullptr) throw SessionError(line.number, "no visible window " + Describe(query));
    return found;
  }
  // The remembered window may have been closed or hidden since it was found, so it is checked
  // before use.
  if (current_ != nullptr && IsWindow(current_) && IsWindowVisible(current_)) return current_;
  if (HWND active = GetActiveWindow(); active != nullptr) return active;
  throw SessionError(line.number, "no window to act in: wait for one first");
}

HWND DesktopActions::Control(const SessionLine& line, size_t at) {
  HWND root = Root(line);
  // in= is itself a control id looked up under the same root, and its single match becomes the
  // root for the real search.
  if (line.options.count("in")) {
    // Windows whose pages reuse control ids name the part that holds the one meant.
    const std::vector<HWND> holders =
        FindControls(root, Integer(line.options.at("in")), std::nullopt);
    if (holders.size() != 1) {
      throw SessionError(line.number, std::to_string(holders.size()) +
                                          " visible controls have the id " + line.options.at("in") +
                                          " of in=");
    }
    root = holders.front();
  }
  const int id = Integer(line.words[at]);
  std::optional<std::u16string> className;
  if (line.options.count("class")) className = Wide(line, line.options.at("class"));
  const std::vector<HWND> found = FindControls(root, id, className);
  // Names the searched window by its text, for the error messages below.
  const std::string where = " in " + ToUtf8(WindowText(root));
  if (found.empty())
    throw SessionError(line.number, "no visible control " + line.words[at] + where);
  if (found.size() > 1) {
    throw SessionError(line.number, std::to_string(found.size()) +
                                        " visible controls have the id " + line.words[at] + where +
                                        "; name the one meant with class= or in=");
  }
  return found.front();
}

void DesktopActions::Point(const SessionLine& line) {
  const auto& w = line.words;
  POINT p{};
  // "at X Y" points into Root's client area, and "ID" points at the centre of the control's window
  // rectangle. "ID at X Y" points into the control; its second word is "at", so the coordinates
  // are the third and fourth words.
  if (w[0] == "at") {
    p = ClientPoint(Root(line), w[1], w[2]);
  } else {
    HWND control = Control(line, 0);
    p = w.size() == 4 ? ClientPoint(control, w[2], w[3]) : Centre(control);
  }
  if (line.action == "doubleclick") {
    InjectDoubleClick(p);
  } else if (line.action == "press" || line.action == "move" || line.action == "release") {
    InjectMouseMove(p);
    if (line.action == "press") InjectMouseDown(MouseButton::Left, p);
    if (line.action == "release") InjectMouseUp(MouseButton::Left, p);
  } else {
    InjectClick(p, line.action == "rightclick" ? MouseButton::Right : MouseButton::Left);
  }
}

void DesktopActions::Drag(const SessionLine& line) {
  const auto& w = line.words;
  // Both forms keep the four coordinates in words one to four, all relative to the same window or
  // control.
  HWND from = w[0] == "at" ? Root(line) : Control(line, 0);
  InjectDrag(ClientPoint(from, w[1], w[2]), ClientPoint(from, w[3], w[4]));
}

void DesktopActions::Tab(const SessionLine& line) {
  HWND control = Control(line, 0);
  RECT item{};
  const int index = Integer(line.words[1]);
  // A negative index is rejected before the cast to the unsigned WPARAM; the tab's rectangle comes
  // back in the tab control's client coordinates.
  if (index < 0 || !SendMessageW(control, TCM_GETITEMRECT, static_cast<WPARAM>(index),
                                 reinterpret_cast<LPARAM>(&item))) {
    throw SessionError(line.number, "control " + line.words[0] + " has no tab " + line.words[1]);
  }
  POINT p{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
  ClientToScreen(control, &p);
  InjectClick(p);
}

void DesktopActions::Keys(const SessionLine& line) {
  for (const auto& name : line.words) {
    // Dereferencing without a test relies on CheckKeys having accepted every name.
    const KeyChord chord = *ParseKeyChord(name);
    InjectKey(chord.virtualKey, chord.shift, chord.control, chord.alt);
  }
}

void DesktopActions::Snapshot(const SessionLine& line) {
  const auto& w = line.words;
  // Words after the file name are flags; screen leaves the target null and looks up no window.
  const bool screen = std::find(w.begin() + 1, w.end(), "screen") != w.end();
  const bool cursor = std::find(w.begin() + 1, w.end(), "cursor") != w.end();
  HWND target = screen ? nullptr : Root(line);
  const std::filesystem::path path = folders_.outputs / line.words[0];
  // For a name such as shots/a.png, the shots folder under the outputs folder is made first.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  if (!SaveScreenshot(target, path, cursor ? ScreenshotCursor::Shown : ScreenshotCursor::Hidden))
    throw SessionError(line.number, "cannot write the snapshot " + path.string());
  report_ << "wrote " << path.string() << "\n";
}

void DesktopActions::Close(const SessionLine& line) {
  HWND target = nullptr;
  if (!line.words.empty() || line.options.count("class")) {
    const WindowQuery query = QueryOf(line, 0);
    target = FindTopLevel(query);
    if (target == nullptr)
      throw SessionError(line.number, "no visible window " + Describe(query) + " to close");
  } else {
    target = Root(line);
  }
  // Posting the close command returns without waiting for the window, as if its close box were
  // pressed; a following wait gone line can tell when it has left.
  PostMessageW(target, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void DesktopActions::Check(const SessionLine& line) {
  const auto& w = line.words;
  // A box check passes when the newest message box's text contains the word; a text check needs
  // the control's whole text to equal it.
  if (w[0] == "box") {
    const auto& boxes = MessageBoxes();
    if (boxes.empty()) throw SessionError(line.number, "no message box has come");
    const std::string text = ToUtf8(boxes.back().text);
    if (text.find(w[1]) == std::string::npos) {
      throw SessionError(line.number,
                         "the last message box says \"" + text + "\", without \"" + w[1] + "\"");
    }
    return;
  }
  // The form is text ID "text", so the id is the second word and the expected text the third.
  const std::string text = ToUtf8(WindowText(Control(line, 1)));
  if (text != w[2])
    throw SessionError(line.number,
                       "control " + w[1] + " reads \"" + text + "\", not \"" + w[2] + "\"");
}

std::filesystem::path DesktopActions::Input(const std::string& name) const {
  const std::filesystem::path path(name);
  // Absolute paths are used as they are.
  return path.is_absolute() ? path : folders_.inputs / path;
}

}  // namespace desktop::session
