// For the plug-ins' tests: a host of a given version, the host calls a step caused, and their
// comparison with the calls a test expects.
#pragma once

#include <gtest/gtest.h>
#include <hostsim/model/application.h>

#include <string>
#include <vector>

namespace hostsim_testing {

// A host of this major version, with the version text "<major>.0".
hostsim::model::HostSettings SettingsOfVersion(int majorVersion);

// The texts of the calls logged so far.
std::vector<std::string> CallTexts(const hostsim::model::CallLog& log);

// The calls that `step` caused; the log is cleared first.
template <class Step>
std::vector<std::string> CallsOf(hostsim::model::Application& app, Step step) {
  app.Log().Clear();
  step();
  return CallTexts(app.Log());
}

// Empty when the calls agree, else the first difference and every actual call.
std::string CallDifference(const std::vector<std::string>& actual,
                           const std::vector<std::string>& expected);

}  // namespace hostsim_testing

#define EXPECT_CALLS(actual, ...)                                             \
  do {                                                                        \
    const std::vector<std::string> expected_calls_ = __VA_ARGS__;             \
    EXPECT_EQ(::hostsim_testing::CallDifference(actual, expected_calls_), "") \
        << "sequence differs";                                                \
  } while (0)
