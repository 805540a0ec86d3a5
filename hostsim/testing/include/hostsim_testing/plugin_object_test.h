// For the plug-ins' tests: the plug-in object as the plug-in's AttachPlugin makes it, released
// once more at the end of the test, which must leave no reference behind.
#pragma once

#include <gtest/gtest.h>
#include <host/plugin_library.h>

namespace hostsim_testing {

class PluginObjectTest : public ::testing::Test {
 protected:
  explicit PluginObjectTest(const char* pluginPath) : library(pluginPath) {}

  void SetUp() override {
    ASSERT_EQ(library.AttachPlugin()(&object), kAttachPluginResult);
    ASSERT_NE(object, nullptr);
  }
  void TearDown() override {
    if (object) {
      EXPECT_EQ(object->Release(), 0u);
    }
  }
  // The count, read by raising and lowering it.
  ULONG Count() {
    object->AddRef();
    return object->Release();
  }

  host::PluginLibrary library;
  IVGAppPlugin* object = nullptr;
};

}  // namespace hostsim_testing
