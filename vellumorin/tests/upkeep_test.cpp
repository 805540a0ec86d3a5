// WorkspaceUpkeepEvent: the first-run import, the key reset and the upkeep of the bar, as
// host call sequences and the settings file afterwards.
#include <hostsim/com/events.h>
#include <suite_testing/case_name.h>

#include <fstream>

#include "message_boxes.h"
#include "upkeep_fixture.h"

namespace {

// This is SendUpkeep's first logged entry; the other events in OtherEventsDoNothing log 17, 19, 20
// and 21.
const std::string kEvent = "plugin.Invoke(18)";
// This is logged twice per event because PartnerPlugin's constructor asks for the program folder
// once for each of its two paths.
const std::string kFolder = "HostApplication.GetProgramFolder()";
const std::string kMajor = "HostApplication.GetMajorVersion()";
const std::string kManager = "HostApplication.GetWorkspaceManager()";
const std::string kBars = "HostApplication.GetCommandBars()";
const std::string kItem = R"(HostCommandBars.GetItem("www.pandrel.example"))";
// -1 is VARIANT_TRUE as the log prints it.
const std::string kShow = "HostCommandBar.SetVisible(-1)";
const std::string kDelete = "HostCommandBar.Delete()";

std::string Import(const std::string& file) {
  // Builds the logged import for a file under c:\pandrel, with backslashes doubled as the log
  // quotes them.
  return R"(HostWorkspaceManager.ImportWorkspace("c:\\pandrel\\)" + file + R"("))";
}

std::string AllKeys(const std::string& value) {
  return "[MAIN]\nx4=" + value + "\nx5=" + value + "\nx6=" + value + "\nx7=" + value +
         "\nx8=" + value + "\n";
}

bool Failed(const hostsim::com::HostSession& session, const std::string& text) {
  // Reports the first logged call with this text; a call that was never logged counts as not
  // failed.
  for (const auto& call : session.App().Log().Calls())
    if (call.text == text) return call.failed;
  return false;
}

using Upkeep = UpkeepFixture;

TEST_F(Upkeep, FirstRunImportsShowsResetsThenKeepsTheBarWithoutSecondImport) {
  StartHost(18);
  // Only x8 asks, so the first run applies on version 18, and the partner is present under
  // Plugins64 alone.
  WriteSettings("[MAIN]\nx8=1\n");
  InstallPartner(PartnerFolder::Plugins64);
  InstallWorkspaceFiles();

  // The folder is asked twice for the partner paths, the version once in the request test and once
  // for the import's file choice, and once more per asking key during the reset.
  EXPECT_CALLS(SendUpkeep(), {kEvent, kFolder, kFolder, kMajor,  // request test
                              kMajor, kManager, Import("rbw8.cdws"), kBars, kItem, kShow,
                              kMajor,                 // key reset
                              kBars, kItem, kShow});  // upkeep
  EXPECT_EQ(ReadKey("x8"), "0");
  EXPECT_EQ(WorkspaceBarVisible(), true);

  // The request is served: the next event only keeps the bar shown.
  EXPECT_CALLS(SendUpkeep(), {kEvent, kFolder, kFolder, kBars, kItem, kShow});
  EXPECT_TRUE(ShownBoxes().empty());
}

TEST_F(Upkeep, RequestWithoutPartnerStaysAndTheBarIsDeleted) {
  StartHost(17);
  WriteSettings("[MAIN]\nx7=1\n");
  InstallWorkspaceFiles();
  AddWorkspaceBar(true);

  // The single version ask is the request test; without the partner RunFirstRun stops there, and
  // DeleteBar removes the shown bar.
  EXPECT_CALLS(SendUpkeep(), {kEvent, kFolder, kFolder, kMajor, kBars, kItem, kDelete});
  EXPECT_EQ(ReadKey("x7"), "1");
  EXPECT_EQ(WorkspaceBarVisible(), std::nullopt);

  // Once the partner is there, the next event serves the pending request.
  InstallPartner(PartnerFolder::Plugins);
  EXPECT_CALLS(SendUpkeep(),
               {kEvent, kFolder, kFolder, kMajor, kMajor, kManager, Import("rbw7.cdws"), kBars,
                kItem, kShow, kMajor, kBars, kItem, kShow});
  EXPECT_EQ(ReadKey("x7"), "0");
  EXPECT_EQ(WorkspaceBarVisible(), true);
}

TEST_F(Upkeep, TheKeyOfAnotherVersionDoesNotCount) {
  StartHost(16);
  // x7 asks, but on version 16 only x6 could count and it reads 0; the short-circuit means only
  // x7's test asks for the version.
  WriteSettings("[MAIN]\nx6=0\nx7=1\n");
  InstallPartner(PartnerFolder::Plugins);
  InstallWorkspaceFiles();
  AddWorkspaceBar(false);

  EXPECT_CALLS(SendUpkeep(), {kEvent, kFolder, kFolder, kMajor, kBars, kItem, kShow});
  EXPECT_EQ(ReadKey("x6"), "0");
  EXPECT_EQ(ReadKey("x7"), "1");
  EXPECT_EQ(WorkspaceBarVisible(), true);
}

// Every key asks; the partner is installed and the bar missing.
struct VersionCase {
  int major;
  const char* workspaceFile;
  bool firstRun;  // the running version has a key of its own
};

class UpkeepByVersion : public UpkeepFixture, public testing::WithParamInterface<VersionCase> {};

TEST_P(UpkeepByVersion, ImportsTheVersionWorkspaceOnceAndResetsOnlyItsOwnKey) {
  const VersionCase& c = GetParam();
  StartHost(c.major);
  WriteSettings(AllKeys("1"));
  InstallPartner(PartnerFolder::Plugins);
  InstallWorkspaceFiles();

  std::vector<std::string> expected = {kEvent, kFolder, kFolder};
  const std::vector<std::string> importAndShow = {kMajor, kManager, Import(c.workspaceFile),
                                                  kBars,  kItem,    kShow};
  if (c.firstRun) {
    // Request tests up to the running version's, the import, one reset test per key, then
    // the upkeep finds the bar.
    expected.insert(expected.end(), c.major - 13, kMajor);
    expected.insert(expected.end(), importAndShow.begin(), importAndShow.end());
    // Every key asks, so the reset loop asks the version once per key: five calls whatever the
    // running version.
    expected.insert(expected.end(), 5, kMajor);
    expected.insert(expected.end(), {kBars, kItem, kShow});
  } else {
    // Five request tests that fail, then the upkeep misses the bar and imports again.
    expected.insert(expected.end(), 5, kMajor);
    // The lookup fails because no bar exists yet, and the importAndShow that follows is
    // KeepBarShown's retry, whose own version ask picks the file.
    expected.insert(expected.end(), {kBars, kItem});
    expected.insert(expected.end(), importAndShow.begin(), importAndShow.end());
  }
  EXPECT_CALLS(SendUpkeep(), expected);
  EXPECT_EQ(WorkspaceBarVisible(), true);
  for (int major = 14; major <= 18; ++major) {
    const std::string key = "x" + std::to_string(major - 10);
    // Only the running version's key is reset; for 13 and 19 every key keeps its 1.
    EXPECT_EQ(ReadKey(key), major == c.major ? "0" : "1") << key;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Versions, UpkeepByVersion,
    testing::Values(VersionCase{13, "rbw7.xslt", false}, VersionCase{14, "rbw7.xslt", true},
                    VersionCase{15, "rbw7.xslt", true}, VersionCase{16, "rbw7.xslt", true},
                    VersionCase{17, "rbw7.cdws", true}, VersionCase{18, "rbw8.cdws", true},
                    VersionCase{19, "rbw8.cdws", false}),
    suite_testing::CaseNameFrom(&VersionCase::major, false));

// The value of "x5" on host version 15, the partner installed and the bar there.
struct RequestCase {
  const char* name;
  std::optional<std::string> settings;  // the whole file; none: no file
  bool asks;
  std::size_t otherRequests = 0;  // keys of other versions that ask, each tested in vain
};

class UpkeepRequestValue : public UpkeepFixture, public testing::WithParamInterface<RequestCase> {};

TEST_P(UpkeepRequestValue, AsksOnlyWhenTheValueReadsAsOne) {
  const RequestCase& c = GetParam();
  StartHost(15);
  WriteSettings(c.settings);
  InstallPartner(PartnerFolder::Plugins);
  InstallWorkspaceFiles();
  AddWorkspaceBar(false);
  // Kept to check that an unasked key's value, even a missing one, is left exactly as it was.
  const auto before = ReadKey("x5");

  const auto calls = SendUpkeep();
  if (c.asks) {
    EXPECT_CALLS(calls, {kEvent, kFolder, kFolder, kMajor, kMajor, kManager, Import("rbw7.xslt"),
                         kBars, kItem, kShow, kMajor, kBars, kItem, kShow});
    EXPECT_EQ(ReadKey("x5"), "0");
  } else {
    std::vector<std::string> expected = {kEvent, kFolder, kFolder};
    // In OtherKeysOnly, x4 and x8 each ask, and each costs one version call before it fails; hence
    // otherRequests is 2.
    expected.insert(expected.end(), c.otherRequests, kMajor);
    expected.insert(expected.end(), {kBars, kItem, kShow});
    EXPECT_CALLS(calls, expected);
    EXPECT_EQ(ReadKey("x5"), before);
  }
  // Reading never creates the file, and a request that is not served never writes it.
  EXPECT_EQ(SettingsFileExists(), c.settings.has_value());
  EXPECT_EQ(WorkspaceBarVisible(), true);
}

// A value asks only when strtol reads it as exactly 1: it stops at the dot of "1.0" and the
// letters of "1abc", and it skips the blank and the sign before " 1" and "+1". "" and "yes" read
// 0, and the overflowing run saturates rather than wrapping to 1.
INSTANTIATE_TEST_SUITE_P(
    Values, UpkeepRequestValue,
    testing::Values(RequestCase{"One", "[MAIN]\nx5=1\n", true},
                    RequestCase{"LeadingZero", "[MAIN]\nx5=01\n", true},
                    RequestCase{"Decimal", "[MAIN]\nx5=1.0\n", true},
                    RequestCase{"Plus", "[MAIN]\nx5=+1\n", true},
                    RequestCase{"LeadingBlank", "[MAIN]\nx5= 1\n", true},
                    RequestCase{"TrailingText", "[MAIN]\nx5=1abc\n", true},
                    RequestCase{"Zero", "[MAIN]\nx5=0\n", false},
                    RequestCase{"Two", "[MAIN]\nx5=2\n", false},
                    RequestCase{"MinusOne", "[MAIN]\nx5=-1\n", false},
                    RequestCase{"Empty", "[MAIN]\nx5=\n", false},
                    RequestCase{"NoDigits", "[MAIN]\nx5=yes\n", false},
                    RequestCase{"Overflowing", "[MAIN]\nx5=100000000000000000001\n", false},
                    RequestCase{"OtherKeysOnly", "[MAIN]\nx4=1\nx8=1\n", false, 2},
                    RequestCase{"OtherSection", "[main2]\nx5=1\n", false},
                    RequestCase{"NotAnIniFile", std::string("\x00\xff\xfe garbage\n[", 13), false},
                    RequestCase{"MissingFile", std::nullopt, false}),
    suite_testing::CaseName());

struct PartnerCase {
  const char* name;
  PartnerFolder folder;
  bool installed;
};

class UpkeepPartner : public UpkeepFixture, public testing::WithParamInterface<PartnerCase> {};

TEST_P(UpkeepPartner, FirstRunAndUpkeepFollowThePartnerFile) {
  const PartnerCase& c = GetParam();
  StartHost(18);
  WriteSettings("[MAIN]\nx8=1\n");
  InstallPartner(c.folder);
  InstallWorkspaceFiles();
  AddWorkspaceBar(false);

  // Either folder is enough; with both present, Plugins is found first and Plugins64 is not
  // tested.
  if (c.installed) {
    EXPECT_CALLS(SendUpkeep(),
                 {kEvent, kFolder, kFolder, kMajor, kMajor, kManager, Import("rbw8.cdws"), kBars,
                  kItem, kShow, kMajor, kBars, kItem, kShow});
    EXPECT_EQ(ReadKey("x8"), "0");
    EXPECT_EQ(WorkspaceBarVisible(), true);
  } else {
    // Without the partner, the request test still asks the version once before RunFirstRun gives
    // up.
    EXPECT_CALLS(SendUpkeep(), {kEvent, kFolder, kFolder, kMajor, kBars, kItem, kDelete});
    EXPECT_EQ(ReadKey("x8"), "1");
    EXPECT_EQ(WorkspaceBarVisible(), std::nullopt);
  }
}

INSTANTIATE_TEST_SUITE_P(Folders, UpkeepPartner,
                         testing::Values(PartnerCase{"Plugins", PartnerFolder::Plugins, true},
                                         PartnerCase{"Plugins64", PartnerFolder::Plugins64, true},
                                         PartnerCase{"Both", PartnerFolder::Both, true},
                                         PartnerCase{"Missing", PartnerFolder::None, false}),
                         suite_testing::CaseName());

TEST_F(Upkeep, PartnerUnderAnotherNameOrFolderDoesNotCount) {
  StartHost(18);
  WriteSettings("[MAIN]\nx8=1\n");
  InstallWorkspaceFiles();
  AddWorkspaceBar(true);
  std::filesystem::create_directories(
      HostFile(u"c:\\Program Files\\Corel\\Graphics\\Programs\\Plugins"));
  // The file has the wrong name but sits in the right folder.
  std::ofstream(HostFile(u"c:\\Program Files\\Corel\\Graphics\\Programs\\Plugins\\vellumor.cpg"))
      << "x";
  // The right name sits one level too high, and as a folder rather than a file.
  std::filesystem::create_directories(
      HostFile(u"c:\\Program Files\\Corel\\Graphics\\vellumor_2.cpg"));

  EXPECT_CALLS(SendUpkeep(), {kEvent, kFolder, kFolder, kMajor, kBars, kItem, kDelete});
  EXPECT_EQ(ReadKey("x8"), "1");
}

TEST_F(Upkeep, MissingBarWithoutPartnerIsNoError) {
  StartHost(18);
  WriteSettings(std::nullopt);

  const auto calls = SendUpkeep();
  // With no settings file and no partner, the version is not asked, and the failed lookup ends
  // DeleteBar quietly.
  EXPECT_CALLS(calls, {kEvent, kFolder, kFolder, kBars, kItem});
  // The host logs the lookup as failed, while the event itself returns without error.
  EXPECT_TRUE(Failed(*session_, kItem));
  EXPECT_FALSE(Failed(*session_, kEvent));
  EXPECT_FALSE(SettingsFileExists());
  EXPECT_TRUE(ShownBoxes().empty());
}

TEST_F(Upkeep, HiddenBarWithPartnerIsShownWithoutImport) {
  StartHost(18);
  InstallPartner(PartnerFolder::Plugins);
  AddWorkspaceBar(false);

  // No request exists, so the first show succeeds and KeepBarShown does not re-import.
  EXPECT_CALLS(SendUpkeep(), {kEvent, kFolder, kFolder, kBars, kItem, kShow});
  EXPECT_EQ(WorkspaceBarVisible(), true);
}

TEST_F(Upkeep, FailedFirstRunImportEndsTheEventWithoutResetOrUpkeep) {
  StartHost(18);
  WriteSettings("[MAIN]\nx8=1\n");
  InstallPartner(PartnerFolder::Plugins);
  AddWorkspaceBar(false);  // the upkeep would show it; it must not run

  EXPECT_CALLS(SendUpkeep(),
               {kEvent, kFolder, kFolder, kMajor, kMajor, kManager, Import("rbw8.cdws")});
  EXPECT_TRUE(Failed(*session_, Import("rbw8.cdws")));
  // Invoke swallows the error and reports success to the host, and no box is shown.
  EXPECT_FALSE(Failed(*session_, kEvent));
  EXPECT_EQ(ReadKey("x8"), "1");
  EXPECT_EQ(WorkspaceBarVisible(), false);
  EXPECT_TRUE(ShownBoxes().empty());
}

TEST_F(Upkeep, FirstRunWorkspaceWithoutTheBarEndsTheEventWithoutReset) {
  StartHost(17);
  WriteSettings("[MAIN]\nx7=1\n");
  InstallPartner(PartnerFolder::Plugins);
  std::filesystem::create_directories(HostFile(u"c:\\pandrel"));
  // A workspace that defines only another bar imports fine, but the first-run show's lookup then
  // fails.
  std::ofstream(HostFile(u"c:\\pandrel\\rbw7.cdws")) << "workspace 1\nbar \"Another\" visible\n";

  EXPECT_CALLS(SendUpkeep(), {kEvent, kFolder, kFolder, kMajor, kMajor, kManager,
                              Import("rbw7.cdws"), kBars, kItem});
  EXPECT_TRUE(Failed(*session_, kItem));
  // The key reset comes after the show, so the request stays for the next event.
  EXPECT_EQ(ReadKey("x7"), "1");
}

struct BrokenWorkspaceCase {
  const char* name;
  std::optional<std::string> content;  // none: no file
};

class UpkeepBrokenWorkspace : public UpkeepFixture,
                              public testing::WithParamInterface<BrokenWorkspaceCase> {};

TEST_P(UpkeepBrokenWorkspace, FailedReimportEndsTheEventQuietly) {
  // Without a settings file no key asks, so the version is asked only for the re-import that the
  // missing bar triggers, and that import fails for every kind of file.
  StartHost(19);
  InstallPartner(PartnerFolder::Plugins64);
  if (GetParam().content) {
    std::filesystem::create_directories(HostFile(u"c:\\pandrel"));
    std::ofstream(HostFile(u"c:\\pandrel\\rbw8.cdws")) << *GetParam().content;
  }

  EXPECT_CALLS(SendUpkeep(),
               {kEvent, kFolder, kFolder, kBars, kItem, kMajor, kManager, Import("rbw8.cdws")});
  EXPECT_TRUE(Failed(*session_, Import("rbw8.cdws")));
  EXPECT_FALSE(Failed(*session_, kEvent));
  // The bar never appears, since each file variant fails the import.
  EXPECT_EQ(WorkspaceBarVisible(), std::nullopt);
  EXPECT_TRUE(ShownBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, UpkeepBrokenWorkspace,
    testing::Values(BrokenWorkspaceCase{"Missing", std::nullopt}, BrokenWorkspaceCase{"Empty", ""},
                    BrokenWorkspaceCase{"NotAWorkspace", "bar \"www.pandrel.example\" visible\n"},
                    BrokenWorkspaceCase{"Binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10)}),
    suite_testing::CaseName());

TEST_F(Upkeep, ReimportThatDoesNotBringTheBarEndsTheEvent) {
  StartHost(14);
  InstallPartner(PartnerFolder::Plugins);
  std::filesystem::create_directories(HostFile(u"c:\\pandrel"));
  // A workspace with no bars imports without error, so the failure comes from the retry's lookup.
  std::ofstream(HostFile(u"c:\\pandrel\\rbw7.xslt")) << "workspace 1\n";

  EXPECT_CALLS(SendUpkeep(), {kEvent, kFolder, kFolder, kBars, kItem, kMajor, kManager,
                              Import("rbw7.xslt"), kBars, kItem});
  EXPECT_EQ(WorkspaceBarVisible(), std::nullopt);
}

TEST_F(Upkeep, ShippedWorkspaceFilesBringTheBar) {
  StartHost(18);
  InstallWorkspaceFiles();
  // Each shipped file is imported into a host whose bar was removed first, so each must bring the
  // bar, shown, on its own.
  for (const char16_t* file :
       {u"c:\\pandrel\\rbw7.xslt", u"c:\\pandrel\\rbw7.cdws", u"c:\\pandrel\\rbw8.cdws"}) {
    // WorkspaceBarVisible holds a value whenever the bar exists, hidden or shown.
    if (WorkspaceBarVisible())
      session_->App().CommandBars().Remove(
          *session_->App().CommandBars().FindByName(u"www.pandrel.example"));
    // The import goes to the simulated application directly, without the plug-in.
    session_->App().ImportWorkspace(file);
    EXPECT_EQ(WorkspaceBarVisible(), true);
  }
}

// Events other than WorkspaceUpkeepEvent: no host call, and the enabled flag unwritten.
TEST_F(Upkeep, OtherEventsDoNothing) {
  StartHost(18);
  WriteSettings("[MAIN]\nx8=1\n");
  InstallPartner(PartnerFolder::Plugins);
  InstallWorkspaceFiles();
  AddWorkspaceBar(false);
  using hostsim::com::SendEvent;

  // Each event reaches Invoke, as its own log entry shows, and causes no further host call.
  EXPECT_CALLS(CallsOf([&] { hostsim::com::SendEnableCommands(*session_); }),
               {"plugin.Invoke(17)"});
  EXPECT_CALLS(CallsOf([&] { SendEvent(*session_, 19, {}); }), {"plugin.Invoke(19)"});
  EXPECT_CALLS(CallsOf([&] { hostsim::com::SendCommand(*session_, u"vellumor.cmd"); }),
               {R"(plugin.Invoke(20, "vellumor.cmd"))"});
  EXPECT_CALLS(CallsOf([&] {
                 SendEvent(*session_, CommandEvent,
                           {_variant_t(u"vellumor.cmd"), _variant_t(static_cast<LONG>(2))});
               }),
               {R"(plugin.Invoke(20, "vellumor.cmd", 2))"});
  // 7 is neither VARIANT_TRUE nor VARIANT_FALSE, so getting it back shows that Invoke leaves the
  // command-state flag unwritten.
  const VARIANT_BOOL sentinel = 7;
  VARIANT_BOOL flag = 0;
  EXPECT_CALLS(
      CallsOf([&] { flag = hostsim::com::AskCommandState(*session_, u"vellumor.cmd", sentinel); }),
      {R"(plugin.Invoke(21, "vellumor.cmd", &bool, 0))"});
  EXPECT_EQ(flag, sentinel);
  // The pending request and the hidden bar stay as set up, since only WorkspaceUpkeepEvent runs
  // the upkeep.
  EXPECT_EQ(ReadKey("x8"), "1");
  EXPECT_EQ(WorkspaceBarVisible(), false);
}

}  // namespace
