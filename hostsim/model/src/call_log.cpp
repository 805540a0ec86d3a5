#include "hostsim/model/call_log.h"

#include <algorithm>
#include <charconv>

#include "hostsim/model/utf.h"

namespace hostsim::model {

void CallLog::Add(std::string text) {
  calls_.push_back({std::move(text), false});
}

void CallLog::MarkLastFailed() {
  if (!calls_.empty()) calls_.back().failed = true;
}

std::vector<std::string> CallLog::Matching(const std::string& prefix) const {
  std::vector<std::string> out;
  for (const auto& call : calls_) {
    if (call.text.compare(0, prefix.size(), prefix) == 0) out.push_back(call.text);
  }
  return out;
}

std::optional<std::string> CompareCalls(const std::vector<std::string>& actual,
                                        const std::vector<std::string>& expected) {
  const std::size_t n = std::min(actual.size(), expected.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (actual[i] != expected[i]) {
      return "call " + std::to_string(i + 1) + ": expected " + expected[i] + ", got " + actual[i];
    }
  }
  if (actual.size() > n) return "call " + std::to_string(n + 1) + ": unexpected " + actual[n];
  if (expected.size() > n) return "call " + std::to_string(n + 1) + ": missing " + expected[n];
  return std::nullopt;
}

std::string LogArgument(double value) {
  if (value == 0) return "0";
  char buffer[400];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

std::string LogArgument(const std::u16string& text) {
  std::string out = "\"";
  for (char c : ToUtf8(text)) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace hostsim::model
