// A simulated host in a fresh machine prefix, with the plug-in's data files at hand, the
// plug-in loaded on request and the host's application object for driving the plug-in's
// pieces directly.
#pragma once

#include <gtest/gtest.h>
#include <host/host.h>
#include <hostsim/com/plugin_host.h>
#include <hostsim/com/session.h>
#include <hostsim_testing/calls.h>
#include <machine/scoped_prefix.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class HostFixture : public ::testing::Test {
 protected:
  void TearDown() override;

  // A host of that major version ("17.0" style version text).
  void StartHost(int majorVersion = 18);
  // Loads ostrabel.cpg: AttachPlugin, AttachApplication, BeginSession.
  void LoadPlugin();
  // Copies data files (file names of the project's data folder) into c:\pandrel\.
  void InstallData(std::initializer_list<const char*> names);
  // Every picture and the workspace package.
  void InstallAllData();

  hostsim::model::Application& Model() { return session_->App(); }
  // A new document, which becomes the active one.
  hostsim::model::Document& NewDocument();
  // The drawing layer of a 1-based page.
  static hostsim::model::LayerId DrawingLayer(const hostsim::model::Document& doc,
                                              std::size_t page = 1);

  // The host calls logged so far whose text starts with `prefix`.
  std::vector<std::string> Calls(const std::string& prefix = "") const;
  void ClearCalls();

  // CommandEvent for `id` through the host's event delivery.
  void SendCommand(const std::u16string& id);

  machine::ScopedPrefix prefix_;
  hostsim::com::SessionPtr session_;
  HostApplicationPtr app_;
  std::unique_ptr<hostsim::com::LoadedPlugin> plugin_;
};
