// Finding the host versions in both registry views, the suite roots taken from "ConfigDir",
// and the Windows version code.
#include <machine/settings.h>

#include "host_detection.h"
#include "setup_fixture.h"

namespace setup_test {
namespace {

using HostDetection = SetupTest;

// Copies each row's found flag in table order, so a whole detection result compares against one
// vector literal.
std::vector<int> FoundFlags(const std::vector<HostEntry>& table) {
  std::vector<int> found;
  for (const HostEntry& entry : table) found.push_back(entry.found);
  return found;
}

TEST_F(HostDetection, VersionsAreFoundInTheirOwnViewOnly) {
  AddHostEntry(1);  // 15.0, 32-bit view
  AddHostEntry(4);  // 18.0, 32-bit view
  AddHostEntry(8);  // 18.0, 64-bit view
  // Version 14 only in the 64-bit view, where it is never looked for.
  HKEY key = nullptr;
  RegCreateKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Corel\\CorelDRAW\\14.0", 0, nullptr, 0,
                  KEY_ALL_ACCESS | KEY_WOW64_64KEY, nullptr, &key, nullptr);
  RegCloseKey(key);
  std::vector<HostEntry> table;
  // Code 6, like code 4 below, is high enough for detection to read the 64-bit view.
  DetectHostVersions(table, 6);
  // Rows 1, 4 and 8 alone are 1. Rows 4 and 8 hold the same version in the two views, so each view
  // has a row of its own.
  EXPECT_EQ(FoundFlags(table), (std::vector<int>{0, 1, 0, 0, 1, 0, 0, 0, 1, 0}));
  EXPECT_EQ(table[1].root, SuiteRoot(1));
  EXPECT_EQ(table[4].root, SuiteRoot(4));
  EXPECT_EQ(table[8].root, SuiteRoot(8));
  // A row not found keeps an empty root.
  EXPECT_EQ(table[0].root, u"");
}

TEST_F(HostDetection, AllTenEntriesInTableOrder) {
  for (int i = 0; i < 10; ++i) AddHostEntry(i);
  std::vector<HostEntry> table;
  DetectHostVersions(table, 4);
  ASSERT_EQ(table.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    // Each seeded key gives found 1 and the fixture's root at the same index, so the rows come in
    // a fixed order.
    EXPECT_EQ(table[static_cast<std::size_t>(i)].found, 1) << i;
    EXPECT_EQ(table[static_cast<std::size_t>(i)].root, SuiteRoot(i)) << i;
  }
  // Detection again gives the same ten entries, not twenty.
  DetectHostVersions(table, 4);
  EXPECT_EQ(table.size(), 10u);
}

TEST_F(HostDetection, BelowWindowsVistaThe64BitViewIsNotLookedAt) {
  AddHostEntry(4);
  AddHostEntry(8);
  for (int code : {0, 2, 3}) {
    std::vector<HostEntry> table;
    // Codes 0, 2 and 3 all leave the 64-bit view unread, so of the two seeded keys only entry 4 is
    // found.
    DetectHostVersions(table, code);
    EXPECT_EQ(FoundFlags(table), (std::vector<int>{0, 0, 0, 0, 1, 0, 0, 0, 0, 0})) << code;
  }
}

TEST_F(HostDetection, TheRootIsConfigDirWithoutItsLastSixCharacters) {
  const struct {
    std::optional<std::u16string> configDir;
    const char16_t* root;
  } cases[] = {
      {u"c:\\Corel\\X8\\Config", u"c:\\Corel\\X8\\"},
      {u"d:\\Suite\\Draw\\Config", u"d:\\Suite\\Draw\\"},
      {u"Config", u""},    // six characters leave nothing
      {u"Conf", u""},      // fewer too
      {u"xConfig", u"x"},  // seven leave one
      {std::nullopt, u""},
  };
  for (const auto& c : cases) {
    AddHostEntry(2, c.configDir);
    std::vector<HostEntry> table;
    DetectHostVersions(table, 6);
    EXPECT_EQ(table[2].found, 1) << "a key without a readable ConfigDir is still found";
    // Six characters are dropped whatever they are, so the backslash before Config stays, and a
    // value of six characters or fewer gives an empty root.
    EXPECT_EQ(table[2].root, c.root);
  }
}

// The value is read into 260 wide characters, its terminator included.
TEST_F(HostDetection, AConfigDirOfUpTo259CharactersIsRead) {
  for (std::size_t length : {253u, 258u, 259u, 260u, 300u}) {
    SCOPED_TRACE(length);
    std::u16string configDir = u"c:\\";
    while (configDir.size() + 57 < length) configDir += std::u16string(49, u'x') + u"\\";
    configDir += std::u16string(length - configDir.size() - 7, u'y') + u"\\Config";
    ASSERT_EQ(configDir.size(), length);
    AddHostEntry(8, configDir);
    std::vector<HostEntry> table;
    DetectHostVersions(table, 6);
    EXPECT_EQ(table[8].found, 1);
    // 259 characters plus the terminator fill the buffer. 260 or more give no root, yet the key
    // still counts as found.
    EXPECT_EQ(table[8].root, length <= 259 ? configDir.substr(0, length - 6) : u"");
  }
}

TEST_F(HostDetection, AnExpandableConfigDirIsReadAsItStands) {
  HKEY key = nullptr;
  // The 64-bit 18.0 key is row 8. The REG_EXPAND_SZ type does not stop the value being read like a
  // plain string.
  ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Corel\\CorelDRAW\\18.0", 0, nullptr, 0,
                            KEY_ALL_ACCESS | KEY_WOW64_64KEY, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  const std::u16string configDir = u"c:\\Corel\\X8\\Config";
  RegSetValueExW(key, u"ConfigDir", 0, REG_EXPAND_SZ,
                 reinterpret_cast<const BYTE*>(configDir.c_str()),
                 static_cast<DWORD>((configDir.size() + 1) * sizeof(WCHAR)));
  RegCloseKey(key);
  std::vector<HostEntry> table;
  DetectHostVersions(table, 6);
  EXPECT_EQ(table[8].root, u"c:\\Corel\\X8\\");
}

TEST_F(HostDetection, AConfigDirThatIsNotTextGivesNoRoot) {
  HKEY key = nullptr;
  // A REG_DWORD ConfigDir in the 17.0 key, row 7, leaves the row found but with an empty root.
  ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Corel\\CorelDRAW\\17.0", 0, nullptr, 0,
                            KEY_ALL_ACCESS | KEY_WOW64_64KEY, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  const DWORD number = 7;
  RegSetValueExW(key, u"ConfigDir", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number),
                 sizeof number);
  RegCloseKey(key);
  std::vector<HostEntry> table;
  DetectHostVersions(table, 6);
  EXPECT_EQ(table[7].found, 1);
  EXPECT_EQ(table[7].root, u"");
}

TEST_F(HostDetection, ARootIsUsableOnlyWhenFoundAndAbsolute) {
  const struct {
    HostEntry entry;
    bool usable;
  } cases[] = {
      {{1, u"c:\\Corel\\"}, true},
      {{1, u"D:\\"}, true},
      {{0, u"c:\\Corel\\"}, false},
      {{1, u""}, false},
      {{1, u"Corel\\"}, false},
      {{1, u"\\\\server\\x\\"}, false},
      {{1, u"c:Corel\\"}, false},
      {{1, u"1:\\Corel\\"}, false},
      // Forward slashes and the verbatim prefix still name a drive's folder.
      {{1, u"c:/Program Files/Corel/"}, true},
      {{1, u"c:/"}, true},
      {{1, u"\\\\?\\c:\\Corel\\"}, true},
      {{1, u"\\\\?\\D:\\"}, true},
      {{0, u"\\\\?\\c:\\Corel\\"}, false},
      {{1, u"\\\\?\\c:/Corel/"}, false},
      {{1, u"\\\\?\\c:Corel\\"}, false},
      {{1, u"\\\\?\\UNC\\server\\x\\"}, false},
      {{1, u"c:"}, false},
      {{1, u"/Corel/"}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HasUsableRoot(c.entry), c.usable)
        << std::string(c.entry.root.begin(), c.entry.root.end());
  }
}

TEST_F(HostDetection, TheWindowsVersionCode) {
  const struct {
    machine::WindowsVersion version;
    int code;
  } cases[] = {
      {{5, 1, 2600, 2}, 2},   {{5, 2, 3790, 2}, 3}, {{6, 0, 6000, 2}, 4},
      {{6, 1, 7601, 2}, 5},   {{6, 2, 9200, 2}, 6}, {{6, 3, 9600, 2}, 0},
      {{10, 0, 19041, 2}, 0}, {{5, 1, 2600, 1}, 0},  // not NT
      {{4, 10, 2222, 1}, 0},
  };
  // The reported version is saved and put back after the loop. EXPECT failures do not return
  // early, so the restore always runs.
  const machine::WindowsVersion saved = machine::ReportedWindowsVersion();
  // A fourth field of 1 gives 0 even for 5.1, and 6.3 or later map to 0 as well.
  for (const auto& c : cases) {
    machine::SetReportedWindowsVersion(c.version);
    EXPECT_EQ(GetOsVersionCode(), c.code) << c.version.major << "." << c.version.minor;
  }
  machine::SetReportedWindowsVersion(saved);
}

}  // namespace
}  // namespace setup_test
