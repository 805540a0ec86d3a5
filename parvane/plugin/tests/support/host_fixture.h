// A fresh machine and a simulated host for parvane's tests, with the message boxes the
// desktop recorded and the host calls a step caused.
#pragma once

#include <desktop/responder.h>
#include <hostsim/com/session.h>
#include <hostsim/model/call_log.h>
#include <hostsim_testing/calls.h>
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
    return hostsim_testing::CallsOf(session_->App(), step);
  }
  bool Failed(const std::string& text) const;

  machine::ScopedPrefix prefix_;
  std::shared_ptr<hostsim::com::HostSession> session_;
};
