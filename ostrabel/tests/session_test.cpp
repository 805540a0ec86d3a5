// BeginSession against the simulated host: commands, buttons on the host's bar below version
// 18, the plug-in's own bar from 18 on, and the event sink.
#include <hostsim/model/command_bars.h>

#include <algorithm>

#include "host_fixture.h"

namespace {

using hostsim::model::CommandBar;
using hostsim::model::CommandBarControl;

// The calls each session starts with, in order: the application, the main window and its handle,
// the three commands with their id, caption and second text, then the major version that picks the
// button path.
const std::vector<std::string> kRegistration = {
    "HostApplication.GetApplication()",
    "HostApplication.GetMainWindow()",
    "HostWindow.GetHandle()",
    "HostApplication.AddCommand(\"kqm_totext\", \"还原文字\", \"文字还原\")",
    "HostApplication.AddCommand(\"kqm_tocurse\", \"文字转曲\", \"文字转曲\")",
    "HostApplication.AddCommand(\"kqm_delcurve\", \"删除旧曲线\", \"删除旧曲线\")",
    "HostApplication.GetMajorVersion()",
};

class SessionTest : public HostFixture {
 protected:
  // Returns null when no bar has that name, so tests can assert that a bar is absent.
  const CommandBar* Bar(const std::u16string& name) {
    const auto id = Model().CommandBars().FindByName(name);
    return id ? &Model().CommandBars().Bar(*id) : nullptr;
  }
  // Puts buttons with these captions on the host's bar "Standard".
  void AddStandardButtons(std::initializer_list<const char16_t*> captions) {
    // Expects the host to already have a bar named Standard.
    const auto bar = *Model().CommandBars().FindByName(u"Standard");
    for (const char16_t* caption : captions) {
      CommandBarControl control;
      control.caption = caption;
      // Only the caption can match the plug-in's commands; the command id is a different one.
      control.commandId = u"other";
      Model().CommandBars().AddControl(bar, control, 0);
    }
  }
  // True when exactly one event sink is registered with the session.
  bool SinkRegistered() const { return session_->Sinks().size() == 1; }
  // The calls after the version was read.
  std::vector<std::string> CallsAfterRegistration() const {
    auto calls = Calls("Host");
    const auto at = std::find(calls.begin(), calls.end(), "HostApplication.GetMajorVersion()");
    // If no version call was recorded, the whole call list comes back.
    return at == calls.end() ? calls : std::vector<std::string>(at + 1, calls.end());
  }
};

TEST_F(SessionTest, RegistersTheThreeCommandsFirst) {
  StartHost(18);
  InstallAllData();
  LoadPlugin();
  auto calls = Calls("Host");
  // Only the leading calls are compared, cut to the length of kRegistration, so later bar work
  // does not affect this test.
  calls.resize(std::min(calls.size(), kRegistration.size()));
  EXPECT_CALLS(calls, kRegistration);
  // The host model keeps the commands in registration order.
  ASSERT_EQ(Model().Commands().size(), 3u);
  EXPECT_EQ(Model().Commands()[0].id, u"kqm_totext");
  EXPECT_EQ(Model().Commands()[2].caption, u"删除旧曲线");
}

TEST_F(SessionTest, Version18WithItsBarShowsItAndSetsTheIcons) {
  StartHost(18);
  InstallAllData();
  // The workspace is imported and its bar hidden before the plug-in loads, so the session has to
  // find the existing bar and show it instead of importing it.
  Model().ImportWorkspace(u"c:\\pandrel\\x8zq.cdws");
  Model().CommandBars().SetVisible(*Model().CommandBars().FindByName(u"vellumor1"), false);
  ClearCalls();
  LoadPlugin();
  EXPECT_EQ(plugin_->BeginSessionResult(), S_OK);
  const CommandBar* bar = Bar(u"vellumor1");
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->visible);
  ASSERT_EQ(bar->controls.size(), 3u);
  // The icons pair kqm_tocurse with y3, kqm_totext with y1 and kqm_delcurve with y2, the same
  // pairing the version 17 bitmaps follow.
  EXPECT_EQ(bar->controls[0].iconPath, u"c:\\pandrel\\y3.ico");
  EXPECT_EQ(bar->controls[1].iconPath, u"c:\\pandrel\\y1.ico");
  EXPECT_EQ(bar->controls[2].iconPath, u"c:\\pandrel\\y2.ico");
  // The bar is already there, so nothing is imported, and version 18 adds no buttons.
  EXPECT_TRUE(Calls("HostWorkspaceManager").empty());
  EXPECT_TRUE(Calls("HostCommandBarControls.AddButton").empty());
  EXPECT_TRUE(SinkRegistered());
}

TEST_F(SessionTest, Version18ImportsTheMissingBarOnce) {
  StartHost(18);
  InstallAllData();
  LoadPlugin();
  EXPECT_EQ(plugin_->BeginSessionResult(), S_OK);
  // Because the bar is missing, the workspace file is imported exactly once.
  EXPECT_EQ(Calls("HostWorkspaceManager"),
            std::vector<std::string>{
                R"(HostWorkspaceManager.ImportWorkspace("c:\\pandrel\\x8zq.cdws"))"});
  const CommandBar* bar = Bar(u"vellumor1");
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->visible);
  // Every control on the imported bar ends up with an icon path.
  for (const auto& control : bar->controls) EXPECT_FALSE(control.iconPath.empty());
  EXPECT_TRUE(SinkRegistered());
}

TEST_F(SessionTest, Version18WithoutBarAndPackageEndsAfterTheCommands) {
  StartHost(18);
  // The icons are installed but the workspace file is not, so the bar cannot be obtained.
  // BeginSession fails after the commands are registered and before the sink.
  InstallData({"y1.ico", "y2.ico", "y3.ico"});
  LoadPlugin();
  EXPECT_TRUE(FAILED(plugin_->BeginSessionResult()));
  EXPECT_EQ(Model().Commands().size(), 3u);
  EXPECT_FALSE(SinkRegistered());
  // Without the sink the host's command events never reach the plug-in.
  Model().CreateDocument();
  ClearCalls();
  // The commands exist in the host, yet a command event reaches nothing: no host call is recorded.
  SendCommand(u"kqm_tocurse");
  EXPECT_TRUE(Calls("Host").empty());
}

TEST_F(SessionTest, Version18WithAMissingIconEndsBeforeTheSink) {
  StartHost(18);
  // y2.ico is missing, so the session fails and registers no sink, even though the workspace file
  // is present.
  InstallData({"y1.ico", "y3.ico", "x8zq.cdws"});
  LoadPlugin();
  EXPECT_TRUE(FAILED(plugin_->BeginSessionResult()));
  EXPECT_FALSE(SinkRegistered());
}

TEST_F(SessionTest, Version18GivesIconsOnlyToTheCaptionsItKnows) {
  // Version 19 takes the version 18 path. The bar already exists, so no workspace file is needed,
  // and only a caption that matches exactly gets an icon.
  StartHost(19);
  InstallData({"y1.ico", "y2.ico", "y3.ico"});
  const auto bar = Model().CommandBars().Add(u"vellumor1", false);
  for (const char16_t* caption : {u"文字还原", u"文字转曲 ", u"Other"}) {
    CommandBarControl control;
    control.caption = caption;
    Model().CommandBars().AddControl(bar, control, 0);
  }
  LoadPlugin();
  const CommandBar* shown = Bar(u"vellumor1");
  ASSERT_NE(shown, nullptr);
  // The exact caption gets y1.ico; the one with a trailing space and the unknown caption get none.
  EXPECT_EQ(shown->controls[0].iconPath, u"c:\\pandrel\\y1.ico");
  EXPECT_EQ(shown->controls[1].iconPath, u"");
  EXPECT_EQ(shown->controls[2].iconPath, u"");
  EXPECT_TRUE(SinkRegistered());
}

TEST_F(SessionTest, Version17AddsEveryMissingButtonWithItsBitmap) {
  StartHost(17);
  InstallAllData();
  LoadPlugin();
  EXPECT_EQ(plugin_->BeginSessionResult(), S_OK);
  // The buttons go onto the bar with that id in the order kqm_tocurse, kqm_totext, kqm_delcurve,
  // and the bitmaps below follow the same order.
  EXPECT_EQ(Calls("HostCommandBarControls.AddButton"),
            (std::vector<std::string>{"HostCommandBarControls.AddButton(\"ab489730-8791-45d2-a825-"
                                      "b78bbe0d6a5d\", \"kqm_tocurse\", 0, 0)",
                                      "HostCommandBarControls.AddButton(\"ab489730-8791-45d2-a825-"
                                      "b78bbe0d6a5d\", \"kqm_totext\", 0, 0)",
                                      "HostCommandBarControls.AddButton(\"ab489730-8791-45d2-a825-"
                                      "b78bbe0d6a5d\", \"kqm_delcurve\", 0, 0)"}));
  EXPECT_EQ(
      Calls("HostCommandBarControl.SetBitmapIcon"),
      (std::vector<std::string>{R"(HostCommandBarControl.SetBitmapIcon("c:\\pandrel\\y3.bmp"))",
                                R"(HostCommandBarControl.SetBitmapIcon("c:\\pandrel\\y1.bmp"))",
                                R"(HostCommandBarControl.SetBitmapIcon("c:\\pandrel\\y2.bmp"))"}));
  const CommandBar* standard = Bar(u"Standard");
  ASSERT_NE(standard, nullptr);
  ASSERT_GE(standard->controls.size(), 3u);
  // The last button added ends up at the end of Standard, carrying its bitmap path.
  EXPECT_EQ(standard->controls.back().commandId, u"kqm_delcurve");
  EXPECT_EQ(standard->controls.back().bitmapPath, u"c:\\pandrel\\y2.bmp");
  // Below version 18 no bar is shown or imported, and the plug-in's own bar does not appear.
  EXPECT_TRUE(Calls("HostCommandBar.SetVisible").empty());
  EXPECT_TRUE(Calls("HostWorkspaceManager").empty());
  EXPECT_EQ(Bar(u"vellumor1"), nullptr);
  EXPECT_TRUE(SinkRegistered());
}

TEST_F(SessionTest, Version17WithEveryCaptionPresentAddsNothing) {
  StartHost(17);
  // All three captions are already on Standard, so nothing is added and no data files are needed.
  AddStandardButtons({u"删除旧曲线", u"文字还原", u"文字转曲"});
  LoadPlugin();
  EXPECT_EQ(plugin_->BeginSessionResult(), S_OK);
  EXPECT_TRUE(Calls("HostCommandBarControls.AddButton").empty());
  EXPECT_TRUE(Calls("HostCommandBarControl.SetBitmapIcon").empty());
  EXPECT_TRUE(SinkRegistered());
}

TEST_F(SessionTest, Version17AddsOnlyTheMissingButtons) {
  // Version 14 takes the same path as 17. Only kqm_tocurse and kqm_delcurve need buttons, so their
  // two bitmaps are enough.
  StartHost(14);
  InstallData({"y2.bmp", "y3.bmp"});
  // Captions are compared exactly: the second one does not count.
  AddStandardButtons({u"文字还原", u"删除旧曲线 "});
  LoadPlugin();
  EXPECT_EQ(plugin_->BeginSessionResult(), S_OK);
  EXPECT_EQ(
      Calls("HostCommandBarControl.SetBitmapIcon"),
      (std::vector<std::string>{R"(HostCommandBarControl.SetBitmapIcon("c:\\pandrel\\y3.bmp"))",
                                R"(HostCommandBarControl.SetBitmapIcon("c:\\pandrel\\y2.bmp"))"}));
}

TEST_F(SessionTest, Version17WithAMissingBitmapEndsBeforeTheSink) {
  StartHost(17);
  // y3.bmp is missing. The first button, kqm_tocurse, is added and then its bitmap fails, so the
  // session ends with one AddButton call and no sink.
  InstallData({"y1.bmp", "y2.bmp"});
  LoadPlugin();
  EXPECT_TRUE(FAILED(plugin_->BeginSessionResult()));
  EXPECT_EQ(Calls("HostCommandBarControls.AddButton").size(), 1u);
  EXPECT_FALSE(SinkRegistered());
}

TEST_F(SessionTest, EndSessionLeavesTheSinkAndDetachGivesTheApplicationBack) {
  StartHost(18);
  InstallAllData();
  LoadPlugin();
  ASSERT_TRUE(SinkRegistered());
  ClearCalls();
  // Unloading runs EndSession, yet no UnregisterEventSink call reaches the host.
  plugin_->Unload();
  const auto steps = Calls("plugin.");
  EXPECT_NE(std::find(steps.begin(), steps.end(), "plugin.EndSession()"), steps.end());
  EXPECT_TRUE(Calls("HostApplication.UnregisterEventSink").empty());
}

}  // namespace
