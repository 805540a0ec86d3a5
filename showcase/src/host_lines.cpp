#include "host_lines.h"

#include <set>
#include <string>

namespace showcase {
namespace {

// The host runner's actions (hostsim/runner/include/hostsim/runner/scenario.h).
const std::set<std::string, std::less<>>& HostActions() {
  static const std::set<std::string, std::less<>> actions = {
      "host",    "plugin",    "put",   "document",   "page",      "unit",   "anchor", "rectangle",
      "ellipse", "dimension", "text",  "paragraph",  "guideline", "select", "group",  "shift",
      "fill",    "command",   "state", "event",      "workspace", "begin",  "end",    "undo",
      "json",    "svg",       "log",   "screenshot", "expect"};
  return actions;
}

// The runner numbers lines from the top of the text it reads; blank lines before the one
// line keep its number.
std::vector<hostsim::runner::ScenarioLine> Parse(const desktop::SessionLine& line) {
  return hostsim::runner::ParseScenario(std::string(static_cast<size_t>(line.number - 1), '\n') +
                                        line.text);
}

// The runner's message without its "line N: ", which the session adds again.
[[noreturn]] void Rethrow(const hostsim::runner::ScenarioError& e) {
  std::string message = e.what();
  const std::string prefix = "line " + std::to_string(e.Line()) + ": ";
  if (message.starts_with(prefix)) message.erase(0, prefix.size());
  throw desktop::SessionError(e.Line(), message);
}

}  // namespace

HostLines::HostLines(std::filesystem::path inputs, std::filesystem::path outputs,
                     std::ostream& report)
    : runner_(std::move(inputs), std::move(outputs), report) {}

bool HostLines::Knows(std::string_view action) const {
  return HostActions().count(action) != 0;
}

void HostLines::Check(const desktop::SessionLine& line) {
  try {
    Parse(line);
  } catch (const hostsim::runner::ScenarioError& e) {
    Rethrow(e);
  }
}

void HostLines::Run(const desktop::SessionLine& line) {
  try {
    runner_.Run(Parse(line));
  } catch (const hostsim::runner::ScenarioError& e) {
    Rethrow(e);
  }
}

}  // namespace showcase
