#include "plugin_fixture.h"

#include "parvane/plugin/bar_code_app.h"

void PluginFixture::SetUp() {
  StartBarCodeApp();  // the title that captions the framework's boxes
}

void PluginFixture::TearDown() {
  if (plugin) {
    plugin->DetachApplication();
    plugin->Release();
  }
  app = nullptr;
  HostFixture::TearDown();
}

void PluginFixture::Attach(int majorVersion) {
  StartHost(majorVersion);
  app = HostApplicationPtr(hostsim::com::NewApplication(session), false);
  plugin = new CVGAppPlugin;
  ASSERT_EQ(plugin->AttachApplication(app), S_OK);
}
