// For the plug-ins' tests: the plug-in object as the plug-in's AttachPlugin makes it, released
// once more at the end of the test, which must leave no reference behind.
#pragma once

#include <gtest/gtest.h>
#include <host/plugin_library.h>

namespace hostsim_testing {

class PluginObjectTest : public ::testing::Test {
 protected:
  explicit PluginObjectTest(const char* pluginPath) : library_(pluginPath) {}

  void SetUp() override {
    ASSERT_EQ(library_.AttachPlugin()(&object_), kAttachPluginResult);
    ASSERT_NE(object_, nullptr);
  }
  void TearDown() override {
    if (object_) {
      EXPECT_EQ(object_->Release(), 0u);
    }
  }
  // The count, read by raising and lowering it.
  ULONG Count() {
    object_->AddRef();
    return object_->Release();
  }

  host::PluginLibrary library_;
  IVGAppPlugin* object_ = nullptr;
};

}  // namespace hostsim_testing
