// The command events as the plug-in object dispatches them to the tool window: the toggle on
// its own command only, the enabled flag for its own id only, the hook removal and the release
// of the application on DetachApplication.
#include <commctrl.h>
#include <desktop/input.h>
#include <desktop/responder.h>
#include <hostsim/com/events.h>

#include "parvane/plugin/tool_window.h"
#include "tool_window_fixture.h"

namespace {

constexpr char16_t kCommand[] = u"parvane矢量版";

class Command : public ToolWindowFixture {
 protected:
  void SetUp() override {
    ToolWindowFixture::SetUp();
    StartWith(kChineseHost);
  }
  // Sends an event with these arguments, first argument first.
  HRESULT Send(DISPID event, std::vector<_variant_t> arguments) {
    std::vector<VARIANT> reversed(arguments.rbegin(), arguments.rend());
    DISPPARAMS params{reversed.empty() ? nullptr : reversed.data(), nullptr,
                      static_cast<UINT>(reversed.size()), 0};
    const HRESULT result =
        plugin_->Invoke(event, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr);
    desktop::PumpMessages();
    return result;
  }
  static bool WindowShown() { return g_pMainForm != nullptr && g_pMainForm->IsWindowVisible(); }
  // The references to the host application, the fixture's own included.
  LONG ApplicationReferences() {
    app_->AddRef();
    return static_cast<LONG>(app_->Release());
  }
};

TEST_F(Command, OnlyItsOwnIdWithOneArgumentTogglesTheWindow) {
  struct {
    const char* name;
    std::vector<_variant_t> arguments;
  } ignored[] = {
      {"two arguments", {_variant_t(kCommand), _variant_t(u"x")}},
      {"no argument", {}},
      {"other case", {_variant_t(u"PARVANE矢量版")}},
      {"prefix", {_variant_t(u"parvane")}},
      {"longer", {_variant_t(u"parvane矢量版 ")}},
      {"another id", {_variant_t(u"kqm_tocurse")}},
      {"not a text", {_variant_t(static_cast<LONG>(7))}},
  };
  for (auto& c : ignored) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Send(CommandEvent, c.arguments), S_OK);
    EXPECT_EQ(g_pMainForm, nullptr);
  }
  // Its own id opens the window, then hides and shows it; the others leave it as it is.
  EXPECT_EQ(Send(CommandEvent, {_variant_t(kCommand)}), S_OK);
  ASSERT_NE(g_pMainForm, nullptr);
  const myform* window = g_pMainForm;
  EXPECT_TRUE(WindowShown());
  for (auto& c : ignored) Send(CommandEvent, c.arguments);
  EXPECT_TRUE(WindowShown());
  Send(CommandEvent, {_variant_t(kCommand)});
  EXPECT_FALSE(WindowShown());
  for (auto& c : ignored) Send(CommandEvent, c.arguments);
  EXPECT_FALSE(WindowShown());
  Send(CommandEvent, {_variant_t(kCommand)});
  EXPECT_TRUE(WindowShown());
  EXPECT_EQ(g_pMainForm, window);
}

TEST_F(Command, OtherEventsAreIgnored) {
  for (DISPID event :
       {DISPID(EnableCommandsEvent), DISPID(WorkspaceUpkeepEvent), DISPID(19), DISPID(22)}) {
    EXPECT_EQ(Send(event, {_variant_t(kCommand)}), S_OK);
  }
  EXPECT_EQ(plugin_->Invoke(CommandEvent, IID_NULL, 0, DISPATCH_METHOD, nullptr, nullptr, nullptr,
                            nullptr),
            S_OK);
  EXPECT_EQ(g_pMainForm, nullptr);
}

// The flag starts neither true nor false, so a flag written false shows as well.
TEST_F(Command, StateIsWrittenOnlyForItsIdThroughABooleanReference) {
  struct {
    const char* name;
    const char16_t* id;
    VARTYPE flagType;
    int argumentCount;
    VARIANT_BOOL expected;
  } cases[] = {
      {"own id", kCommand, VT_BYREF | VT_BOOL, 3, VARIANT_TRUE},
      {"another id", u"kqm_totext", VT_BYREF | VT_BOOL, 3, 7},
      {"other case", u"Parvane矢量版", VT_BYREF | VT_BOOL, 3, 7},
      {"two arguments", kCommand, VT_BYREF | VT_BOOL, 2, 7},
      {"four arguments", kCommand, VT_BYREF | VT_BOOL, 4, 7},
      {"flag not a reference", kCommand, VT_BOOL, 3, 7},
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
      reference.boolVal = VARIANT_FALSE;
    }
    _variant_t id(c.id);
    _variant_t unused(static_cast<LONG>(0));
    // The last element is the first argument; a fourth comes before the others.
    VARIANT arguments[4] = {unused, unused, reference, id};
    DISPPARAMS params{arguments + (4 - c.argumentCount), nullptr,
                      static_cast<UINT>(c.argumentCount), 0};
    EXPECT_EQ(plugin_->Invoke(CommandStateEvent, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr,
                              nullptr, nullptr),
              S_OK);
    EXPECT_EQ(flag, c.expected);
  }
  EXPECT_EQ(g_pMainForm, nullptr);
}

// The window's views read the host's language while they are made: a host that fails to
// tell it gets the English window, and nothing reaches the host.
TEST_F(Command, AHostThatFailsToTellItsLanguageGetsTheEnglishWindow) {
  session_->Failures().Add({"HostApplication.GetUiLanguage"});
  EXPECT_EQ(Send(CommandEvent, {_variant_t(kCommand)}), S_OK);
  ASSERT_NE(g_pMainForm, nullptr);
  EXPECT_TRUE(WindowShown());
  ASSERT_NE(g_pMainForm->m_pMainFrame, nullptr);
  WCHAR caption[32] = {};
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = caption;
  item.cchTextMax = 32;
  Bottom().m_tabSheet.GetItem(0, &item);
  EXPECT_EQ(std::u16string(caption), u"Card");
  EXPECT_TRUE(desktop::MessageBoxes().empty());
}

TEST_F(Command, DetachRemovesTheHookAndGivesTheApplicationBackOnce) {
  Send(CommandEvent, {_variant_t(kCommand)});
  ASSERT_NE(g_hMsgHook, nullptr);
  const LONG held = ApplicationReferences();
  EXPECT_EQ(plugin_->DetachApplication(), S_OK);
  EXPECT_EQ(g_hMsgHook, nullptr);
  EXPECT_EQ(plugin_->m_pApp, nullptr);
  EXPECT_EQ(ApplicationReferences(), held - 1);
  EXPECT_EQ(plugin_->DetachApplication(), S_OK);
  EXPECT_EQ(ApplicationReferences(), held - 1);
  EXPECT_NE(g_pMainForm, nullptr) << "the window lives on with the library";
}

TEST_F(Command, AttachKeepsTheApplicationWithAReference) {
  const LONG before = ApplicationReferences();
  CVGAppPlugin* second = new CVGAppPlugin;
  EXPECT_EQ(second->AttachApplication(app_), S_OK);
  EXPECT_EQ(ApplicationReferences(), before + 1);
  EXPECT_EQ(second->DetachApplication(), S_OK);
  EXPECT_EQ(ApplicationReferences(), before);
  second->Release();
  g_pPlugin = plugin_;
}

}  // namespace
