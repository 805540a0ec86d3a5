// The plug-in object as parvane.cpg's AttachPlugin makes it: counting and QueryInterface.
#include <host/plugin_library.h>
#include <hostsim_testing/plugin_object_test.h>

#include <gtest/gtest.h>

namespace {

class PluginObject : public hostsim_testing::PluginObjectTest {
 protected:
  // The plug-in library is loaded from PARVANE_PLUGIN_PATH; each test starts with object_ at a
  // count of one.
  PluginObject() : PluginObjectTest(PARVANE_PLUGIN_PATH) {}
};

TEST_F(PluginObject, CountsFromOneAndAnswersItsThreeIdentities) {
  EXPECT_EQ(Count(), 1u);
  // Each successful QueryInterface hands back the object's own pointer and adds a reference, which
  // the Release right after takes back, so Release returns 1 every time.
  for (const IID& iid : {IID_IUnknown, IID_IDispatch, __uuidof(IVGAppPlugin)}) {
    void* asked = nullptr;
    EXPECT_EQ(object_->QueryInterface(iid, &asked), S_OK);
    EXPECT_EQ(asked, static_cast<void*>(object_));
    EXPECT_EQ(object_->Release(), 1u);
  }
}

TEST_F(PluginObject, RefusesOtherIdentitiesLeavingCountAndOutAlone) {
  for (const IID& iid : {__uuidof(HostApplication), IID_IErrorInfo, IID_NULL}) {
    // A marker value: a refusal must neither null the out pointer nor change the count.
    void* untouched = reinterpret_cast<void*>(0x1234);
    EXPECT_EQ(object_->QueryInterface(iid, &untouched), E_NOINTERFACE);
    EXPECT_EQ(untouched, reinterpret_cast<void*>(0x1234));
    EXPECT_EQ(Count(), 1u);
  }
}

TEST_F(PluginObject, OffersNoTypeInformation) {
  // Only the return codes are checked; the preset 5 and 0 just give the calls valid out addresses.
  UINT count = 5;
  EXPECT_EQ(object_->GetTypeInfoCount(&count), E_NOTIMPL);
  ITypeInfo* info = nullptr;
  EXPECT_EQ(object_->GetTypeInfo(0, 0, &info), E_NOTIMPL);
  DISPID id = 0;
  EXPECT_EQ(object_->GetIDsOfNames(IID_NULL, nullptr, 0, 0, &id), E_NOTIMPL);
}

}  // namespace
