#include "plugin_fixture.h"

#include "parvane/plugin/bar_code_app.h"

void PluginFixture::SetUp() {
  StartBarCodeApp();  // the title that captions the framework's boxes
}

void PluginFixture::TearDown() {
  if (plugin_) {
    plugin_->DetachApplication();
    plugin_->Release();
  }
  app_ = nullptr;
  HostFixture::TearDown();
}

void PluginFixture::Attach(int majorVersion) {
  StartHost(majorVersion);
  app_ = HostApplicationPtr(hostsim::com::NewApplication(session_), false);
  plugin_ = new CVGAppPlugin;
  ASSERT_EQ(plugin_->AttachApplication(app_), S_OK);
}
