/*
 * Turns scenario words into checked numbers and output paths, and throws a ScenarioError naming
 * the line when a word fails. Read parses the whole word with std::from_chars. Required turns a
 * failed parse into that error. Coordinate and WholeNumber then add their range checks, and
 * OutputPath checks a name by its lexical form alone.
 */
#include "scenario_numbers.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <optional>

#include "hostsim/runner/scenario.h"

namespace hostsim::runner {
namespace {

// The word counts only if from_chars takes every character: "12px" stops at 'p' and is rejected.
// An empty word, a leading '+' or a leading space is also rejected.
std::optional<double> Read(const std::string& text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

double Required(const std::string& text, int line) {
  const auto value = Read(text);
  if (!value) throw ScenarioError(line, "\"" + text + "\" is not a number");
  return *value;
}

}  // namespace

bool IsNumber(const std::string& text) {
  return Read(text).has_value();
}

double Coordinate(const std::string& text, int line) {
  const double value = Required(text, line);
  // from_chars accepts "inf" and "nan", so the finiteness test is what keeps them out.
  if (!std::isfinite(value) || std::fabs(value) > kMaxCoordinate)
    throw ScenarioError(line, text +
                                  " is out of range (a coordinate, length or size from -1000000 "
                                  "to 1000000)");
  return value;
}

int WholeNumber(const std::string& text, int line) {
  const double value = Required(text, line);
  // Integral text in any form is accepted: "1e3" gives 1000. "2.5" fails the trunc test and "3e9"
  // is above INT_MAX.
  if (!std::isfinite(value) || value != std::trunc(value) || value < INT_MIN || value > INT_MAX)
    throw ScenarioError(line, text + " is not a whole number from -2147483648 to 2147483647");
  return static_cast<int>(value);
}

std::filesystem::path OutputPath(const std::filesystem::path& folder, const std::string& name,
                                 int line) {
  // Normalising first means "a/../b" becomes "b" and is accepted. "../x" still starts with "..",
  // and "a/.." becomes "."; both are rejected.
  const std::filesystem::path relative = std::filesystem::path(name).lexically_normal();
  // An absolute path fails is_relative. A drive-relative name such as "C:x" is relative but has a
  // root name, so it is rejected too.
  const bool inside = !name.empty() && relative.is_relative() && !relative.has_root_name() &&
                      !relative.empty() && *relative.begin() != ".." && relative != ".";
  if (!inside)
    throw ScenarioError(line, "the output \"" + name + "\" is not a file inside the output folder");
  return folder / relative;
}

}  // namespace hostsim::runner
