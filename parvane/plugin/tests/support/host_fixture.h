// A fresh machine and a simulated host for parvane's tests, with the message boxes the
// desktop recorded and the host calls a step caused.
#pragma once

#include <desktop/responder.h>
#include <hostsim/com/session.h>
#include <hostsim/model/call_log.h>
#include <machine/scoped_prefix.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class HostFixture : public testing::Test {
 protected:
  void TearDown() override { desktop::ClearMessageBoxes(); }

  // A host of this major version with version text "<major>.0".
  void StartHost(int majorVersion);
  // Copies parvane's workspace files (vellumor_a2.xslt, qr_x7.cdws, qr_x8.cdws) to c:\pandrel.
  void InstallWorkspaceFiles();
  void WriteHostFile(const std::u16string& windowsPath, const std::string& bytes);

  // The calls that `step` caused.
  template <class Step>
  std::vector<std::string> CallsOf(Step step) {
    session->App().Log().Clear();
    step();
    std::vector<std::string> calls;
    for (const auto& call : session->App().Log().Calls()) calls.push_back(call.text);
    return calls;
  }
  bool Failed(const std::string& text) const;

  machine::ScopedPrefix prefix;
  std::shared_ptr<hostsim::com::HostSession> session;
};

// The first difference between two call sequences with the actual calls, or "".
std::string CallDifference(const std::vector<std::string>& actual,
                           const std::vector<std::string>& expected);
#define EXPECT_CALLS(actual, ...)                                                 \
  do {                                                                            \
    const std::vector<std::string> expected_calls_ = __VA_ARGS__;                 \
    EXPECT_EQ(CallDifference(actual, expected_calls_), "") << "sequence differs"; \
  } while (0)
