// A simulated host with vellumorin loaded, on a fresh machine: the settings file, the
// partner plug-in, the workspace files and the bar are set up per test, then one
// WorkspaceUpkeepEvent is sent and the host calls it caused are read from the call log.
#pragma once

#include <hostsim/com/plugin_host.h>
#include <hostsim/com/session.h>
#include <hostsim_testing/calls.h>
#include <machine/scoped_prefix.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

enum class PartnerFolder { None, Plugins, Plugins64, Both };

class UpkeepFixture : public testing::Test {
 protected:
  void TearDown() override;

  // Starts the host with this major version and loads the plug-in.
  void StartHost(int majorVersion);

  // c:\pandrel\tessvar.ini with exactly this text (none: no file).
  void WriteSettings(const std::optional<std::string>& text);
  // The value of "MAIN" key `key`, or none when the key or the file is missing.
  std::optional<std::string> ReadKey(const std::string& key) const;
  bool SettingsFileExists() const;

  void InstallPartner(PartnerFolder folder);
  // Copies the shipped rbw7.xslt, rbw7.cdws and rbw8.cdws to c:\pandrel.
  void InstallWorkspaceFiles();
  // Adds the workspace bar to the running host, shown or hidden.
  void AddWorkspaceBar(bool visible);
  // Whether the workspace bar exists, and whether it is shown.
  std::optional<bool> WorkspaceBarVisible() const;

  // Sends one WorkspaceUpkeepEvent; the host calls it caused, the event's own entry first.
  std::vector<std::string> SendUpkeep();
  // The calls that `send` caused, after clearing the log.
  template <class Send>
  std::vector<std::string> CallsOf(Send send) {
    return hostsim_testing::CallsOf(session_->App(), send);
  }

  std::filesystem::path HostFile(const std::u16string& windowsPath) const;

  machine::ScopedPrefix prefix_;
  std::shared_ptr<hostsim::com::HostSession> session_;
  std::unique_ptr<hostsim::com::LoadedPlugin> plugin_;
};
