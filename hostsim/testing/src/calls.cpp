/*
 * Builds host settings for a given version and turns a call log into texts to compare.
 * CallDifference defers the comparison to model::CompareCalls. When that reports a difference, it
 * appends every actual call, so a failing EXPECT_CALLS shows the whole sequence.
 */
#include "hostsim_testing/calls.h"

#include <hostsim/model/call_log.h>

namespace hostsim_testing {

hostsim::model::HostSettings SettingsOfVersion(int majorVersion) {
  hostsim::model::HostSettings settings;
  settings.majorVersion = majorVersion;
  const std::string text = std::to_string(majorVersion) + ".0";
  // Widening byte by byte is enough here because the text holds only digits, '-' and '.': 12 gives
  // u"12.0".
  settings.versionText = std::u16string(text.begin(), text.end());
  return settings;
}

std::vector<std::string> CallTexts(const hostsim::model::CallLog& log) {
  std::vector<std::string> texts;
  for (const auto& call : log.Calls()) texts.push_back(call.text);
  return texts;
}

std::string CallDifference(const std::vector<std::string>& actual,
                           const std::vector<std::string>& expected) {
  const auto difference = hostsim::model::CompareCalls(actual, expected);
  if (!difference) return "";
  std::string all = *difference + "\nactual calls:";
  for (const auto& call : actual) all += "\n  " + call;
  return all;
}

}  // namespace hostsim_testing
