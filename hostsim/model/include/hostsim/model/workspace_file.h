// The host's workspace files (.cdws and .xslt here): UTF-8 text, one statement a line.
//
//   # a comment
//   workspace 1
//   bar "vellumor1" visible
//   button "文字转曲" "kqm_tocurse"
//   bar "Other bar" hidden
//
// The first statement is "workspace 1". "bar" starts a command bar with its name and
// visibility (visible or hidden); each "button" adds a button with its caption and command id
// to the bar before it. Texts stand in double quotes; \" and \\ escape a quote and a backslash.
// Blank lines and lines starting with # are ignored; a UTF-8 byte-order mark is allowed.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace hostsim::model {

struct WorkspaceButton {
  std::u16string caption;
  std::u16string commandId;
  bool operator==(const WorkspaceButton&) const = default;
};

struct WorkspaceBar {
  std::u16string name;
  bool visible = true;
  std::vector<WorkspaceButton> buttons;
  bool operator==(const WorkspaceBar&) const = default;
};

struct Workspace {
  std::vector<WorkspaceBar> bars;
};

// A line of a workspace file that does not parse.
class WorkspaceSyntaxError : public std::runtime_error {
 public:
  WorkspaceSyntaxError(int line, const std::string& message);
  int Line() const { return line_; }

 private:
  int line_;
};

// Throws WorkspaceSyntaxError with the line number for the first fault.
Workspace ParseWorkspace(std::string_view text);

// The text of a workspace, as parseWorkspace reads it back.
std::string FormatWorkspace(const Workspace& workspace);

}  // namespace hostsim::model
