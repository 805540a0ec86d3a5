// Install and uninstall through the page's buttons: the data files, the plug-in in the
// folders of the ticked versions, the older add-on's files, the host running, the result
// dialog and its button, archives whose names try to escape, and the simulated host loading
// what was installed.
#include <hostsim/com/events.h>
#include <hostsim/com/plugin_host.h>
#include <hostsim/com/session.h>
#include <hostsim/model/creation.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <desktop/responder.h>

#include <fstream>
#include <functional>

#include "host_table.h"
#include "resource_zip.h"
#include "setup/resource.h"
#include "setup_fixture.h"

// Declared for posix_spawn, which hands the test's own environment to the fake process.
extern char** environ;

namespace setup_test {
namespace {

// Folders under a suite root where the plug-ins and the add-on go. Each ends in a backslash, so a
// file name can follow directly.
const std::u16string Plugins = u"Draw\\Plugins\\";
const std::u16string Plugins64 = u"Draw\\Plugins64\\";
const std::u16string Addon = u"Programs\\Addons\\vellumor\\";
// The data files the install writes to c:\pandrel, in the case they carry on the machine.
const char* const kDataFiles[] = {"y1.BMP", "y2.bmp", "y3.bmp", "x8zq.cdws",
                                  "y1.ico", "y2.ico", "y3.ico"};

// A real process of this machine under the given executable name, until the object goes.
class FakeProcess {
 public:
  // Copies /bin/sleep into the folder under the wanted name and starts it for 60 seconds, so the
  // process list shows that image name while the test runs.
  FakeProcess(const std::filesystem::path& folder, const std::string& name) {
    std::filesystem::create_directories(folder);
    path_ = folder / name;
    std::filesystem::copy_file("/bin/sleep", path_);
    const std::string program = path_.string();
    char seconds[] = "60";
    char* argv[] = {const_cast<char*>(program.c_str()), seconds, nullptr};
    EXPECT_EQ(posix_spawn(&pid_, program.c_str(), nullptr, nullptr, argv, environ), 0);
  }
  // SIGKILL ends the process at once and waitpid reaps it, so no zombie outlives the object.
  ~FakeProcess() {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  // Copying is deleted so that two objects never kill and reap the same pid.
  FakeProcess(const FakeProcess&) = delete;
  FakeProcess& operator=(const FakeProcess&) = delete;

 private:
  std::filesystem::path path_;
  pid_t pid_ = 0;
};

// Used for failure text only. Characters outside ASCII become '?', so paths stay readable while
// the messages' other text does not.
std::string Narrow(const std::u16string& text) {
  std::string out;
  for (char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
  return out;
}

class Install : public SetupTest {
 protected:
  // The text of the last message box; empty when none came.
  static std::u16string LastMessage() {
    const auto& boxes = desktop::MessageBoxes();
    return boxes.empty() ? std::u16string() : boxes.back().text;
  }
  // The host-side file for a path under an entry's suite root, for example SuiteRoot(8) +
  // Plugins64 + the plug-in's name.
  std::filesystem::path Installed(int entry, const std::u16string& folder,
                                  const std::u16string& file) const {
    return OnMachine(SuiteRoot(entry) + folder + file);
  }
  // The bytes a correct install must leave in each plug-in folder.
  static std::string Plugin() { return suite_testing::FileBytes(SETUP_OSTRABEL); }
  void ExpectDataFiles() const {
    for (const char* name : kDataFiles) {
      const auto file = prefix_.DriveC() / "pandrel" / name;
      EXPECT_TRUE(std::filesystem::exists(file)) << name;
      // A name such as y1.BMP is lower-cased to find its source file, while the installed file
      // keeps the listed case.
      std::string lower = name;
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      EXPECT_TRUE(suite_testing::FileBytes(file) ==
                  suite_testing::FileBytes(std::filesystem::path(OSTRABEL_DATA) / lower))
          << name;
    }
  }
  // A file of the plug-in or the add-on in each folder of each entry.
  void PlaceEveryFile() {
    // Writes "old" into four files for each of the ten entries, 40 in all, creating folders as
    // needed, so uninstall and failure cases start from known content.
    for (int i = 0; i < 10; ++i) {
      for (const auto& [folder, file] :
           {std::pair{Plugins, u"ostrabel.cpg"}, std::pair{Plugins64, u"ostrabel.cpg"},
            std::pair{Addon, u"AppUI.xslt"}, std::pair{Addon, u"CorelDrw.addon"}}) {
        const auto path = Installed(i, folder, file);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << "old";
      }
    }
  }
};

TEST_F(Install, TickedVersionsGetThePluginInTheirFoldersAndTheDataFilesAlwaysCome) {
  // Every entry is seeded, so all ten boxes are found.
  for (int i = 0; i < 10; ++i) AddHostEntry(i);
  OpenMainWindow();
  // Entries 0 to 9 ticked but 3 (X7 starts unticked) and 7 (cleared by the user).
  ClickBox(7);
  // ClickBox toggles the box, so entry 7 goes from ticked to unticked here.
  ASSERT_FALSE(window_->GetPage()->TickedBoxes()[7]);
  const auto result = RunOperation(IDC_INSTALL);
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->bitmap, static_cast<UINT>(IDB_RESULT_INSTALLED));
  ExpectDataFiles();
  // For each entry, whether its 32-bit and 64-bit plug-in folders receive the plug-in. Only
  // entries 2, 4, 6, 8 and 9 get the 64-bit copy, and the unticked 3 and 7 get neither.
  const struct {
    int entry;
    bool plugins;
    bool plugins64;
  } expected[] = {{0, true, false}, {1, true, false}, {2, true, true}, {3, false, false},
                  {4, true, true},  {5, true, false}, {6, true, true}, {7, false, false},
                  {8, true, true},  {9, true, true}};
  for (const auto& e : expected) {
    SCOPED_TRACE(e.entry);
    EXPECT_EQ(std::filesystem::exists(Installed(e.entry, Plugins, u"ostrabel.cpg")), e.plugins);
    EXPECT_EQ(std::filesystem::exists(Installed(e.entry, Plugins64, u"ostrabel.cpg")), e.plugins64);
    // Existence alone would pass a partly written file, so the bytes are compared too.
    if (e.plugins) {
      EXPECT_TRUE(suite_testing::FileBytes(Installed(e.entry, Plugins, u"ostrabel.cpg")) ==
                  Plugin());
    }
  }
  // Entry 5 asks for a file the archive does not hold.
  EXPECT_FALSE(std::filesystem::exists(Installed(5, Plugins, u"vellumorin.cpg")));
  EXPECT_TRUE(IsWindow(window_->m_hWnd)) << "Escape returns to the page";
}

TEST_F(Install, ASecondInstallReplacesEveryFile) {
  AddHostEntry(8);
  OpenMainWindow();
  RunOperation(IDC_INSTALL);
  const auto plugin = Installed(8, Plugins64, u"ostrabel.cpg");
  const auto picture = prefix_.DriveC() / "pandrel" / "y2.bmp";
  // Both files get other bytes, so the second install is seen to replace them rather than skip
  // them because they exist.
  std::ofstream(plugin, std::ios::trunc) << "changed";
  std::ofstream(picture, std::ios::trunc) << "changed";
  const auto again = RunOperation(IDC_INSTALL);
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(again->bitmap, static_cast<UINT>(IDB_RESULT_INSTALLED));
  EXPECT_TRUE(suite_testing::FileBytes(plugin) == Plugin());
  ExpectDataFiles();
}

TEST_F(Install, WithNothingTickedOnlyTheDataFilesCome) {
  AddHostEntry(3);  // X7: found, offered unticked
  OpenMainWindow();
  const auto result = RunOperation(IDC_INSTALL);
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->bitmap, static_cast<UINT>(IDB_RESULT_INSTALLED));
  ExpectDataFiles();
  for (const auto& file : FilesOnC())
    EXPECT_EQ(file.rfind(u"c:\\pandrel\\", 0), 0u) << std::string(file.begin(), file.end());
}

TEST_F(Install, AVersionWithoutARootWritesNothingAndIsNamed) {
  // Entry 4 has no ConfigDir, entry 8 has one that leaves an empty root, and entry 9 has one that
  // leaves the relative root Suite\.
  AddHostEntry(4, std::nullopt);
  AddHostEntry(8, u"Config");         // leaves an empty root
  AddHostEntry(9, u"Suite\\Config");  // leaves a relative one
  // Where relative plug-in folders would lead from the current folder.
  std::filesystem::create_directories(prefix_.DriveC() / "work" / "Draw");
  std::filesystem::create_directories(prefix_.DriveC() / "work" / "Suite" / "Draw");
  WCHAR previous[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, previous);
  // With c:\work current, a relative plug-in folder would resolve under c:\work, where the folders
  // made above exist.
  ASSERT_TRUE(SetCurrentDirectoryW(u"c:\\work"));
  OpenMainWindow();
  // A found version without a usable root still shows its box, and entry 8 is ticked, so only the
  // operation itself can refuse it.
  ASSERT_TRUE(window_->GetPage()->Box(4)->IsWindowVisible());
  ASSERT_TRUE(window_->GetPage()->TickedBoxes()[8]);
  // Files the uninstall removed again would go unseen at the end: look after each step.
  for (int button : {IDC_INSTALL, IDC_UNINSTALL}) {
    SCOPED_TRACE(button);
    // Clearing first makes LastMessage this step's own message.
    desktop::ClearMessageBoxes();
    EXPECT_FALSE(RunOperation(button).has_value()) << "no success picture";
    for (const auto& file : FilesOnC())
      EXPECT_EQ(file.rfind(u"c:\\pandrel\\", 0), 0u) << std::string(file.begin(), file.end());
    const std::u16string said = LastMessage();
    // Each of the three versions must be named by its label, once for install and again for
    // uninstall.
    for (const char16_t* version :
         {u"CorelDRAW X8：", u"CorelDRAW X8 64位：", u"CorelDRAW 19_64位："})
      EXPECT_NE(said.find(version), std::u16string::npos) << Narrow(said);
  }
  // Puts the current folder back for the tests that follow.
  SetCurrentDirectoryW(previous);
}

// Forward slashes and the verbatim prefix are absolute roots on a drive like any other.
TEST_F(Install, RootsWithForwardSlashesOrTheVerbatimPrefixAreUsed) {
  // Cutting six characters gives the roots c:/Suites/S4/ and \\?\c:\Suites\S8\.
  AddHostEntry(4, u"c:/Suites/S4/Config");
  AddHostEntry(8, u"\\\\?\\c:\\Suites\\S8\\Config");
  std::filesystem::create_directories(prefix_.DriveC() / "Suites" / "S8" / "Draw");
  OpenMainWindow();
  const auto result = RunOperation(IDC_INSTALL);
  ASSERT_TRUE(result.has_value()) << Narrow(LastMessage());
  EXPECT_EQ(result->bitmap, static_cast<UINT>(IDB_RESULT_INSTALLED));
  for (const auto& [entry, folder] : {std::pair{4, Plugins}, std::pair{4, Plugins64},
                                      std::pair{8, Plugins}, std::pair{8, Plugins64}}) {
    EXPECT_TRUE(suite_testing::FileBytes(Installed(entry, folder, u"ostrabel.cpg")) == Plugin())
        << entry << Narrow(folder);
  }
  // Uninstall reaches the same files through both root forms.
  RunOperation(IDC_UNINSTALL);
  EXPECT_FALSE(std::filesystem::exists(Installed(8, Plugins64, u"ostrabel.cpg")));
  EXPECT_FALSE(std::filesystem::exists(Installed(4, Plugins, u"ostrabel.cpg")));
}

// Whatever keeps a file from being written, the user is told which, and the old plug-in and
// data files stay as they were.
TEST_F(Install, WhatCouldNotBeWrittenIsNamedInsteadOfSuccess) {
  const auto plugin64 = [this] { return Installed(8, Plugins64, u"ostrabel.cpg"); };
  const auto plugin32 = [this] { return Installed(8, Plugins, u"ostrabel.cpg"); };
  const struct {
    const char* what;
    std::function<void()> arrange;
    std::vector<std::u16string> named;
  } cases[] = {
      {"a read-only plug-in",
       [&] {
         // Read-only makes replacing the 64-bit plug-in fail. The attribute is cleared again at
         // the end of each case.
         SetFileAttributesW((SuiteRoot(8) + Plugins64 + u"ostrabel.cpg").c_str(),
                            FILE_ATTRIBUTE_READONLY);
       },
       {SuiteRoot(8) + Plugins64 + u"ostrabel.cpg"}},
      {"the data folder being a file",
       [&] {
         // A file named pandrel where the data folder belongs makes the data files fail. Two of
         // their paths are checked in the message.
         std::filesystem::remove_all(prefix_.DriveC() / "pandrel");
         std::ofstream(prefix_.DriveC() / "pandrel") << "old";
       },
       {u"c:\\pandrel\\y1.bmp", u"c:\\pandrel\\y3.ico"}},
      {"a plug-in folder that is a file",
       [&] {
         // The 32-bit plug-in folder becomes a file, so only that plug-in cannot be written.
         std::filesystem::remove_all(plugin32().parent_path());
         std::ofstream(plugin32().parent_path()) << "old";
       },
       {SuiteRoot(8) + Plugins + u"ostrabel.cpg"}},
  };
  AddHostEntry(8);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from the "old" files and an existing data folder, then its arrangement
    // breaks one thing.
    PlaceEveryFile();
    std::filesystem::create_directories(prefix_.DriveC() / "pandrel");
    c.arrange();
    OpenMainWindow();
    desktop::ClearMessageBoxes();
    EXPECT_FALSE(RunOperation(IDC_INSTALL).has_value()) << "no success picture";
    // Exactly one box appears: the error message, with no success dialog.
    ASSERT_EQ(desktop::MessageBoxes().size(), 1u);
    const std::u16string said = LastMessage();
    EXPECT_EQ(said.rfind(u"安装没有完成，以下文件没有写入：", 0), 0u) << Narrow(said);
    for (const std::u16string& path : c.named)
      EXPECT_NE(said.find(path), std::u16string::npos) << Narrow(path) << "\n" << Narrow(said);
    EXPECT_EQ(desktop::MessageBoxes().back().style & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
    // Whatever failed, the 64-bit plug-in is either still "old" or the whole new plug-in, never a
    // mixture.
    if (std::filesystem::is_regular_file(plugin64())) {
      EXPECT_TRUE(suite_testing::FileBytes(plugin64()) == "old" ||
                  suite_testing::FileBytes(plugin64()) == Plugin());
    }
    // No file with .part in its name may remain anywhere on c: after a failure.
    for (const auto& file : FilesOnC())
      EXPECT_EQ(file.find(u".part"), std::u16string::npos) << Narrow(file);
    // The window is closed before cleanup, and the read-only flag is cleared so the next case's
    // PlaceEveryFile can overwrite the file.
    CloseMainWindow();
    SetFileAttributesW((SuiteRoot(8) + Plugins64 + u"ostrabel.cpg").c_str(), FILE_ATTRIBUTE_NORMAL);
    std::filesystem::remove_all(prefix_.DriveC() / "pandrel");
    std::filesystem::remove_all(plugin32().parent_path());
  }
}

// A plug-in the host holds open can be neither replaced nor deleted: both say so, and the
// file stays whole.
TEST_F(Install, APluginHeldOpenIsNamedByInstallAndUninstall) {
  AddHostEntry(8);
  PlaceEveryFile();
  OpenMainWindow();
  const std::u16string plugin = SuiteRoot(8) + Plugins64 + u"ostrabel.cpg";
  // Opened with read sharing only, so while the handle lives the installer can neither write nor
  // delete the file.
  const HANDLE held = CreateFileW(plugin.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  for (const auto& [button, opening] :
       {std::pair{IDC_INSTALL, u"安装没有完成"}, std::pair{IDC_UNINSTALL, u"卸载没有完成"}}) {
    desktop::ClearMessageBoxes();
    EXPECT_FALSE(RunOperation(button).has_value());
    const std::u16string said = LastMessage();
    EXPECT_EQ(said.rfind(opening, 0), 0u) << Narrow(said);
    EXPECT_NE(said.find(plugin), std::u16string::npos) << Narrow(said);
    // The 32-bit plug-in is not named, so a held file stops only itself, not the rest of its
    // version.
    EXPECT_EQ(said.find(SuiteRoot(8) + Plugins + u"ostrabel.cpg"), std::u16string::npos)
        << "the other plug-in was done";
    // The held file keeps its "old" bytes after both operations.
    EXPECT_EQ(suite_testing::FileBytes(OnMachine(plugin)), "old");
  }
  CloseHandle(held);
}

TEST_F(Install, UninstallRemovesWhatTheTableSaysForEachTickedVersion) {
  // The files each entry's uninstall removes: plug-in (32), plug-in (64), add-on.
  const struct {
    bool plugins;
    bool plugins64;
    bool addon;
  } removes[] = {{true, false, false}, {true, false, true}, {true, true, true},
                 {true, true, false},  {true, true, true},  {true, true, false},
                 {true, true, false},  {true, true, false}, {true, true, false},
                 {true, true, false}};
  for (int i = 0; i < 10; ++i) AddHostEntry(i);
  // One version is ticked per round. For example, only = 1 removes that entry's 32-bit plug-in and
  // both add-on files but leaves its Plugins64 file, and every other entry keeps all of its files.
  for (int only = 0; only < 10; ++only) {
    SCOPED_TRACE(only);
    // Files removed in the previous round are put back first.
    PlaceEveryFile();
    OpenMainWindow();
    for (int i = 0; i < 10; ++i) SetTicked(i, i == only);
    const auto result = RunOperation(IDC_UNINSTALL);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->bitmap, static_cast<UINT>(IDB_RESULT_UNINSTALLED));
    for (int i = 0; i < 10; ++i) {
      const auto& r = removes[i];
      const bool mine = i == only;
      EXPECT_EQ(std::filesystem::exists(Installed(i, Plugins, u"ostrabel.cpg")),
                !(mine && r.plugins))
          << i;
      EXPECT_EQ(std::filesystem::exists(Installed(i, Plugins64, u"ostrabel.cpg")),
                !(mine && r.plugins64))
          << i;
      EXPECT_EQ(std::filesystem::exists(Installed(i, Addon, u"AppUI.xslt")), !(mine && r.addon))
          << i;
      EXPECT_EQ(std::filesystem::exists(Installed(i, Addon, u"CorelDrw.addon")), !(mine && r.addon))
          << i;
    }
    CloseMainWindow();
  }
}

TEST_F(Install, UninstallLeavesTheDataFiles) {
  AddHostEntry(6);
  OpenMainWindow();
  RunOperation(IDC_INSTALL);
  ASSERT_TRUE(std::filesystem::exists(Installed(6, Plugins64, u"ostrabel.cpg")));
  RunOperation(IDC_UNINSTALL);
  EXPECT_FALSE(std::filesystem::exists(Installed(6, Plugins64, u"ostrabel.cpg")));
  EXPECT_FALSE(std::filesystem::exists(Installed(6, Plugins, u"ostrabel.cpg")));
  // Uninstall removed both plug-in copies but left the data files in c:\pandrel.
  ExpectDataFiles();
}

TEST_F(Install, TheRunningHostStopsBothAndTouchesNothing) {
  AddHostEntry(4);
  PlaceEveryFile();
  OpenMainWindow();
  const auto before = FilesOnC();
  // The fake host starts after the page opens. The running check happens at each button press.
  FakeProcess host(prefix_.Root() / "bin", "CorelDRW.exe");
  for (int button : {IDC_INSTALL, IDC_UNINSTALL}) {
    const auto result = RunOperation(button);
    ASSERT_TRUE(result.has_value()) << button;
    EXPECT_EQ(result->bitmap, static_cast<UINT>(IDB_RESULT_HOST_RUNNING)) << button;
    // The listing matches the one taken before, so nothing was written or deleted.
    EXPECT_EQ(FilesOnC(), before) << button;
  }
}

TEST_F(Install, AHostNamedInOtherLettersDoesNotStopIt) {
  AddHostEntry(4);
  OpenMainWindow();
  // This name differs only in case. The exact comparison in IsProcessRunning does not match it, so
  // the install goes ahead.
  FakeProcess other(prefix_.Root() / "bin", "coreldrw.exe");
  const auto result = RunOperation(IDC_INSTALL);
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->bitmap, static_cast<UINT>(IDB_RESULT_INSTALLED));
  EXPECT_TRUE(std::filesystem::exists(Installed(4, Plugins, u"ostrabel.cpg")));
}

TEST_F(Install, TheResultSitsCentredOverTheWindowAnd120Lower) {
  // No host entry is added; with only data files to write, the success picture still comes.
  OpenMainWindow();
  const auto result = RunOperation(IDC_INSTALL);
  ASSERT_TRUE(result.has_value());
  CRect main;
  window_->GetWindowRect(&main);
  const CPoint centre = main.CenterPoint();
  // Mess centres itself and then moves down 120 pixels. One pixel either way is allowed for
  // halving odd sizes.
  EXPECT_LE(std::abs(result->rect.CenterPoint().x - centre.x), 1);
  EXPECT_LE(std::abs(result->rect.CenterPoint().y - (centre.y + 120)), 1);
}

TEST_F(Install, TheResultButtonEndsTheProgram) {
  AddHostEntry(4);
  OpenMainWindow();
  // The result dialog's button sends WM_CLOSE to the main window, so the whole program window
  // goes.
  const auto result = RunOperation(IDC_INSTALL, DialogAnswer::Button);
  ASSERT_TRUE(result.has_value());
  EXPECT_FALSE(IsWindow(window_->m_hWnd));
  EXPECT_EQ(FindWindowW(u"#32770", nullptr), nullptr) << "no dialog is left either";
  // The plug-in was written before the dialog appeared, so closing the program does not undo it.
  EXPECT_TRUE(std::filesystem::exists(Installed(4, Plugins, u"ostrabel.cpg")));
}

// Only the button ends the program: Enter, Escape and the system menu's Close end the dialog
// alone, and the page can be used again.
TEST_F(Install, OtherWaysOutOfTheResultReturnToThePage) {
  AddHostEntry(4);
  OpenMainWindow();
  for (DialogAnswer answer :
       {DialogAnswer::Enter, DialogAnswer::SystemClose, DialogAnswer::Escape}) {
    SCOPED_TRACE(static_cast<int>(answer));
    // Nothing was installed, yet uninstall shows the success picture: files that are already
    // absent count as done.
    const auto result = RunOperation(IDC_UNINSTALL, answer);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->bitmap, static_cast<UINT>(IDB_RESULT_UNINSTALLED));
    ASSERT_TRUE(IsWindow(window_->m_hWnd));
    EXPECT_EQ(FindWindowW(u"#32770", u""), nullptr) << "the dialog is gone";
  }
  EXPECT_TRUE(RunOperation(IDC_INSTALL).has_value()) << "the page still works";
  EXPECT_TRUE(std::filesystem::exists(Installed(4, Plugins, u"ostrabel.cpg")));
}

TEST_F(Install, EntryNamesNeverLeaveTheRootsOrTheDataFolder) {
  for (int i = 0; i < 10; ++i) AddHostEntry(i);
  // A module whose MYZIP resources hold entries with climbing names is copied to c: and loaded,
  // and the resource handle is swapped so that every extraction reads its archives.
  std::filesystem::copy_file(SETUP_ESCAPING_ARCHIVES, prefix_.DriveC() / "escaping.dll");
  const HMODULE archives = LoadLibraryW(u"c:\\escaping.dll");
  ASSERT_NE(archives, nullptr);
  const HINSTANCE own = AfxGetResourceHandle();
  OpenMainWindow();
  for (int i = 0; i < 10; ++i) SetTicked(i, true);
  AfxSetResourceHandle(archives);
  const auto result = RunOperation(IDC_INSTALL);
  // Even an entry asked for by its climbing name lands in the folder asked for.
  ExtractResourceZipEntry(u"c:\\pandrel", IDR_ZIP_PLUGIN_32, u"../../ostrabel.cpg");
  // An absolute entry name is written as a path beneath the folder: c:\escape\y2.bmp ends up as
  // c:\pandrel\escape\y2.bmp.
  ExtractResourceZipEntry(u"c:\\pandrel", IDR_ZIP_PLUGIN_32, u"c:\\escape\\y2.bmp");
  // The handle is restored and the module file deleted before any ASSERT, so a failure cannot
  // leave the handle swapped, and the module file is not among the files checked below.
  AfxSetResourceHandle(own);
  std::filesystem::remove(prefix_.DriveC() / "escaping.dll");
  FreeLibrary(archives);
  ASSERT_TRUE(result.has_value());
  const auto files = FilesOnC();
  EXPECT_FALSE(files.empty());
  for (const auto& file : files) {
    bool inside = file.rfind(u"c:\\pandrel\\", 0) == 0;
    for (int i = 0; i < 10; ++i) {
      std::u16string root = SuiteRoot(i);
      // The root is lower-cased before the prefix test against the listed paths. The prefix
      // draw\plugins also covers Plugins64.
      for (char16_t& c : root) c = static_cast<char16_t>(std::tolower(c));
      inside = inside || file.rfind(root + u"draw\\plugins", 0) == 0;
    }
    EXPECT_TRUE(inside) << std::string(file.begin(), file.end());
  }
  // What the archives hold under the names asked for still arrives.
  EXPECT_TRUE(std::filesystem::exists(Installed(4, Plugins, u"ostrabel.cpg")));
  EXPECT_TRUE(std::filesystem::exists(prefix_.DriveC() / "pandrel" / "y1.ico"));
  EXPECT_TRUE(std::filesystem::exists(prefix_.DriveC() / "pandrel" / "ostrabel.cpg"));
  EXPECT_TRUE(std::filesystem::exists(prefix_.DriveC() / "pandrel" / "escape" / "y2.bmp"));
}

// What the installer leaves is what the host needs: ostrabel from the plug-in folder finds
// its pictures and workspace in the data folder and turns a text into curves.
TEST_F(Install, TheSimulatedHostLoadsTheInstalledPluginAndConvertsAText) {
  AddHostEntry(8, u"c:\\Program Files\\Corel\\CorelDRAW Graphics Suite X8\\Config");
  OpenMainWindow();
  RunOperation(IDC_INSTALL);
  const auto plugin = OnMachine(
      u"c:\\Program Files\\Corel\\CorelDRAW Graphics Suite X8\\Draw\\Plugins64\\ostrabel.cpg");
  ASSERT_TRUE(std::filesystem::exists(plugin));

  hostsim::model::HostSettings settings;
  // Major version 18, with text 18.0, matches entry 8, whose 64-bit folder holds the plug-in
  // loaded below.
  settings.majorVersion = 18;
  settings.versionText = u"18.0";
  auto session = std::make_shared<hostsim::com::HostSession>(settings);
  hostsim::com::LoadedPlugin loaded(session, plugin.string());
  EXPECT_EQ(loaded.BeginSessionResult(), S_OK) << "its pictures and workspace were there";
  const auto bar = session->App().CommandBars().FindByName(u"vellumor1");
  ASSERT_TRUE(bar.has_value()) << "the workspace's command bar";
  // Every control's icon path lies in c:\pandrel\, where the install put the pictures.
  for (const auto& control : session->App().CommandBars().Bar(*bar).controls)
    EXPECT_EQ(control.iconPath.rfind(u"c:\\pandrel\\", 0), 0u);

  hostsim::model::Document& document = session->App().CreateDocument();
  const auto layer = document.Content().Pages().at(0).layers.back();
  hostsim::model::TextStyle style;
  style.fontSize = 24;
  // An artistic text at 20, 200 in 24-point type. After the plug-in's command it must be a curve
  // shape.
  const auto text = hostsim::model::CreateArtisticText(document, layer, 20, 200, u"Pandrel", style);
  hostsim::com::SendCommand(*session, u"kqm_tocurse");
  EXPECT_EQ(document.Content().GetShape(text).kind, hostsim::model::ShapeKind::Curve);
  loaded.Unload();
}

}  // namespace
}  // namespace setup_test
