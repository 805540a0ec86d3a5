/*
 * Checks each desktop line's form before any line runs. CheckDesktopLine looks up the options its
 * action allows in OptionsByAction and rejects any other option and a non-numeric in=. CheckWords
 * then tests the word count and form the action needs. Every failure throws SessionError with the
 * line's number. The same table tells IsDesktopAction which actions belong to the desktop, and
 * MessageBoxAnswer and IsInteger are shared with the code that runs the lines.
 */
#include "line_checks.h"

#include <winuser.h>

#include <charconv>
#include <cstdint>
#include <map>
#include <set>

#include "key_names.h"

namespace desktop::session {
namespace {

using Options = std::set<std::string>;

const std::map<std::string, Options>& OptionsByAction() {
  // The keys are also the full set of desktop actions; an action mapped to an empty set takes no
  // options.
  static const std::map<std::string, Options> table = {
      {"wait", {"class", "timeout"}},
      {"window", {"class"}},
      {"click", {"class", "window", "in"}},
      {"doubleclick", {"class", "window", "in"}},
      {"rightclick", {"class", "window", "in"}},
      {"press", {"class", "window", "in"}},
      {"move", {"class", "window", "in"}},
      {"release", {"class", "window", "in"}},
      {"drag", {"class", "window", "in"}},
      {"tab", {"window"}},
      {"type", {}},
      {"key", {}},
      {"clipboard", {}},
      {"answer", {}},
      {"folder", {}},
      {"snapshot", {"window"}},
      {"close", {"class"}},
      {"sleep", {}},
      {"check", {"class", "window", "in"}},
  };
  return table;
}

[[noreturn]] void Bad(const SessionLine& line, const std::string& why) {
  throw SessionError(line.number, why);
}

// Both bounds are inclusive; form is only the text of the error.
void NeedWords(const SessionLine& line, size_t least, size_t most, const char* form) {
  if (line.words.size() < least || line.words.size() > most)
    Bad(line, line.action + " takes " + form);
}

void NeedIntegers(const SessionLine& line, size_t from, size_t to) {
  // The range is half-open and stops at the end of the words, so a short line is never indexed
  // past its end.
  for (size_t i = from; i < to && i < line.words.size(); ++i) {
    if (!IsInteger(line.words[i])) Bad(line, "\"" + line.words[i] + "\" is not a whole number");
  }
}

// A window line names it by caption, by class=, or both.
void NeedWindowName(const SessionLine& line, size_t captionAt) {
  if (line.words.size() <= captionAt && !line.options.count("class")) {
    Bad(line, line.action + " needs a caption or class=");
  }
}

void CheckWait(const SessionLine& line) {
  NeedWords(line, 1, 2, "window|gone [\"caption\"] [class=C] [timeout=MS]");
  if (line.words[0] != "window" && line.words[0] != "gone")
    Bad(line, "wait for \"" + line.words[0] + "\"? (window or gone)");
  NeedWindowName(line, 1);
  if (line.options.count("timeout") && !IsInteger(line.options.at("timeout")))
    Bad(line, "timeout= takes milliseconds");
}

// click ID | click ID at X Y | click at X Y
void CheckPointer(const SessionLine& line) {
  const auto& w = line.words;
  const bool byPoint = !w.empty() && w[0] == "at";
  // "at 5 6" passes as a point, while "12" and "12 at 5 6" pass as a control; "at 5" and "12 5 6"
  // are rejected.
  const bool byControl = w.size() == 1 || (w.size() == 4 && w[1] == "at");
  if (!(byPoint && w.size() == 3) && !(!byPoint && byControl))
    Bad(line, line.action + " takes ID [at X Y] or at X Y");
  if (byPoint) return NeedIntegers(line, 1, 3);
  // The control form checks the id and, when present, the two coordinates after "at".
  NeedIntegers(line, 0, 1);
  NeedIntegers(line, 2, 4);
}

void CheckKeys(const SessionLine& line) {
  // SIZE_MAX leaves the count without an upper bound.
  NeedWords(line, 1, SIZE_MAX, "one key name or more");
  for (const auto& name : line.words) {
    if (!ParseKeyChord(name)) Bad(line, "no key is named \"" + name + "\"");
  }
}

void CheckCheck(const SessionLine& line) {
  const auto& w = line.words;
  // Only the id is checked as a number; the expected text and the box text may be anything.
  if (w.size() == 3 && w[0] == "text") return NeedIntegers(line, 1, 2);
  if (w.size() == 2 && w[0] == "box") return;
  Bad(line, "check takes text ID \"text\" or box \"text\"");
}

void CheckWords(const SessionLine& line) {
  const std::string& a = line.action;
  const auto& w = line.words;
  if (a == "wait") return CheckWait(line);
  // A window line must name a window, while a close line that names none acts in the line's
  // default window.
  if (a == "window" || a == "close") {
    NeedWords(line, 0, 1, "[\"caption\"] [class=C]");
    if (a == "window") NeedWindowName(line, 0);
    return;
  }
  if (a == "click" || a == "doubleclick" || a == "rightclick" || a == "press" || a == "move" ||
      a == "release") {
    return CheckPointer(line);
  }
  if (a == "drag") {
    NeedWords(line, 5, 5, "ID X1 Y1 X2 Y2 or at X1 Y1 X2 Y2");
    return NeedIntegers(line, w[0] == "at" ? 1 : 0, 5);
  }
  if (a == "tab") {
    NeedWords(line, 2, 2, "ID INDEX");
    return NeedIntegers(line, 0, 2);
  }
  if (a == "type" || a == "clipboard") return NeedWords(line, 1, 1, "one quoted text");
  if (a == "key") return CheckKeys(line);
  if (a == "answer") {
    NeedWords(line, 1, 1, "one answer");
    if (MessageBoxAnswer(w[0]) == 0) Bad(line, "no message box button is called \"" + w[0] + "\"");
    return;
  }
  if (a == "folder") return NeedWords(line, 1, 1, "\"folder\" or cancel");
  if (a == "snapshot") {
    // One file name and at most the two flags; the window to capture is given by window=.
    NeedWords(line, 1, 3, "\"file.png\" [screen] [cursor] [window=\"caption\"]");
    for (size_t i = 1; i < w.size(); ++i) {
      if (w[i] != "screen" && w[i] != "cursor")
        Bad(line, "snapshot takes screen, cursor or window=, not \"" + w[i] + "\"");
    }
    return;
  }
  if (a == "sleep") {
    NeedWords(line, 1, 1, "milliseconds");
    return NeedIntegers(line, 0, 1);
  }
  if (a == "check") return CheckCheck(line);
}

}  // namespace

bool IsInteger(const std::string& text) {
  long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // std::from_chars takes no leading "+" or space, and the whole text must be consumed. So "-3"
  // passes, but "+3", " 3", "3x" and a number beyond the range of long fail.
  return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

bool IsDesktopAction(std::string_view action) {
  return OptionsByAction().count(std::string(action)) != 0;
}

void CheckDesktopLine(const SessionLine& line) {
  // std::map::at throws std::out_of_range for an action not in the table, so only lines that
  // IsDesktopAction accepted belong here.
  const Options& allowed = OptionsByAction().at(line.action);
  for (const auto& [name, value] : line.options) {
    if (!allowed.count(name))
      throw SessionError(line.number, "unknown option " + name + "= for " + line.action);
  }
  if (line.options.count("in") && !IsInteger(line.options.at("in")))
    Bad(line, "in= takes the id of the control the one meant lies in");
  CheckWords(line);
}

// A name is looked up first. Otherwise a number counts only when it is written exactly as one of
// the ids, so "6" gives IDYES, but "06" and "99" give 0.
int MessageBoxAnswer(const std::string& word) {
  static const std::map<std::string, int> named = {
      {"ok", IDOK},       {"cancel", IDCANCEL},     {"abort", IDABORT},
      {"retry", IDRETRY}, {"ignore", IDIGNORE},     {"yes", IDYES},
      {"no", IDNO},       {"tryagain", IDTRYAGAIN}, {"continue", IDCONTINUE},
  };
  if (auto it = named.find(word); it != named.end()) return it->second;
  if (!IsInteger(word)) return 0;
  for (const auto& [name, id] : named) {
    if (std::to_string(id) == word) return id;
  }
  return 0;
}

}  // namespace desktop::session
