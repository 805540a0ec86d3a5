// A CVGAppPlugin made in the test program itself, attached to a simulated host, for the
// operations the host cannot reach through the contract (the bracket, the settings store)
// and for the command dispatch.
#pragma once

#include <hostsim/com/objects.h>

#include "host_fixture.h"
#include "parvane/plugin/vg_app_plugin.h"

class PluginFixture : public HostFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A host of this version with the plug-in attached (no session begun).
  void Attach(int majorVersion);
  HostApplicationPtr app_;
  CVGAppPlugin* plugin_ = nullptr;
};
