// Fixtures of the interface-layer tests: a host session over a table of files, its
// application object, and the call log as a list of texts.
#pragma once

#include <gtest/gtest.h>
#include <host/host.h>

#include <memory>
#include <string>
#include <vector>

#include "hostsim/com/objects.h"
#include "hostsim/com/session.h"
#include "hostsim/model/file_source.h"

namespace hostsim::com {

class HostFixture : public ::testing::Test {
 protected:
  HostFixture()
      : files_(std::make_shared<model::MemoryFiles>()),
        session_(std::make_shared<HostSession>(model::HostSettings{}, files_)),
        app_(NewApplication(session_), false) {}

  std::vector<std::string> Calls(const std::string& prefix = "") const {
    return session_->App().Log().Matching(prefix);
  }
  void ExpectCalls(const std::vector<std::string>& expected, const std::string& prefix = "") const {
    const auto difference = model::CompareCalls(Calls(prefix), expected);
    EXPECT_FALSE(difference) << *difference;
  }

  std::shared_ptr<model::MemoryFiles> files_;
  SessionPtr session_;
  HostApplicationPtr app_;
};

// The HRESULT of a host call through its raising wrapper; S_OK when nothing was raised.
template <class F>
HRESULT RaisedCode(F&& call) {
  try {
    call();
  } catch (const _com_error& e) {
    return e.Error();
  }
  return S_OK;
}

}  // namespace hostsim::com
