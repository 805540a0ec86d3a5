// The record of every host operation that plug-ins make, with its arguments, and of every
// call the host makes into a plug-in. Tests compare it with a table of expected calls.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace hostsim::model {

struct Call {
  // "HostDocument.SetUnit(3)", "HostLayer.CreateRectangle(0, 0, 1, -1, 0, 0, 0, 0)";
  // calls into a plug-in read "plugin.BeginSession()".
  std::string text;
  bool failed = false;  // the operation returned a failing result
};

class CallLog {
 public:
  void Add(std::string text);
  void MarkLastFailed();
  const std::vector<Call>& Calls() const { return calls_; }
  void Clear() { calls_.clear(); }

  // The calls whose text starts with `prefix` (an interface name, "plugin.", ...).
  std::vector<std::string> Matching(const std::string& prefix) const;

 private:
  std::vector<Call> calls_;
};

// Compares `actual` with `expected` entry by entry. None when they agree, else a message
// naming the first difference.
std::optional<std::string> CompareCalls(const std::vector<std::string>& actual,
                                        const std::vector<std::string>& expected);

// Formatting of arguments as the log writes them: numbers shortest, texts quoted as UTF-8.
std::string LogArgument(double value);
std::string LogArgument(const std::u16string& text);

}  // namespace hostsim::model
