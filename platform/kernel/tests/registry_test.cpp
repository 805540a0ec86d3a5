/*
 * Checks the emulated registry calls against Windows behaviour and against the hive files the
 * prefix keeps in registry export text: system.reg for machine keys and user.reg for the current
 * user's. Each test works in its own ScopedPrefix, and a nested ScopedPrefix has a registry of its
 * own. That lets a test copy a hive into it and read the file back as the next process would.
 * SetUp and TearDown drain machine::TakeProblems so each test sees only its own reports, and
 * TearDown also restores the administrator rights that one test drops. The helpers create, open,
 * write and read string values so that each case states only paths, names and data.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "machine/diagnostics.h"
#include "machine/scoped_prefix.h"
#include "machine/settings.h"
#include "test_support.h"
#include "winreg.h"

namespace {

using kernel_test::WriteHostFile;

class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override { machine::TakeProblems(); }  // those of earlier tests
  void TearDown() override {
    machine::SetAdministrator(true);
    machine::TakeProblems();
  }

  // A failed create is reported with EXPECT, so the test continues with a null key; the
  // disposition is discarded.
  static HKEY Create(HKEY root, const char16_t* path, REGSAM access = KEY_ALL_ACCESS) {
    HKEY key = nullptr;
    DWORD disposition = 0;
    EXPECT_EQ(RegCreateKeyExW(root, path, 0, nullptr, 0, access, nullptr, &key, &disposition),
              ERROR_SUCCESS);
    return key;
  }

  static LSTATUS Open(HKEY root, const char16_t* path, REGSAM access, HKEY* key) {
    return RegOpenKeyExW(root, path, 0, access, key);
  }

  static void SetString(HKEY key, const char16_t* name, const std::u16string& text,
                        DWORD type = REG_SZ) {
    // The size is in bytes and counts the terminator: four characters give 10 bytes. ASSERT inside
    // a void helper returns only from the helper, so the calling test keeps running.
    ASSERT_EQ(RegSetValueExW(key, name, 0, type, reinterpret_cast<const BYTE*>(text.c_str()),
                             static_cast<DWORD>((text.size() + 1) * sizeof(char16_t))),
              ERROR_SUCCESS);
  }

  static std::u16string GetString(HKEY key, const char16_t* name, DWORD* type = nullptr) {
    // The zeroed buffer ends the string even if the data has no terminator; the text is read up to
    // its first zero.
    WCHAR buffer[260] = {};
    DWORD size = sizeof buffer;
    if (RegQueryValueExW(key, name, nullptr, type, reinterpret_cast<BYTE*>(buffer), &size) !=
        ERROR_SUCCESS) {
      // Any failure gives this marker, a missing value and data over the 520-byte buffer alike.
      return u"<missing>";
    }
    return std::u16string(buffer);
  }

  machine::ScopedPrefix prefix_;
};

TEST_F(RegistryTest, StoresTheThreeValueTypes) {
  HKEY key = Create(HKEY_CURRENT_USER, u"pandrel\\18.0\\MFC\\parvane");
  SetString(key, u"bjbj", u"0.1");
  SetString(key, u"root", u"%ProgramFiles%\\Corel", REG_EXPAND_SZ);
  const DWORD x = 500;
  ASSERT_EQ(RegSetValueExW(key, u"px", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&x), sizeof x),
            ERROR_SUCCESS);

  DWORD type = 0;
  EXPECT_EQ(GetString(key, u"BJBJ", &type), u"0.1");  // value names ignore case
  EXPECT_EQ(type, REG_SZ);
  // An expand string is stored and read back unexpanded.
  EXPECT_EQ(GetString(key, u"root", &type), u"%ProgramFiles%\\Corel");
  EXPECT_EQ(type, REG_EXPAND_SZ);
  DWORD read = 0, size = sizeof read;
  EXPECT_EQ(RegQueryValueExW(key, u"px", nullptr, &type, reinterpret_cast<BYTE*>(&read), &size),
            ERROR_SUCCESS);
  EXPECT_EQ(type, REG_DWORD);
  EXPECT_EQ(read, 500u);
  // The size is written back as the data's four bytes.
  EXPECT_EQ(size, 4u);
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  // A second close of the same handle is rejected as an invalid handle.
  EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
}

TEST_F(RegistryTest, QuerySizesFollowWindows) {
  HKEY key = Create(HKEY_CURRENT_USER, u"k");
  SetString(key, u"s", u"abcd");
  DWORD size = 0;
  // A null buffer asks for the size alone: "abcd" and its terminator are 5 units, 10 bytes.
  EXPECT_EQ(RegQueryValueExW(key, u"s", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, 10u);
  BYTE small[4];
  size = sizeof small;
  // A 4-byte buffer is too small: the call gives ERROR_MORE_DATA and sets size to the 10 bytes
  // needed.
  EXPECT_EQ(RegQueryValueExW(key, u"s", nullptr, nullptr, small, &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, 10u);
  EXPECT_EQ(RegQueryValueExW(key, u"nothing", nullptr, nullptr, nullptr, &size),
            ERROR_FILE_NOT_FOUND);
  RegCloseKey(key);
}

TEST_F(RegistryTest, KeysIgnoreCaseAndATrailingBackslash) {
  HKEY key = Create(HKEY_CURRENT_USER, u"pandrel\\X8\\MFC\\parvane");
  SetString(key, u"bj", u"2");
  RegCloseKey(key);
  HKEY again = nullptr;
  // Path parts match without regard to case, and a trailing backslash is ignored.
  ASSERT_EQ(Open(HKEY_CURRENT_USER, u"PANDREL\\x8\\mfc\\parvane\\", KEY_READ, &again),
            ERROR_SUCCESS);
  EXPECT_EQ(GetString(again, u"bj"), u"2");
  RegCloseKey(again);
  DWORD disposition = 0;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"Pandrel\\X8\\MFC\\Parvane\\", 0, nullptr, 0,
                            KEY_ALL_ACCESS, nullptr, &again, &disposition),
            ERROR_SUCCESS);
  // Create also matches this way, so it opens the existing key instead of making another.
  EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
  RegCloseKey(again);
  EXPECT_EQ(Open(HKEY_CURRENT_USER, u"pandrel\\missing", KEY_READ, &again), ERROR_FILE_NOT_FOUND);
}

struct ViewCase {
  const char16_t* writtenAs;  // path written with KEY_WOW64_32KEY
  REGSAM view;
  const char16_t* readAs;
  bool found;
};

TEST_F(RegistryTest, SoftwareHasA32BitView) {
  // Writing through the 32-bit view under HKEY_LOCAL_MACHINE\SOFTWARE places the key under
  // WOW6432Node.
  HKEY key = Create(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Corel\\CorelDRAW\\16.0",
                    KEY_ALL_ACCESS | KEY_WOW64_32KEY);
  SetString(key, u"ConfigDir", u"C:\\Program Files (x86)\\Corel\\X6\\Config");
  RegCloseKey(key);
  const ViewCase cases[] = {
      {nullptr, KEY_WOW64_32KEY, u"SOFTWARE\\Corel\\CorelDRAW\\16.0", true},
      {nullptr, KEY_WOW64_64KEY, u"SOFTWARE\\Corel\\CorelDRAW\\16.0", false},
      {nullptr, 0, u"SOFTWARE\\Corel\\CorelDRAW\\16.0", false},  // a 64-bit process sees 64 bits
      {nullptr, KEY_WOW64_64KEY, u"SOFTWARE\\WOW6432Node\\Corel\\CorelDRAW\\16.0", true},
      {nullptr, KEY_WOW64_32KEY, u"software\\wow6432node\\Corel\\CorelDRAW\\16.0", true},
  };
  // The 32-bit view finds the key by its plain path. The 64-bit view and no flag find it only
  // through WOW6432Node, and that path also works in the 32-bit view, matched without case.
  for (const auto& c : cases) {
    HKEY opened = nullptr;
    const LSTATUS status = Open(HKEY_LOCAL_MACHINE, c.readAs, KEY_ALL_ACCESS | c.view, &opened);
    EXPECT_EQ(status == ERROR_SUCCESS, c.found)
        << kernel_test::Utf8(c.readAs) << " view " << c.view;
    if (status == ERROR_SUCCESS) {
      EXPECT_EQ(GetString(opened, u"ConfigDir"), u"C:\\Program Files (x86)\\Corel\\X6\\Config");
      RegCloseKey(opened);
    }
  }
  // The current user's keys have one view.
  HKEY user = Create(HKEY_CURRENT_USER, u"SOFTWARE\\x", KEY_ALL_ACCESS | KEY_WOW64_32KEY);
  RegCloseKey(user);
  // The key written through the 32-bit view opens in the 64-bit view at the same path.
  EXPECT_EQ(Open(HKEY_CURRENT_USER, u"SOFTWARE\\x", KEY_READ | KEY_WOW64_64KEY, &user),
            ERROR_SUCCESS);
  RegCloseKey(user);
}

TEST_F(RegistryTest, RightsAreChecked) {
  HKEY key = Create(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Corel\\CorelDRAW\\18.0");
  RegCloseKey(key);
  ASSERT_EQ(Open(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Corel\\CorelDRAW\\18.0", KEY_READ, &key),
            ERROR_SUCCESS);
  const DWORD one = 1;
  // A KEY_READ handle refuses writes and a KEY_SET_VALUE handle refuses reads, so the check is on
  // the handle's rights.
  EXPECT_EQ(RegSetValueExW(key, u"v", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4),
            ERROR_ACCESS_DENIED);
  RegCloseKey(key);
  ASSERT_EQ(Open(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Corel\\CorelDRAW\\18.0", KEY_SET_VALUE, &key),
            ERROR_SUCCESS);
  DWORD size = 4;
  EXPECT_EQ(RegQueryValueExW(key, u"v", nullptr, nullptr, nullptr, &size), ERROR_ACCESS_DENIED);
  RegCloseKey(key);

  machine::SetAdministrator(false);  // full access to the machine's keys needs an administrator
  EXPECT_EQ(Open(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Corel\\CorelDRAW\\18.0", KEY_ALL_ACCESS, &key),
            ERROR_ACCESS_DENIED);
  // Reading machine keys still works without administrator rights.
  EXPECT_EQ(Open(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Corel\\CorelDRAW\\18.0", KEY_READ, &key),
            ERROR_SUCCESS);
  RegCloseKey(key);
  // The current user's keys can still be created with full access without those rights.
  HKEY user = Create(HKEY_CURRENT_USER, u"pandrel");
  RegCloseKey(user);
}

TEST_F(RegistryTest, PersistsAsRegistryExportText) {
  // The key written through the 32-bit view appears in system.reg under WOW6432Node.
  HKEY key = Create(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Corel\\CorelDRAW\\17.0",
                    KEY_ALL_ACCESS | KEY_WOW64_32KEY);
  SetString(key, u"ConfigDir", u"C:\\Corel \"X7\"\\Config");
  const DWORD flag = 0x12AB;
  RegSetValueExW(key, u"Flag", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&flag), 4);
  SetString(key, nullptr, u"default");
  RegCloseKey(key);
  const std::string text = suite_testing::FileBytes(prefix_.Root() / "system.reg");
  EXPECT_EQ(text.rfind("Windows Registry Editor Version 5.00\r\n", 0), 0u);
  EXPECT_NE(text.find("[HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\Corel\\CorelDRAW\\17.0]\r\n"),
            std::string::npos);
  // In the file, strings have their backslashes and quotes escaped, a DWORD is eight lower-case
  // hex digits (0x12AB gives 000012ab), and the value with a null name is written as @.
  EXPECT_NE(text.find("\"ConfigDir\"=\"C:\\\\Corel \\\"X7\\\"\\\\Config\"\r\n"), std::string::npos);
  EXPECT_NE(text.find("\"Flag\"=dword:000012ab\r\n"), std::string::npos);
  EXPECT_NE(text.find("@=\"default\"\r\n"), std::string::npos);
  // Only machine keys changed, so no user.reg is created.
  EXPECT_FALSE(std::filesystem::exists(prefix_.Root() / "user.reg"));
}

TEST_F(RegistryTest, ReadsAFileWrittenByAnotherProcess) {
  // A system.reg written before any call is loaded. The hex(2) value continues onto a second line
  // after a trailing backslash and is read as one REG_EXPAND_SZ value; hex: gives REG_BINARY.
  WriteHostFile(prefix_.Root() / "system.reg",
                "Windows Registry Editor Version 5.00\r\n\r\n"
                "[HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\Corel\\CorelDRAW\\14.0]\r\n"
                "\"ConfigDir\"=\"C:\\\\Program Files\\\\Corel\\\\X4\\\\Config\"\r\n"
                "\"Expand\"=hex(2):25,00,41,00,\\\r\n"
                "  25,00,00,00\r\n"
                "\"Blob\"=hex:01,02,ff\r\n");
  HKEY key = nullptr;
  ASSERT_EQ(Open(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Corel\\CorelDRAW\\14.0",
                 KEY_ALL_ACCESS | KEY_WOW64_32KEY, &key),
            ERROR_SUCCESS);
  EXPECT_EQ(GetString(key, u"ConfigDir"), u"C:\\Program Files\\Corel\\X4\\Config");
  DWORD type = 0;
  EXPECT_EQ(GetString(key, u"Expand", &type), u"%A%");
  EXPECT_EQ(type, REG_EXPAND_SZ);
  BYTE blob[8];
  DWORD size = sizeof blob;
  EXPECT_EQ(RegQueryValueExW(key, u"Blob", nullptr, &type, blob, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_BINARY);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(blob), size), "\x01\x02\xff");
  RegCloseKey(key);
  // The file is well formed, so nothing is reported.
  EXPECT_TRUE(machine::TakeProblems().empty());
}

TEST_F(RegistryTest, ReadsUtf16Files) {
  const std::u16string text =
      u"\uFEFFWindows Registry Editor Version "
      u"5.00\r\n\r\n[HKEY_CURRENT_USER\\中文]\r\n\"名\"=\"值\"\r\n";
  std::string bytes;
  // Each unit is written low byte first after the byte-order mark, giving a little-endian UTF-16
  // file with non-ASCII key, name and data.
  for (char16_t c : text) bytes += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
  WriteHostFile(prefix_.Root() / "user.reg", bytes);
  HKEY key = nullptr;
  ASSERT_EQ(Open(HKEY_CURRENT_USER, u"中文", KEY_READ, &key), ERROR_SUCCESS);
  EXPECT_EQ(GetString(key, u"名"), u"值");
  RegCloseKey(key);
}

TEST_F(RegistryTest, ADamagedFileIsReportedAndTheRestKept) {
  const std::string damaged =
      "Windows Registry Editor Version 5.00\r\n\r\n"
      "[HKEY_CURRENT_USER\\good]\r\n"
      "\"a\"=\"1\"\r\n"
      "\"b\"=dword:xyz\r\n"
      "garbage line\r\n"
      "[HKEY_CURRENT_USER\\unterminated\r\n"
      "\"lost\"=\"x\"\r\n"
      "[HKEY_CURRENT_USER\\later]\r\n"
      "\"c\"=\"3\"\r\n";
  WriteHostFile(prefix_.Root() / "user.reg", damaged);
  HKEY good = nullptr, later = nullptr;
  ASSERT_EQ(Open(HKEY_CURRENT_USER, u"good", KEY_ALL_ACCESS, &good), ERROR_SUCCESS);
  ASSERT_EQ(Open(HKEY_CURRENT_USER, u"later", KEY_READ, &later), ERROR_SUCCESS);
  EXPECT_EQ(GetString(good, u"a"), u"1");
  EXPECT_EQ(GetString(good, u"b"), u"<missing>");
  EXPECT_EQ(GetString(later, u"c"), u"3");

  const auto problems = machine::TakeProblems();
  // The count is asserted first so that indexing the four reports below is within range.
  ASSERT_EQ(problems.size(), 4u);
  EXPECT_NE(problems[0].find("line 5"), std::string::npos);
  EXPECT_NE(problems[1].find("line 6"), std::string::npos);
  EXPECT_NE(problems[2].find("line 7"), std::string::npos);
  EXPECT_NE(problems[3].find("line 8"), std::string::npos);
  // The file as it was is kept beside the hive before anything is written over it.
  EXPECT_EQ(suite_testing::FileBytes(prefix_.Root() / "user.reg.damaged"), damaged);
  // The write rewrites user.reg from what was kept plus the new value, while the damaged copy
  // stays unchanged.
  SetString(good, u"d", u"4");
  RegCloseKey(good);
  RegCloseKey(later);
  const std::string rewritten = suite_testing::FileBytes(prefix_.Root() / "user.reg");
  EXPECT_NE(rewritten.find("\"c\"=\"3\""), std::string::npos);
  EXPECT_NE(rewritten.find("\"d\"=\"4\""), std::string::npos);
  EXPECT_EQ(suite_testing::FileBytes(prefix_.Root() / "user.reg.damaged"), damaged);
}

// What the calls accept reads back the same in the next process, whatever the names and
// texts hold: line breaks, quotes, backslashes, text that looks like the file's own lines,
// and halves of surrogate pairs.
TEST_F(RegistryTest, WhatTheCallsAcceptReadsBackTheSameInTheNextProcess) {
  struct Written {
    std::u16string key;  // below HKEY_CURRENT_USER
    std::u16string name;
    DWORD type;
    std::u16string text;  // the data, with its final zero for the string types
  };
  const std::u16string crafted = u"x]\r\n[HKEY_CURRENT_USER\\made up]\r\n\"v\"=\"1";
  const Written written[] = {
      {u"line\nbreak", u"name\nbreak", REG_SZ, u"text\r\nbreak"},
      {crafted, u"crafted\"=\"x\"\r\n\"other", REG_SZ, u"\"quoted\" \\ back\\"},
      {u"half\xD800", u"\xDC00low", REG_SZ,
       u"a\xDC00"
       u"b\xD83D"},
      {u"pair\xD83D\xDE00", u"\\u000a\\\\uABCD", REG_SZ, u"\\u000a"},
      {u"[bracket]", u"@", REG_EXPAND_SZ, u"%x%\n"},
      {u"sp ace ", u"", REG_MULTI_SZ, std::u16string(u"a\0b\0", 4)},
      {u"-minus", u";not a comment", REG_SZ, u""},
  };
  for (const auto& w : written) {
    HKEY key = Create(HKEY_CURRENT_USER, w.key.c_str());
    // The final zero is added here, so the size sent counts it. For REG_MULTI_SZ the text's own
    // last zero and this one end the list, and an empty text sends just 2 bytes.
    const std::u16string data = w.text + u'\0';
    ASSERT_EQ(
        RegSetValueExW(key, w.name.c_str(), 0, w.type, reinterpret_cast<const BYTE*>(data.data()),
                       static_cast<DWORD>(data.size() * sizeof(char16_t))),
        ERROR_SUCCESS);
    RegCloseKey(key);
  }

  machine::ScopedPrefix next;
  // The second prefix gets only a copy of user.reg, so every value must come back from the file's
  // text alone.
  std::filesystem::copy_file(prefix_.Root() / "user.reg", next.Root() / "user.reg");
  for (const auto& w : written) {
    SCOPED_TRACE(kernel_test::Utf8(w.key));
    HKEY key = nullptr;
    ASSERT_EQ(Open(HKEY_CURRENT_USER, w.key.c_str(), KEY_READ, &key), ERROR_SUCCESS);
    DWORD type = 0;
    char16_t data[64] = {};
    DWORD size = sizeof data;
    ASSERT_EQ(
        RegQueryValueExW(key, w.name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data), &size),
        ERROR_SUCCESS);
    EXPECT_EQ(type, w.type);
    // Data must match unit for unit, lone surrogate halves included, with the size in bytes
    // counting the final zero.
    EXPECT_EQ(std::u16string(data, size / sizeof(char16_t)), w.text + u'\0');
    RegCloseKey(key);
  }
  // The keys are those created, and no others.
  std::vector<std::u16string> names;
  WCHAR name[128];
  for (DWORD i = 0;; ++i) {
    DWORD length = 128;
    // The loop stops at the first failure, normally ERROR_NO_MORE_ITEMS; length leaves out the
    // terminator.
    if (RegEnumKeyExW(HKEY_CURRENT_USER, i, name, &length, nullptr, nullptr, nullptr, nullptr) !=
        ERROR_SUCCESS)
      break;
    names.emplace_back(name, length);
  }
  std::vector<std::u16string> expected;
  // Each top-level key is the written key up to its first backslash, or the whole key when it has
  // none, as in every case but the crafted one. The comparison is ordered, so enumeration must
  // list them in the order written.
  for (const auto& w : written) expected.push_back(w.key.substr(0, w.key.find(u'\\')));
  EXPECT_EQ(names, expected);
  HKEY made = nullptr;
  EXPECT_EQ(Open(HKEY_CURRENT_USER, u"made up", KEY_READ, &made), ERROR_FILE_NOT_FOUND);
  EXPECT_TRUE(machine::TakeProblems().empty());
}

// A hive cut short while it was written (a full disk, a killed writer): the cut line is
// reported like any damage, is not read as data, and the file as it was is kept.
TEST_F(RegistryTest, AHiveCutShortIsReportedAndKept) {
  const std::string head =
      "Windows Registry Editor Version 5.00\r\n\r\n"
      "[HKEY_CURRENT_USER\\k]\r\n"
      "\"kept\"=\"1\"\r\n";
  struct Cut {
    const char* tail;
    int line;  // of the cut value
  };
  // Each tail is the fifth line and ends with no final line break: an unfinished hex continuation,
  // a short DWORD, a continuation with nothing after it, a string that looks complete, and a key
  // header. Every one counts as cut.
  const Cut cuts[] = {
      {"\"cut\"=hex:01,02,\\\r\n  03,0", 5}, {"\"cut\"=dword:00000", 5},
      {"\"cut\"=hex:01,\\\r\n", 5},          {"\"cut\"=\"abc\"", 5},
      {"[HKEY_CURRENT_USER\\k\\cut]", 5},
  };
  for (const auto& cut : cuts) {
    SCOPED_TRACE(cut.tail);
    // A fresh prefix per cut keeps each file and its single problem report apart.
    machine::ScopedPrefix fresh;
    const std::string file = head + cut.tail;
    WriteHostFile(fresh.Root() / "user.reg", file);
    HKEY key = nullptr;
    ASSERT_EQ(Open(HKEY_CURRENT_USER, u"k", KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
    EXPECT_EQ(GetString(key, u"kept"), u"1");
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueExW(key, u"cut", nullptr, nullptr, nullptr, &size),
              ERROR_FILE_NOT_FOUND);
    HKEY sub = nullptr;
    // A cut key header must not create the subkey either.
    EXPECT_EQ(Open(key, u"cut", KEY_READ, &sub), ERROR_FILE_NOT_FOUND);
    const auto problems = machine::TakeProblems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("line " + std::to_string(cut.line) + ":"), std::string::npos)
        << problems[0];
    SetString(key, u"after", u"2");
    RegCloseKey(key);
    // After a later write, user.reg.damaged still holds the exact bytes of the cut file.
    EXPECT_EQ(suite_testing::FileBytes(fresh.Root() / "user.reg.damaged"), file);
  }
}

TEST_F(RegistryTest, DeletesAndEnumerates) {
  RegCloseKey(Create(HKEY_CURRENT_USER, u"top\\one"));
  RegCloseKey(Create(HKEY_CURRENT_USER, u"top\\Two"));
  HKEY top = nullptr;
  ASSERT_EQ(Open(HKEY_CURRENT_USER, u"top", KEY_ALL_ACCESS, &top), ERROR_SUCCESS);
  WCHAR name[16];
  DWORD length = 16;
  // Index 1 gives Two, and index 2 is past the two subkeys.
  EXPECT_EQ(RegEnumKeyExW(top, 1, name, &length, nullptr, nullptr, nullptr, nullptr),
            ERROR_SUCCESS);
  EXPECT_EQ(std::u16string(name), u"Two");
  length = 16;
  EXPECT_EQ(RegEnumKeyExW(top, 2, name, &length, nullptr, nullptr, nullptr, nullptr),
            ERROR_NO_MORE_ITEMS);
  // Deleting a key that has subkeys is refused with access denied.
  EXPECT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, u"top"), ERROR_ACCESS_DENIED);  // it has subkeys
  EXPECT_EQ(RegDeleteKeyW(top, u"one"), ERROR_SUCCESS);
  SetString(top, u"v", u"x");
  // Value names are deleted without regard to case, so deleting again finds nothing.
  EXPECT_EQ(RegDeleteValueW(top, u"V"), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteValueW(top, u"v"), ERROR_FILE_NOT_FOUND);
  HKEY two = nullptr;
  ASSERT_EQ(Open(top, u"two", KEY_ALL_ACCESS, &two), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteKeyW(top, u"two"), ERROR_SUCCESS);
  // A handle opened before its key was deleted answers ERROR_KEY_DELETED; the 2 bytes are the
  // empty string's terminator.
  EXPECT_EQ(RegSetValueExW(two, u"v", 0, REG_SZ, reinterpret_cast<const BYTE*>(u""), 2),
            ERROR_KEY_DELETED);
  RegCloseKey(two);
  RegCloseKey(top);
}

TEST_F(RegistryTest, AFreshPrefixHasAnEmptyRegistry) {
  RegCloseKey(Create(HKEY_CURRENT_USER, u"kept"));
  {
    // While the nested prefix lives, its registry is empty and the outer key is not found; once it
    // ends, the outer key is found again.
    machine::ScopedPrefix other;
    HKEY key = nullptr;
    EXPECT_EQ(Open(HKEY_CURRENT_USER, u"kept", KEY_READ, &key), ERROR_FILE_NOT_FOUND);
  }
  HKEY key = nullptr;
  EXPECT_EQ(Open(HKEY_CURRENT_USER, u"kept", KEY_READ, &key), ERROR_SUCCESS);
  RegCloseKey(key);
}

}  // namespace
