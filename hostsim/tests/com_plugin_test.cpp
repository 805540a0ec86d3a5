/*
 * Loads the test plug-in library into a host session and checks the contract between them: the
 * order of life-cycle calls, event delivery to registered sinks, the command-state flag,
 * unregistering, and the refusal of broken plug-ins. LoadedPlugin attaches the plug-in when it is
 * built and tears it down through Detach, Unload or its destructor, and the calls made on both
 * sides are compared in the session's log. PluginMode sets HOSTSIM_TEST_PLUGIN_MODE for one scope;
 * as the no_sink case shows, the mode only has to be set while the plug-in loads.
 */
#include <machine/scoped_prefix.h>

#include <cstdlib>
#include <filesystem>

#include "com_test_support.h"
#include "hostsim/com/events.h"
#include "hostsim/com/plugin_host.h"

namespace hostsim::com {
namespace {

class PluginMode {
 public:
  // Overwrites any earlier mode; the destructor removes it so later tests load the plug-in in its
  // default mode.
  explicit PluginMode(const char* mode) { setenv("HOSTSIM_TEST_PLUGIN_MODE", mode, 1); }
  ~PluginMode() { unsetenv("HOSTSIM_TEST_PLUGIN_MODE"); }
};

class Plugins : public HostFixture {};

TEST_F(Plugins, LifeCycleRunsInTheContractsOrder) {
  // Host objects are counted so the application reference handed to the plug-in can be seen.
  const int objects = session_->HostObjectCount();
  {
    LoadedPlugin plugin(session_, HOSTSIM_TEST_PLUGIN);
    EXPECT_EQ(plugin.BeginSessionResult(), S_OK);
    EXPECT_EQ(session_->Sinks().size(), 1u);
    EXPECT_EQ(session_->HostObjectCount(), objects + 1) << "the application the plug-in holds";
    plugin.Detach();
    EXPECT_EQ(session_->HostObjectCount(), objects) << "released by DetachApplication";
    EXPECT_TRUE(session_->Sinks().empty());
  }
  // The log, read after the plug-in is gone, shows attach, the session start with its command and
  // sink registration, then session end, detach and release.
  ExpectCalls({
      "plugin.AttachPlugin()",
      "plugin.AttachApplication(HostApplication)",
      "plugin.BeginSession()",
      "HostApplication.AddCommand(\"hs_rect\", \"矩形\", \"tip\")",
      "HostApplication.RegisterEventSink(foreign object)",
      "plugin.EndSession()",
      "plugin.DetachApplication()",
      "plugin.Release()",
  });
  EXPECT_TRUE(session_->Sinks().empty());
  ASSERT_NE(session_->App().FindCommand(u"hs_rect"), nullptr);
  EXPECT_EQ(session_->App().FindCommand(u"hs_rect")->caption, u"矩形");
}

TEST_F(Plugins, EventsReachTheSinkWithArgumentsInReverseOrder) {
  LoadedPlugin plugin(session_, HOSTSIM_TEST_PLUGIN);
  session_->App().CreateDocument();
  // Clearing the log leaves only the calls the events cause.
  session_->App().Log().Clear();

  SendEnableCommands(*session_);
  SendWorkspaceUpkeep(*session_);
  SendCommand(*session_, u"hs_rect");
  SendCommand(*session_, u"HS_RECT");  // ids compare exactly: nothing happens
  ExpectCalls({
      "plugin.Invoke(17)",
      "HostApplication.GetVersionText()",
      "plugin.Invoke(18)",
      "HostApplication.GetMajorVersion()",
      "plugin.Invoke(20, \"hs_rect\")",
      "HostApplication.GetActiveLayer()",
      "HostLayer.CreateRectangle(0, 0, 1, -1, 0, 0, 0, 0)",
      "plugin.Invoke(20, \"HS_RECT\")",
  });
  const model::Document& doc = *session_->App().ActiveDocument();
  ASSERT_EQ(doc.Selection().size(), 1u);
  EXPECT_EQ(doc.Content().GetShape(doc.Selection().front()).box, (model::Rect{0, -1, 1, 0}));
}

TEST_F(Plugins, CommandStateFlagIsWrittenThroughTheReference) {
  LoadedPlugin plugin(session_, HOSTSIM_TEST_PLUGIN);
  // The plug-in writes the flag for its own commands; for an id it does not know, the flag comes
  // back as it was passed.
  EXPECT_EQ(AskCommandState(*session_, u"hs_rect", VARIANT_FALSE), VARIANT_TRUE);
  EXPECT_EQ(AskCommandState(*session_, u"hs_off", VARIANT_TRUE), VARIANT_FALSE);
  EXPECT_EQ(AskCommandState(*session_, u"other", VARIANT_TRUE), VARIANT_TRUE);
  EXPECT_EQ(AskCommandState(*session_, u"other", VARIANT_FALSE), VARIANT_FALSE);
  EXPECT_EQ(Calls("plugin.Invoke").front(), "plugin.Invoke(21, \"hs_rect\", &bool, 0)");
}

TEST_F(Plugins, OnlyRegisteredSinksReceiveEventsAndCookiesAreDistinct) {
  std::unique_ptr<LoadedPlugin> quiet;
  {
    PluginMode mode("no_sink");
    // This plug-in registers no sink, so the two loaded after it get cookies 1 and 2.
    quiet = std::make_unique<LoadedPlugin>(session_, HOSTSIM_TEST_PLUGIN);
  }
  LoadedPlugin first(session_, HOSTSIM_TEST_PLUGIN);
  LoadedPlugin second(session_, HOSTSIM_TEST_PLUGIN);
  ASSERT_EQ(session_->Sinks().size(), 2u);
  EXPECT_EQ(session_->Sinks().front().first, 1);
  EXPECT_EQ(session_->Sinks().back().first, 2);

  session_->App().Log().Clear();
  // Deliveries come back in cookie order, one for each registered sink.
  const auto deliveries = SendEvent(*session_, WorkspaceUpkeepEvent, {});
  ASSERT_EQ(deliveries.size(), 2u);
  EXPECT_EQ(deliveries[0].cookie, 1);
  EXPECT_EQ(deliveries[1].cookie, 2);
  EXPECT_EQ(Calls("plugin.Invoke").size(), 2u);

  // Unloading one plug-in removes its sink, so the event reaches only the other.
  second.Unload();
  EXPECT_EQ(session_->Sinks().size(), 1u);
  EXPECT_EQ(SendEvent(*session_, WorkspaceUpkeepEvent, {}).size(), 1u);
}

TEST_F(Plugins, APluginThatGivesItsCookieBackIsUnregistered) {
  {
    PluginMode mode("unregister");
    // In this mode the plug-in gives back its own cookie while it is torn down.
    LoadedPlugin plugin(session_, HOSTSIM_TEST_PLUGIN);
    EXPECT_EQ(session_->Sinks().size(), 1u);
  }
  EXPECT_EQ(Calls("HostApplication.UnregisterEventSink"),
            (std::vector<std::string>{"HostApplication.UnregisterEventSink(1)"}));
  EXPECT_FALSE(session_->App().Log().Calls().back().failed);
  // The cookie is already gone, so a second unregistration is refused.
  EXPECT_EQ(RaisedCode([&] { app_->UnregisterEventSink(1); }), E_INVALIDARG);
}

TEST_F(Plugins, BadPluginsAreRefused) {
  // A missing file fails while loading, before any plug-in call.
  EXPECT_THROW(LoadedPlugin(session_, "/nonexistent/plugin.cpg"), PluginError);
  for (const char* mode : {"bad_result", "no_object"}) {
    PluginMode m(mode);
    try {
      LoadedPlugin plugin(session_, HOSTSIM_TEST_PLUGIN);
      FAIL() << mode << " was accepted";
    } catch (const PluginError& e) {
      // Both modes fail at AttachPlugin, and the error says so.
      EXPECT_NE(std::string(e.what()).find("AttachPlugin"), std::string::npos) << e.what();
    }
  }
  EXPECT_TRUE(Calls("plugin.AttachApplication").empty());
}

TEST_F(Plugins, APluginFileCutShortIsRefusedWithALoadError) {
  machine::ScopedPrefix prefix;
  const std::filesystem::path cut = prefix.DriveC() / "cut.cpg";
  std::filesystem::copy_file(HOSTSIM_TEST_PLUGIN, cut);
  // A copy cut to 4096 bytes cannot be loaded as a library, so the plug-in is never called.
  std::filesystem::resize_file(cut, 4096);
  try {
    LoadedPlugin plugin(session_, cut.string());
    ADD_FAILURE() << "a plug-in cut short was accepted";
  } catch (const PluginError& e) {
    EXPECT_NE(std::string(e.what()).find("cannot load plug-in library " + cut.string()),
              std::string::npos)
        << e.what();
  }
  EXPECT_TRUE(Calls("plugin.AttachPlugin").empty());
}

TEST_F(Plugins, AGroupOfThePluginIsOneUndoStep) {
  LoadedPlugin plugin(session_, HOSTSIM_TEST_PLUGIN);
  model::Document& doc = session_->App().CreateDocument();
  // The command makes its two shapes inside one named group, which undo removes as a single step.
  SendCommand(*session_, u"hs_group");
  ASSERT_EQ(doc.History().Steps().size(), 1u);
  EXPECT_EQ(doc.History().Steps().back().name, u"test group");
  EXPECT_EQ(doc.Content().PageShapes(1).size(), 2u);
  doc.Undo();
  EXPECT_TRUE(doc.Content().PageShapes(1).empty());
}

}  // namespace
}  // namespace hostsim::com
