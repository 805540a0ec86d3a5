// The plug-in object as AttachPlugin makes it: reference counting, QueryInterface and the
// dispatch operations it does not offer.
#include <host/plugin_library.h>
#include <hostsim_testing/plugin_object_test.h>

#include <gtest/gtest.h>

namespace {

class PluginObject : public hostsim_testing::PluginObjectTest {
 protected:
  PluginObject() : PluginObjectTest(VELLUMORIN_PLUGIN_PATH) {}
};

TEST_F(PluginObject, StartsWithOneReference) {
  EXPECT_EQ(Count(), 1u);
  // AddRef and Release return the new count, so 1 rises to 2 and falls back to 1.
  EXPECT_EQ(object_->AddRef(), 2u);
  EXPECT_EQ(object_->Release(), 1u);
}

TEST_F(PluginObject, AnswersItsThreeIdentitiesRaisingTheCountByOne) {
  for (const IID& iid : {IID_IUnknown, IID_IDispatch, __uuidof(IVGAppPlugin)}) {
    void* asked = nullptr;
    EXPECT_EQ(object_->QueryInterface(iid, &asked), S_OK);
    EXPECT_EQ(asked, static_cast<void*>(object_));
    // Each successful QueryInterface adds one reference, and the Release below gives it back
    // before the next identity is tried.
    EXPECT_EQ(Count(), 2u);
    EXPECT_EQ(object_->Release(), 1u);
  }
}

TEST_F(PluginObject, RefusesOtherIdentitiesLeavingCountAndOutAlone) {
  const IID others[] = {__uuidof(HostApplication), IID_IErrorInfo, __uuidof(HostCommandBar),
                        IID_NULL};
  for (const IID& iid : others) {
    // A recognisable non-null value shows that a refused QueryInterface leaves the out pointer
    // unwritten and lowers its raised count again.
    void* untouched = reinterpret_cast<void*>(0x1234);
    EXPECT_EQ(object_->QueryInterface(iid, &untouched), E_NOINTERFACE);
    EXPECT_EQ(untouched, reinterpret_cast<void*>(0x1234));
    EXPECT_EQ(Count(), 1u);
  }
}

TEST_F(PluginObject, OffersNoTypeInformation) {
  // Preset values catch any write to the out parameters; each of the three methods returns
  // E_NOTIMPL and leaves them as they were.
  UINT count = 99;
  EXPECT_EQ(object_->GetTypeInfoCount(&count), E_NOTIMPL);
  EXPECT_EQ(count, 99u);
  ITypeInfo* info = reinterpret_cast<ITypeInfo*>(0x10);
  EXPECT_EQ(object_->GetTypeInfo(0, 0, &info), E_NOTIMPL);
  EXPECT_EQ(info, reinterpret_cast<ITypeInfo*>(0x10));
  OLECHAR name[] = u"Anything";
  LPOLESTR names[] = {name};
  DISPID id = 42;
  EXPECT_EQ(object_->GetIDsOfNames(IID_NULL, names, 1, 0, &id), E_NOTIMPL);
  EXPECT_EQ(id, 42);
}

TEST_F(PluginObject, TheLastReleaseDeletesIt) {
  // The count goes from 1 to 0, and Release deletes the object at that point.
  EXPECT_EQ(object_->Release(), 0u);  // a sanitizer build sees any later use
  object_ = nullptr;
}

}  // namespace
