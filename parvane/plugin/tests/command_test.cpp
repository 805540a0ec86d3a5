// The command events as the plug-in object dispatches them, and what it asks of the tool
// window: the toggle on its command, the hook removal on DetachApplication.
#include "plugin_fixture.h"
#include "tool_window_recorder.h"

namespace {

class Command : public PluginFixture {
 protected:
  // The recorded tool-window calls are cleared before Attach, so each test counts toggles and hook
  // removals from zero.
  void SetUp() override {
    PluginFixture::SetUp();
    RecordedToolWindowCalls() = {};
    Attach(18);
  }
  // Sends an event with these arguments, first argument first.
  HRESULT Send(DISPID event, std::vector<_variant_t> arguments) {
    // Invoke reads rgvarg last argument first, so the list is reversed; the copies are bitwise,
    // leaving their strings owned by `arguments`, which lives until Invoke returns.
    std::vector<VARIANT> reversed(arguments.rbegin(), arguments.rend());
    // An empty list passes a null rgvarg with a count of 0.
    DISPPARAMS params{reversed.empty() ? nullptr : reversed.data(), nullptr,
                      static_cast<UINT>(reversed.size()), 0};
    return plugin->Invoke(event, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr);
  }
  int Toggles() const { return RecordedToolWindowCalls().toggles; }
};

// Only a single text argument equal to the plug-in's own id, letter case included, toggles the
// window; every other shape of call still returns S_OK.
TEST_F(Command, OnlyItsOwnIdWithOneArgumentTogglesTheWindow) {
  struct {
    const char* name;
    std::vector<_variant_t> arguments;
    int toggles;
  } cases[] = {
      {"own id", {_variant_t(u"parvane矢量版")}, 1},
      {"two arguments", {_variant_t(u"parvane矢量版"), _variant_t(u"x")}, 0},
      {"no argument", {}, 0},
      {"other case", {_variant_t(u"PARVANE矢量版")}, 0},
      {"prefix", {_variant_t(u"parvane")}, 0},
      {"another id", {_variant_t(u"kqm_tocurse")}, 0},
      {"not a text", {_variant_t(static_cast<LONG>(7))}, 0},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset per case so each expectation counts only that case's toggles.
    RecordedToolWindowCalls().toggles = 0;
    EXPECT_EQ(Send(CommandEvent, c.arguments), S_OK);
    EXPECT_EQ(Toggles(), c.toggles);
  }
  // Each command toggles again: open, hide, show.
  Send(CommandEvent, {_variant_t(u"parvane矢量版")});
  Send(CommandEvent, {_variant_t(u"parvane矢量版")});
  EXPECT_EQ(Toggles(), 2);
}

TEST_F(Command, OtherEventsAreIgnored) {
  // The other events, even with the own id as argument, do not toggle; the command event with null
  // DISPPARAMS also returns S_OK without a toggle.
  for (DISPID event :
       {DISPID(EnableCommandsEvent), DISPID(WorkspaceUpkeepEvent), DISPID(19), DISPID(22)}) {
    EXPECT_EQ(Send(event, {_variant_t(u"parvane矢量版")}), S_OK);
  }
  EXPECT_EQ(plugin->Invoke(CommandEvent, IID_NULL, 0, DISPATCH_METHOD, nullptr, nullptr, nullptr,
                           nullptr),
            S_OK);
  EXPECT_EQ(Toggles(), 0);
}

// The flag starts at 7, which is neither VARIANT_TRUE nor VARIANT_FALSE, so any write shows; only
// the own id with three arguments and a VT_BYREF|VT_BOOL second argument gets VARIANT_TRUE.
TEST_F(Command, StateIsWrittenOnlyForItsIdThroughABooleanReference) {
  struct {
    const char* name;
    const char16_t* id;
    VARTYPE flagType;
    int argumentCount;
    VARIANT_BOOL expected;
  } cases[] = {
      {"own id", u"parvane矢量版", VT_BYREF | VT_BOOL, 3, VARIANT_TRUE},
      {"another id", u"kqm_totext", VT_BYREF | VT_BOOL, 3, 7},
      {"other case", u"Parvane矢量版", VT_BYREF | VT_BOOL, 3, 7},
      {"two arguments", u"parvane矢量版", VT_BYREF | VT_BOOL, 2, 7},
      {"flag not a reference", u"parvane矢量版", VT_BOOL, 3, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VARIANT_BOOL flag = 7;
    VARIANT reference;
    VariantInit(&reference);
    reference.vt = c.flagType;
    if (c.flagType & VT_BYREF) {
      reference.pboolVal = &flag;
    } else {
      // Without VT_BYREF the value sits inside the variant, so nothing can reach `flag` and it
      // must stay 7.
      reference.boolVal = VARIANT_FALSE;
    }
    _variant_t id(c.id);
    _variant_t unused(static_cast<LONG>(0));
    VARIANT arguments[3] = {unused, reference, id};  // the last element is the first argument
    // With two arguments the pointer starts at arguments + 1, dropping `unused`, the third
    // argument, while id stays first.
    DISPPARAMS params{arguments + (3 - c.argumentCount), nullptr,
                      static_cast<UINT>(c.argumentCount), 0};
    EXPECT_EQ(plugin->Invoke(CommandStateEvent, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr,
                             nullptr, nullptr),
              S_OK);
    EXPECT_EQ(flag, c.expected);
  }
  EXPECT_EQ(Toggles(), 0);
}

TEST_F(Command, HostErrorWhileOpeningTheWindowIsShownNotRaised) {
  // The recorder fails the toggle with E_FAIL; the plug-in shows it in one "Error" box and still
  // answers S_OK.
  RecordedToolWindowCalls().failWith = _com_error(E_FAIL);
  EXPECT_EQ(Send(CommandEvent, {_variant_t(u"parvane矢量版")}), S_OK);
  ASSERT_EQ(desktop::MessageBoxes().size(), 1u);
  EXPECT_EQ(desktop::MessageBoxes()[0].caption, u"Error");
}

TEST_F(Command, DetachRemovesTheHookOnceWhileAnApplicationIsHeld) {
  // The first Detach removes the hook once and drops m_pApp; the second finds no application and
  // does not remove the hook again.
  EXPECT_EQ(plugin->DetachApplication(), S_OK);
  EXPECT_EQ(RecordedToolWindowCalls().hookRemovals, 1);
  EXPECT_EQ(plugin->m_pApp, nullptr);
  EXPECT_EQ(plugin->DetachApplication(), S_OK);
  EXPECT_EQ(RecordedToolWindowCalls().hookRemovals, 1);
}

}  // namespace
