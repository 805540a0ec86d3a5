#include "hostsim/model/call_log.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>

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

namespace {

// The text of a number recently written. Coordinates repeat (a grid of squares, a column of
// guides), so each thread keeps the texts of the last numbers it wrote, two for each hash of
// their bits (the top bits of the bits times the golden ratio), the latest first.
struct RecentNumber {
  std::uint64_t bits = 0;
  std::uint8_t length = 0;  // 0: empty
  char text[23];
};

constexpr int kRecentSetBits = 9;

}  // namespace

std::string LogArgument(double value) {
  if (value == 0) return "0";
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  thread_local std::array<RecentNumber, 2 << kRecentSetBits> recent;
  RecentNumber* set = &recent[(bits * 0x9E3779B97F4A7C15u >> (64 - kRecentSetBits)) * 2];
  if (set[1].length && set[1].bits == bits) std::swap(set[0], set[1]);
  if (set[0].length && set[0].bits == bits) return std::string(set[0].text, set[0].length);
  char buffer[400];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  const auto length = static_cast<std::size_t>(result.ptr - buffer);
  if (length <= sizeof set[0].text) {
    set[1] = set[0];
    set[0].bits = bits;
    set[0].length = static_cast<std::uint8_t>(length);
    std::memcpy(set[0].text, buffer, length);
  }
  return std::string(buffer, length);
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
