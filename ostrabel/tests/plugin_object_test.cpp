// The plug-in object on its own: the export, identities, reference count, type information
// and the answers to the host's command-state question.
#include <gtest/gtest.h>
#include <suite_testing/case_name.h>
#include <host/host.h>
#include <host/plugin_library.h>
#include <hostsim_testing/plugin_object_test.h>

#include <string>
#include <vector>

namespace {

// The shared base loads the library at OSTRABEL_PLUGIN_PATH and provides object_, library_ and
// Count(), which reads the object's reference count.
class PluginObjectTest : public hostsim_testing::PluginObjectTest {
 protected:
  PluginObjectTest() : hostsim_testing::PluginObjectTest(OSTRABEL_PLUGIN_PATH) {}

  // CommandStateEvent with the id and a flag reference (and a third argument when `full`).
  VARIANT_BOOL AskState(const std::u16string& id, VARIANT_BOOL initial, bool full = true) {
    VARIANT_BOOL flag = initial;
    // DISPPARAMS holds its arguments in reverse order. The id is therefore the last element and
    // the flag the one before it, and with `full` an I4 zero sits at index 0.
    std::vector<VARIANT> arguments(full ? 3 : 2);
    for (auto& argument : arguments) VariantInit(&argument);
    _bstr_t text(id.c_str());
    VARIANT& first = arguments[arguments.size() - 1];
    first.vt = VT_BSTR;
    // `text` owns the BSTR and lives until after Invoke returns, so the variant only borrows its
    // pointer.
    first.bstrVal = text;
    VARIANT& second = arguments[arguments.size() - 2];
    second.vt = VT_BYREF | VT_BOOL;
    // The flag is passed by reference so the plug-in can write its answer into the local. If it
    // does not answer, the caller gets `initial` back unchanged.
    second.pboolVal = &flag;
    if (full) {
      arguments[0].vt = VT_I4;
      arguments[0].lVal = 0;
    }
    // There are no named arguments, and the count follows `full`: 3 or 2.
    DISPPARAMS params{arguments.data(), nullptr, static_cast<UINT>(arguments.size()), 0};
    EXPECT_EQ(object_->Invoke(CommandStateEvent, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr,
                              nullptr, nullptr),
              S_OK);
    return flag;
  }

  HRESULT SendEvent(DISPID event) {
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    // Sends an event with an empty argument list and returns the plug-in's HRESULT unchanged.
    return object_->Invoke(event, IID_NULL, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr);
  }
};

TEST_F(PluginObjectTest, StartsWithOneReference) {
  // The count is 1 right after loading. AddRef and Release return the new count, so the pair goes
  // to 2 and back to 1.
  EXPECT_EQ(Count(), 1u);
  EXPECT_EQ(object_->AddRef(), 2u);
  EXPECT_EQ(object_->Release(), 1u);
}

TEST_F(PluginObjectTest, GivesItselfForItsThreeIdentities) {
  for (const IID& iid : {IID_IUnknown, IID_IDispatch, __uuidof(IVGAppPlugin)}) {
    void* asked = nullptr;
    EXPECT_EQ(object_->QueryInterface(iid, &asked), S_OK);
    // Each of the three identities hands back the object's own pointer and adds one reference,
    // which is released again before the next query.
    EXPECT_EQ(asked, static_cast<void*>(object_));
    EXPECT_EQ(Count(), 2u);
    object_->Release();
  }
}

TEST_F(PluginObjectTest, RefusesOtherIdentitiesWithoutTouchingTheCount) {
  for (const IID& iid : {__uuidof(HostApplication), __uuidof(HostShape), IID_NULL}) {
    // `asked` starts out pointing at itself, so the test can see the plug-in overwrite it with
    // null when it refuses.
    void* asked = &asked;
    EXPECT_EQ(object_->QueryInterface(iid, &asked), E_NOINTERFACE);
    EXPECT_EQ(asked, nullptr);
    EXPECT_EQ(Count(), 1u);
  }
}

TEST_F(PluginObjectTest, HasNoTypeInformation) {
  // The out values start as arbitrary placeholders; only the E_NOTIMPL results are checked.
  UINT count = 7;
  ITypeInfo* info = nullptr;
  LPOLESTR name = const_cast<LPOLESTR>(u"x");
  DISPID id = 0;
  EXPECT_EQ(object_->GetTypeInfoCount(&count), E_NOTIMPL);
  EXPECT_EQ(object_->GetTypeInfo(0, 0, &info), E_NOTIMPL);
  EXPECT_EQ(object_->GetIDsOfNames(IID_NULL, &name, 1, 0, &id), E_NOTIMPL);
}

TEST_F(PluginObjectTest, AttachPluginWithoutSlotStillAnswers) {
  // A null slot still gets the plug-in's usual attach result instead of a failure.
  EXPECT_EQ(library_.AttachPlugin()(nullptr), kAttachPluginResult);
}

struct StateCase {
  const char16_t* id;
  VARIANT_BOOL expected;  // the flag starts as 7, which no answer writes
};

class CommandStateTest : public PluginObjectTest,
                         public ::testing::WithParamInterface<StateCase> {};

TEST_P(CommandStateTest, AnswersForItsOwnCommandsOnly) {
  EXPECT_EQ(AskState(GetParam().id, 7), GetParam().expected);
}

// Only the three registered ids get VARIANT_TRUE, and only on an exact match. An upper-case id, a
// trailing space, a prefix, an empty id and an unknown id all leave the 7. CaseNameFrom builds
// each test name from the id field.
INSTANTIATE_TEST_SUITE_P(Ids, CommandStateTest,
                         ::testing::Values(StateCase{u"kqm_delcurve", VARIANT_TRUE},
                                           StateCase{u"kqm_tocurse", VARIANT_TRUE},
                                           StateCase{u"kqm_totext", VARIANT_TRUE},
                                           StateCase{u"KQM_DELCURVE", 7},
                                           StateCase{u"kqm_delcurve ", 7}, StateCase{u"kqm_del", 7},
                                           StateCase{u"", 7}, StateCase{u"parvane", 7}),
                         suite_testing::CaseNameFrom(&StateCase::id));

TEST_F(PluginObjectTest, CommandStateWithTwoArgumentsIsNotAnswered) {
  // Without the third argument the plug-in writes nothing, even for one of its own ids.
  EXPECT_EQ(AskState(u"kqm_delcurve", 7, false), 7);
}

TEST_F(PluginObjectTest, CommandsReportEnabledBeforeAndAfterEnableCommands) {
  // The flag starts at VARIANT_FALSE, so TRUE shows the plug-in wrote it, and it does so both
  // before and after EnableCommandsEvent.
  EXPECT_EQ(AskState(u"kqm_totext", VARIANT_FALSE), VARIANT_TRUE);
  EXPECT_EQ(SendEvent(EnableCommandsEvent), S_OK);
  EXPECT_EQ(AskState(u"kqm_totext", VARIANT_FALSE), VARIANT_TRUE);
}

TEST_F(PluginObjectTest, EventsWithoutApplicationAreAnsweredWithSOk) {
  // With no host application attached, every event, including an unknown id 99 and events with no
  // arguments at all, is answered with S_OK.
  for (DISPID event : {DISPID(EnableCommandsEvent), DISPID(WorkspaceUpkeepEvent),
                       DISPID(CommandEvent), DISPID(CommandStateEvent), DISPID(99)})
    EXPECT_EQ(SendEvent(event), S_OK);
  // A command event that carries a real command id is also answered with S_OK without an
  // application.
  _variant_t id(u"kqm_tocurse");
  DISPPARAMS params{&id, nullptr, 1, 0};
  EXPECT_EQ(object_->Invoke(CommandEvent, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr,
                            nullptr),
            S_OK);
}

TEST_F(PluginObjectTest, ArgumentsOfTheWrongKindAreIgnored) {
  VARIANT_BOOL flag = 7;
  VARIANT arguments[3];
  for (auto& argument : arguments) VariantInit(&argument);
  arguments[2].vt = VT_I4;  // the id is no text
  arguments[2].lVal = 1;
  arguments[1].vt = VT_BYREF | VT_BOOL;
  arguments[1].pboolVal = &flag;
  DISPPARAMS params{arguments, nullptr, 3, 0};
  EXPECT_EQ(object_->Invoke(CommandStateEvent, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr,
                            nullptr, nullptr),
            S_OK);
  // An id that is not a BSTR gets no answer, so the flag keeps its 7.
  EXPECT_EQ(flag, 7);

  _bstr_t id(u"kqm_totext");
  arguments[2].vt = VT_BSTR;
  arguments[2].bstrVal = id;
  arguments[1].vt = VT_BOOL;  // a flag by value cannot be answered
  arguments[1].boolVal = 7;
  EXPECT_EQ(object_->Invoke(CommandStateEvent, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr,
                            nullptr, nullptr),
            S_OK);
  // The flag was passed by value, so the plug-in has no reference to write through and boolVal
  // stays 7.
  EXPECT_EQ(arguments[1].boolVal, 7);
  // A null DISPPARAMS pointer is accepted as well and answered with S_OK.
  EXPECT_EQ(object_->Invoke(CommandStateEvent, IID_NULL, 0, DISPATCH_METHOD, nullptr, nullptr,
                            nullptr, nullptr),
            S_OK);
}

}  // namespace
