// parvane.cpg in the simulated host: BeginSession's call sequence, the bar it keeps shown,
// the "Error" box, and the command-state event.
#include <windows.h>

#include <hostsim/com/events.h>
#include <hostsim/com/plugin_host.h>
#include <suite_testing/case_name.h>

#include "host_fixture.h"

namespace {

// Call-log entries as the simulated host records them; kStart below is the opening that every
// BeginSession shown here makes.
const std::string kBegin = "plugin.BeginSession()";
const std::string kVersionText = "HostApplication.GetVersionText()";
const std::string kGetApplication = "HostApplication.GetApplication()";
const std::string kMainWindow = "HostApplication.GetMainWindow()";
const std::string kHandle = "HostWindow.GetHandle()";
const std::string kBars = "HostApplication.GetCommandBars()";
const std::string kCount = "HostCommandBars.GetCount()";
const std::string kAddCommand =
    R"(HostApplication.AddCommand("parvane矢量版", "parvane矢量版", "http://www.pandrel.example/"))";
const std::string kName = "HostCommandBar.GetName()";
const std::string kMajor = "HostApplication.GetMajorVersion()";
const std::string kManager = "HostApplication.GetWorkspaceManager()";
const std::string kShow = "HostCommandBar.SetVisible(1)";
const std::string kRegister = "HostApplication.RegisterEventSink(foreign object)";

// Bars are numbered from 1, as Search's loop shows.
std::string Item(int index) {
  return "HostCommandBars.GetItem(" + std::to_string(index) + ")";
}

std::string Import(const std::string& file) {
  return R"(HostWorkspaceManager.ImportWorkspace("c:\\pandrel\\)" + file + R"("))";
}

// GetItem and GetName for bars 1 to n.
std::vector<std::string> Search(int n) {
  std::vector<std::string> calls;
  for (int i = 1; i <= n; ++i) calls.insert(calls.end(), {Item(i), kName});
  return calls;
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

const std::vector<std::string> kStart = {kBegin,  kVersionText, kGetApplication, kMainWindow,
                                         kHandle, kBars,        kCount,          kAddCommand};

class Session : public HostFixture {
 protected:
  void TearDown() override {
    // Unload only if a test loaded the plug-in and it is still held.
    if (plugin_) plugin_->Unload();
    HostFixture::TearDown();
  }
  std::vector<std::string> Load() {
    return CallsOf([&] {
      // The log covers every call made while the plug-in is created, including the attach steps
      // before BeginSession.
      plugin_ = std::make_unique<hostsim::com::LoadedPlugin>(session_, PARVANE_PLUGIN_PATH);
    });
  }
  // BeginSession's calls, from the plug-in's entry on.
  std::vector<std::string> BeginCalls() {
    auto calls = Load();
    // If the entry is missing, find returns end and the result is empty, which fails the
    // comparison.
    const auto begin = std::find(calls.begin(), calls.end(), kBegin);
    return std::vector<std::string>(begin, calls.end());
  }
  std::vector<bool> VisibilityOfBars() const {
    std::vector<bool> visible;
    for (const auto& bar : session_->App().CommandBars().Bars())
      if (bar.name == u"vellumor2014") visible.push_back(bar.visible);
    return visible;
  }

  std::unique_ptr<hostsim::com::LoadedPlugin> plugin_;
};

struct VersionCase {
  int major;
  const char* workspaceFile;
};

class SessionByVersion : public Session, public testing::WithParamInterface<VersionCase> {};

// With only the host's two bars, the plug-in searches both, reads the major version, imports that
// version's workspace, counts and searches again, then shows bar 3 and registers one event sink.
TEST_P(SessionByVersion, WithoutTheBarImportsTheVersionWorkspaceAndShowsTheBar) {
  StartHost(GetParam().major);
  InstallWorkspaceFiles();

  // The host has its own two bars; the workspace adds the third.
  EXPECT_CALLS(BeginCalls(),
               Join({kStart,
                     Search(2),
                     {kMajor, kManager, Import(GetParam().workspaceFile), kBars, kCount},
                     Search(3),
                     {Item(3), kShow, kRegister}}));
  EXPECT_EQ(VisibilityOfBars(), std::vector<bool>{true});
  EXPECT_EQ(session_->Sinks().size(), 1u);
  EXPECT_TRUE(desktop::MessageBoxes().empty());
}

TEST_P(SessionByVersion, WithTheBarOnlyShowsIt) {
  StartHost(GetParam().major);
  // The bar added here is the third, so the search finds it without any import and bar 3 is shown.
  session_->App().CommandBars().Add(u"vellumor2014", false);

  EXPECT_CALLS(BeginCalls(), Join({kStart, Search(3), {Item(3), kShow, kRegister}}));
  EXPECT_EQ(VisibilityOfBars(), std::vector<bool>{true});
  EXPECT_EQ(session_->Sinks().size(), 1u);
}

// Versions 18 and 19 import the same file; CaseNameFrom names each case after its major version.
INSTANTIATE_TEST_SUITE_P(Versions, SessionByVersion,
                         testing::Values(VersionCase{16, "vellumor_a2.xslt"},
                                         VersionCase{17, "qr_x7.cdws"},
                                         VersionCase{18, "qr_x8.cdws"},
                                         VersionCase{19, "qr_x8.cdws"}),
                         suite_testing::CaseNameFrom(&VersionCase::major, false));

// Bars 3 and 5 match exactly and bar 6 differs in case; the search still runs through all six, and
// the later exact match, bar 5, is shown while bar 3 stays hidden.
TEST_F(Session, OfTwoBarsOfThatNameTheLaterIsShown) {
  StartHost(18);
  auto& bars = session_->App().CommandBars();
  bars.Add(u"vellumor2014", false);
  bars.Add(u"Other", false);
  bars.Add(u"vellumor2014", false);
  bars.Add(u"VELLUMOR2014", false);

  EXPECT_CALLS(BeginCalls(), Join({kStart, Search(6), {Item(5), kShow, kRegister}}));
  EXPECT_EQ(VisibilityOfBars(), (std::vector<bool>{false, true}));
}

TEST_F(Session, FailingImportShowsTheErrorAndRegistersNoSink) {
  StartHost(17);  // no workspace files installed

  // Without the files the import fails and BeginSession stops right there: no recount, no show, no
  // sink.
  const auto calls = BeginCalls();
  EXPECT_CALLS(calls, Join({kStart, Search(2), {kMajor, kManager, Import("qr_x7.cdws")}}));
  EXPECT_TRUE(Failed(Import("qr_x7.cdws")));
  ASSERT_EQ(desktop::MessageBoxes().size(), 1u);
  const auto& box = desktop::MessageBoxes()[0];
  EXPECT_EQ(box.owner, nullptr);
  EXPECT_NE(box.text.find(u"qr_x7.cdws"), std::u16string::npos);  // the host's description
  EXPECT_EQ(box.caption, u"Error");
  EXPECT_EQ(box.style, UINT(MB_OK | MB_ICONERROR));
  EXPECT_TRUE(session_->Sinks().empty());
  // Without a sink the command is never asked about.
  EXPECT_EQ(hostsim::com::AskCommandState(*session_, u"parvane矢量版", VARIANT_FALSE),
            VARIANT_FALSE);
}

TEST_F(Session, WorkspaceWithoutTheBarIsReportedAndTheCommandStillWorks) {
  StartHost(18);
  // The workspace names only another bar, so the recount still finds three bars and none of them
  // matches.
  WriteHostFile(u"c:\\pandrel\\qr_x8.cdws", "workspace 1\nbar \"Another\" visible\n");

  // No bar is shown, yet the sink is registered, so the command keeps working after the error box.
  EXPECT_CALLS(BeginCalls(), Join({kStart,
                                   Search(2),
                                   {kMajor, kManager, Import("qr_x8.cdws"), kBars, kCount},
                                   Search(3),
                                   {kRegister}}));
  ASSERT_EQ(desktop::MessageBoxes().size(), 1u);
  EXPECT_EQ(desktop::MessageBoxes()[0].text,
            u"The command bar \"vellumor2014\" is missing, also after importing "
            u"c:\\pandrel\\qr_x8.cdws.");
  EXPECT_EQ(desktop::MessageBoxes()[0].caption, u"Error");
  EXPECT_EQ(session_->Sinks().size(), 1u);
}

TEST_F(Session, CommandStateIsSetForItsOwnIdOnly) {
  StartHost(18);
  InstallWorkspaceFiles();
  Load();
  // Another id's flag starts true, so that a flag written false would show.
  struct {
    const char16_t* id;
    VARIANT_BOOL initial;
    VARIANT_BOOL expected;
  } cases[] = {{u"parvane矢量版", VARIANT_FALSE, VARIANT_TRUE},
               {u"PARVANE矢量版", VARIANT_TRUE, VARIANT_TRUE},
               {u"parvane矢量版 ", VARIANT_TRUE, VARIANT_TRUE},
               {u"parvane", VARIANT_TRUE, VARIANT_TRUE},
               {u"kqm_tocurse", VARIANT_TRUE, VARIANT_TRUE},
               {u"PARVANE矢量版", VARIANT_FALSE, VARIANT_FALSE}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE("case " + std::to_string(i));
    EXPECT_EQ(hostsim::com::AskCommandState(*session_, cases[i].id, cases[i].initial),
              cases[i].expected);
  }
  // Only the three-argument form is answered.
  VARIANT_BOOL flag = VARIANT_FALSE;
  _variant_t reference;
  reference.vt = VT_BYREF | VT_BOOL;
  reference.pboolVal = &flag;
  // Two arguments only: the own id and the reference, so the flag must stay false.
  hostsim::com::SendEvent(*session_, CommandStateEvent, {_variant_t(u"parvane矢量版"), reference});
  reference.vt = VT_EMPTY;
  EXPECT_EQ(flag, VARIANT_FALSE);
}

TEST_F(Session, EndSessionLeavesTheSinkAndDetachReleasesTheApplication) {
  StartHost(18);
  InstallWorkspaceFiles();
  Load();
  ASSERT_GT(session_->HostObjectCount(), 0) << "the application the plug-in holds";
  // Detach runs EndSession and then DetachApplication; once the application is given back, the
  // host counts no object still held.
  EXPECT_CALLS(CallsOf([&] { plugin_->Detach(); }),
               {"plugin.EndSession()", "plugin.DetachApplication()"});
  // No host object is left held once the application is given back, before the last Release.
  EXPECT_EQ(session_->HostObjectCount(), 0);
  // Unload is then only the final Release.
  EXPECT_CALLS(CallsOf([&] { plugin_->Unload(); }), {"plugin.Release()"});
}

}  // namespace
