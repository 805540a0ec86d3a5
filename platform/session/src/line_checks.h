// The form of the desktop's own lines: which actions there are and what words and options
// each takes. Checked for a whole script before any line runs.
#pragma once

#include <desktop/session.h>

#include <string_view>

namespace desktop::session {

bool IsDesktopAction(std::string_view action);

// Throws SessionError naming the line when its words or options do not fit its action.
void CheckDesktopLine(const SessionLine& line);

// The answer a message box gets for "ok", "yes", ... or a button number; 0 for none.
int MessageBoxAnswer(const std::string& word);

// Whether `text` is a whole number (a control id, a coordinate, milliseconds).
bool IsInteger(const std::string& text);

}  // namespace desktop::session
