// The folder browser answered by the desktop's responder, and the paths of the items it
// hands out.
#include <desktop/reset.h>
#include <desktop/responder.h>
#include <gtest/gtest.h>
#include <machine/scoped_prefix.h>
#include <shlobj.h>

#include <filesystem>
#include <fstream>

namespace {

class FolderBrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    desktop::ResetDesktop();
    // The folder holds one file, a.png, so there is a file to pick in the cases that list files.
    std::filesystem::create_directories(prefix_.DriveC() / "pictures");
    std::ofstream(prefix_.DriveC() / "pictures" / "a.png") << "x";
  }
  void TearDown() override { desktop::ResetDesktop(); }

  // Browses with `flags`; the chosen path (or "<cancel>") and the display name.
  std::pair<std::u16string, std::u16string> Browse(UINT flags, HWND owner = nullptr) {
    // Sentinel that shows whether the browser wrote a display name; a cancel leaves it as it is.
    WCHAR name[MAX_PATH] = u"unchanged";
    BROWSEINFOW bi{};
    bi.hwndOwner = owner;
    bi.pszDisplayName = name;
    bi.lpszTitle = u"从下面选择文件或文件夹:";
    bi.ulFlags = flags;
    PIDLIST_ABSOLUTE item = SHBrowseForFolderW(&bi);
    if (item == nullptr) return {u"<cancel>", name};
    // Second sentinel: the path of a virtual item comes back empty, which shows as "<virtual:>".
    WCHAR path[MAX_PATH] = u"garbage";
    const BOOL inFileSystem = SHGetPathFromIDListW(item, path);
    ILFree(item);
    return {inFileSystem ? std::u16string(path) : u"<virtual:" + std::u16string(path) + u">", name};
  }

  machine::ScopedPrefix prefix_;
};

TEST_F(FolderBrowserTest, TheChosenFolderComesBackAsAPathWithItsName) {
  // Not a real window: the test only checks that the handle reaches the recorded request
  // unchanged.
  HWND owner = reinterpret_cast<HWND>(0x42);
  desktop::ScriptFolderAnswer(u"c:\\pictures");
  const auto [path, name] = Browse(BIF_BROWSEINCLUDEFILES, owner);
  EXPECT_EQ(path, u"c:\\pictures");
  EXPECT_EQ(name, u"pictures");
  // Each browse makes exactly one request to the desktop's responder.
  ASSERT_EQ(desktop::FolderRequests().size(), 1u);
  EXPECT_EQ(desktop::FolderRequests()[0].owner, owner);
  EXPECT_EQ(desktop::FolderRequests()[0].title, u"从下面选择文件或文件夹:");
}

TEST_F(FolderBrowserTest, WhatTheBrowserAcceptsDependsOnItsFlags) {
  struct Case {
    std::optional<std::u16string> answer;
    UINT flags;
    std::u16string path;
    std::u16string name;
  };
  // An item outside the file system. With no flags it comes back with an empty path and this
  // string as its name; BIF_RETURNONLYFSDIRS refuses it.
  const std::u16string computer = u"::{20D04FE0-3AEA-1069-A2D8-08002B30309D}";
  const Case cases[] = {
      {std::nullopt, 0, u"<cancel>", u"unchanged"},
      {u"c:\\", 0, u"c:\\", u"c:\\"},
      {u"c:\\pictures\\", 0, u"c:\\pictures\\", u"pictures"},
      {u"c:\\pictures\\a.png", BIF_BROWSEINCLUDEFILES, u"c:\\pictures\\a.png", u"a.png"},
      {u"c:\\pictures\\a.png", 0, u"<cancel>", u"unchanged"},  // files are not listed
      {computer, 0, u"<virtual:>", computer},
      {computer, BIF_RETURNONLYFSDIRS, u"<cancel>", u"unchanged"},
      {u"", 0, u"<cancel>", u"unchanged"},
  };
  // Each case scripts its answer before browsing. No answer (nullopt) and an empty answer both
  // cancel, leaving the name unchanged.
  for (const Case& c : cases) {
    desktop::ScriptFolderAnswer(c.answer);
    const auto [path, name] = Browse(c.flags);
    EXPECT_EQ(path, c.path);
    EXPECT_EQ(name, c.name);
  }
}

// Nothing has been scripted since ResetDesktop in SetUp, so the browser cancels.
TEST_F(FolderBrowserTest, NoScriptedAnswerCancels) {
  EXPECT_EQ(Browse(0).first, u"<cancel>");
}

TEST_F(FolderBrowserTest, PathsOfListsItDidNotMakeAreRefused) {
  WCHAR path[MAX_PATH] = u"garbage";
  EXPECT_FALSE(SHGetPathFromIDListW(nullptr, path));
  // A refused call still clears the first character of the buffer.
  EXPECT_EQ(path[0], 0);
  EXPECT_FALSE(SHGetPathFromIDListW(nullptr, nullptr));
  const BYTE foreign[] = {8, 0, 'X', 'Y', 'Z', 'W', 'a', 0, 0, 0};
  // Refills the buffer with the sentinel, terminator included, so that the next clearing can be
  // seen.
  std::copy_n(u"garbage", 8, path);
  EXPECT_FALSE(SHGetPathFromIDListW(reinterpret_cast<PCIDLIST_ABSOLUTE>(foreign), path));
  EXPECT_EQ(path[0], 0);
  // A list of another form, not made by the browser, is refused as well.
  const BYTE tooShort[] = {3, 0, 'F', 0, 0};
  EXPECT_FALSE(SHGetPathFromIDListW(reinterpret_cast<PCIDLIST_ABSOLUTE>(tooShort), path));
}

TEST_F(FolderBrowserTest, ANullRequestIsRefused) {
  // A null request gives no item and reaches no responder.
  EXPECT_EQ(SHBrowseForFolderW(nullptr), nullptr);
  EXPECT_TRUE(desktop::FolderRequests().empty());
}

}  // namespace
