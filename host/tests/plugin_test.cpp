/*
 * Contract tests against the real test plug-in: the fixture loads it from the build-supplied path,
 * makes its object through AttachPlugin and checks at teardown that no reference is left over. The
 * tests cover QueryInterface, the reverse argument order of events, and PluginLibrary's load
 * errors.
 */
#include <host/host.h>
#include <host/plugin_library.h>

#include <gtest/gtest.h>

namespace {

// Loads the test plug-in and makes its object.
class TestPluginFixture : public testing::Test {
 protected:
  host::PluginLibrary library_{HOST_TEST_PLUGIN_PATH};
  IVGAppPlugin* plugin_ = nullptr;

  void SetUp() override {
    ASSERT_NE(library_.AttachPlugin(), nullptr);
    ASSERT_EQ(library_.AttachPlugin()(&plugin_), kAttachPluginResult);
    ASSERT_NE(plugin_, nullptr);
  }
  void TearDown() override {
    if (plugin_) {
      // A count of 0 here shows that every AddRef made during the test was matched, so the object
      // is destroyed now.
      EXPECT_EQ(plugin_->Release(), 0u);
    }
  }

  // CommandStateEvent with its arguments in the order given, first argument first.
  VARIANT_BOOL AskEnabled(const char16_t* commandId, bool reversed) {
    VARIANT_BOOL enabled = VARIANT_FALSE;
    _variant_t id(commandId);
    VARIANT flag;
    VariantInit(&flag);
    flag.vt = VT_BYREF | VT_BOOL;
    flag.pboolVal = &enabled;
    _variant_t unused(0);
    // With reversed set, the id sits in args[2] as the host sends it; the swap below moves it to
    // args[0], which is call order, where the plug-in will not find it.
    VARIANT args[3] = {unused, flag, id};  // reverse order: the last element is the first argument
    if (!reversed) std::swap(args[0], args[2]);
    DISPPARAMS params = {args, nullptr, 3, 0};
    EXPECT_EQ(plugin_->Invoke(CommandStateEvent, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr,
                              nullptr, nullptr),
              S_OK);
    return enabled;
  }
};

TEST_F(TestPluginFixture, AnswersItsThreeIdentitiesOnly) {
  for (const IID& iid : {IID_IUnknown, IID_IDispatch, __uuidof(IVGAppPlugin)}) {
    void* asked = nullptr;
    EXPECT_EQ(plugin_->QueryInterface(iid, &asked), S_OK);
    EXPECT_EQ(asked, static_cast<void*>(plugin_));
    // QueryInterface added one reference, so this Release brings the count back to the fixture's
    // one.
    EXPECT_EQ(plugin_->Release(), 1u);
  }
  // The sentinel shows that a refusal leaves the out-parameter unwritten.
  void* untouched = reinterpret_cast<void*>(0x1234);
  EXPECT_EQ(plugin_->QueryInterface(__uuidof(HostApplication), &untouched), E_NOINTERFACE);
  EXPECT_EQ(plugin_->QueryInterface(IID_IErrorInfo, &untouched), E_NOINTERFACE);
  EXPECT_EQ(untouched, reinterpret_cast<void*>(0x1234));
  EXPECT_EQ(plugin_->AddRef(), 2u);  // the count was not changed by the refusals
  plugin_->Release();
}

TEST_F(TestPluginFixture, ReceivesEventArgumentsInReverseOrder) {
  // The flag starts at VARIANT_FALSE on each call, so only the reversed call with the plug-in's
  // own id turns it true.
  EXPECT_EQ(AskEnabled(u"hosttest.command", true), VARIANT_TRUE);
  EXPECT_EQ(AskEnabled(u"hosttest.command", false),
            VARIANT_FALSE);  // arguments in call order: ignored
  EXPECT_EQ(AskEnabled(u"other.command", true), VARIANT_FALSE);
}

TEST(PluginLibrary, ReportsAMissingFileOrExport) {
  try {
    host::PluginLibrary missing("/nonexistent/plugin.cpg");
    FAIL() << "no error raised";
  } catch (const host::PluginLoadError& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent/plugin.cpg"), std::string::npos);
  }
  try {
    // Only the missing-export branch puts AttachPlugin in its message, so this library must load
    // and then fail the lookup.
    host::PluginLibrary notAPlugin(WIN_COM_PATH);
    FAIL() << "no error raised";
  } catch (const host::PluginLoadError& e) {
    EXPECT_NE(std::string(e.what()).find("AttachPlugin"), std::string::npos);
  }
  EXPECT_THROW(host::PluginLibrary(""), host::PluginLoadError);
}

}  // namespace
