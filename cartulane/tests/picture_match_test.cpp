// Picture titles collected from a folder tree and matched to the first cell of each row.
#include <cartulane/picture_match.h>
#include <gtest/gtest.h>
#include <suite_testing/case_name.h>
#include <machine/scoped_prefix.h>

#include <filesystem>
#include <fstream>

#include "plain_table.h"

namespace {

using cartulane_test::PlainTable;
using Texts = std::vector<std::u16string>;
namespace fs = std::filesystem;

// SetUp creates c:\pics on the prefix's drive C before each test, so every test starts from an
// empty pics folder.
class PictureFolder : public testing::Test {
 protected:
  void SetUp() override { fs::create_directories(prefix_.DriveC() / "pics"); }

  // A file below c:\pics (slashes in `relative`).
  void AddFile(const std::string& relative) {
    const fs::path path = prefix_.DriveC() / "pics" / relative;
    fs::create_directories(path.parent_path());
    // One byte is written so the file exists and has content.
    std::ofstream(path) << "x";
  }
  fs::path Pics() const { return prefix_.DriveC() / "pics"; }

  // An absent result becomes the marker "(missing)", so a missing folder reads differently from an
  // existing empty one.
  static Texts Titles(const CString& folder) {
    const auto titles = cartulane::PictureTitles(folder);
    if (!titles) return {u"(missing)"};
    Texts out;
    for (const auto& title : *titles) out.push_back(title.Str());
    return out;
  }

  machine::ScopedPrefix prefix_;
};

// Within a folder, entries are taken in name order and a subfolder is searched where its name
// falls. "red.jpg" < "sub" < "zz.bmp", and inside sub, "deeper" < "red-large.png", so a.tif comes
// before red-large.png. Titles drop the directory and the extension.
TEST_F(PictureFolder, CollectsFilesDepthFirstInNameOrder) {
  AddFile("red.jpg");
  AddFile("sub/red-large.png");
  AddFile("sub/deeper/a.tif");
  AddFile("zz.bmp");
  std::vector<std::string> paths;
  cartulane::CollectFiles("c:\\pics", paths);
  EXPECT_EQ(paths, (std::vector<std::string>{"c:\\pics\\red.jpg", "c:\\pics\\sub\\deeper\\a.tif",
                                             "c:\\pics\\sub\\red-large.png", "c:\\pics\\zz.bmp"}));
  EXPECT_EQ(Titles(u"c:\\pics"), (Texts{u"red", u"a", u"red-large", u"zz"}));
}

// An empty folder gives an empty list, while a folder that does not exist and an empty name both
// give no result at all.
TEST_F(PictureFolder, MissingOrEmptyFolders) {
  EXPECT_EQ(Titles(u"c:\\pics"), Texts{});
  EXPECT_EQ(Titles(u"c:\\nothing here"), Texts{u"(missing)"});
  EXPECT_EQ(Titles(u""), Texts{u"(missing)"});
  // A file picked as the folder exists but holds nothing.
  AddFile("one.png");
  EXPECT_EQ(Titles(u"c:\\pics\\one.png"), Texts{});
}

// A folder whose name the ANSI code page cannot hold exists as typed; its files are looked for
// under the name the code page makes of it, which names nothing.
TEST_F(PictureFolder, AFolderTheCodePageCannotNameExistsAndCollectsNothing) {
  fs::create_directories(prefix_.DriveC() / "pics" / "\xC3\x85se");  // "Åse", not in GBK
  AddFile("\xC3\x85se/red.jpg");
  // The folder created above is found but yields no files, while a name that was never created is
  // missing.
  EXPECT_EQ(Titles(u"c:\\pics\\\u00C5se"), Texts{});
  EXPECT_EQ(Titles(u"c:\\pics\\\u00C5sa"), Texts{u"(missing)"});
}

// Two links back to the folder itself make a tree without end that doubles at every level.
class LoopingFolder : public PictureFolder {
 protected:
  // One file plus two links to pics itself: every folder reached has the same two subfolders and
  // one red.jpg, so each level holds twice as many folders as the one before.
  void AddLoops(const std::string& first, const std::string& second) {
    AddFile("red.jpg");
    fs::create_directory_symlink(Pics(), Pics() / first);
    fs::create_directory_symlink(Pics(), Pics() / second);
  }
};

// The links sort before red.jpg ("aaa…" < "bbb…" < "red.jpg"), so every folder below is searched
// first and the root's own file comes last. Three levels of 70-character names give 1 + 2 + 4 + 8
// = 15 folders, one file each.
TEST_F(LoopingFolder, EndsAtThePathLimit) {
  // Names this long allow only three levels below c:\pics: 1 + 2 + 4 + 8 folders.
  AddLoops(std::string(70, 'a'), std::string(70, 'b'));
  std::vector<std::string> paths;
  cartulane::CollectFiles("c:\\pics", paths);
  EXPECT_EQ(paths.size(), 15u);
  EXPECT_EQ(paths.back(), "c:\\pics\\red.jpg");
  // No collected path may exceed the search pattern limit that stopped the descent.
  for (const auto& path : paths) EXPECT_LE(path.size(), cartulane::kMaxSearchPattern) << path;
}

// The third argument caps the folders searched; with one file per folder, a cap of 40 gives
// exactly 40 paths.
TEST_F(LoopingFolder, EndsAfterTheMostFoldersOneCollectionSearches) {
  AddLoops("a", "b");
  std::vector<std::string> paths;
  cartulane::CollectFiles("c:\\pics", paths, 40);
  EXPECT_EQ(paths.size(), 40u);  // one file in each folder searched
}

struct MatchCase {
  const char* name;
  const char16_t* cell;
  const char16_t* title;
};

class MatchCases : public testing::TestWithParam<MatchCase> {};

// The first title in list order that contains the cell wins, with letter case mattering; no match
// gives an empty text.
TEST_P(MatchCases, FindTheFirstTitleContainingTheCell) {
  const std::vector<CString> titles{u"red", u"red-large", u"Blue sky"};
  EXPECT_EQ(cartulane::MatchTitle(titles, GetParam().cell), CString(GetParam().title));
}

INSTANTIATE_TEST_SUITE_P(Cases, MatchCases,
                         testing::Values(MatchCase{"FirstInOrder", u"red", u"red"},
                                         MatchCase{"Longer", u"red-large", u"red-large"},
                                         MatchCase{"Part", u"large", u"red-large"},
                                         MatchCase{"WithExtension", u"red.jpg", u""},
                                         MatchCase{"OtherLetterCase", u"RED", u""},
                                         MatchCase{"Inside", u"e s", u"Blue sky"},
                                         MatchCase{"EmptyMatchesTheFirst", u"", u"red"}),
                         suite_testing::CaseName());

// Quotes are removed anywhere in a cell, so x"y"z becomes xyz. The path column holds the matched
// title and counts as a data column for auto-sizing, as do the pasted columns.
TEST(MatchPicturesPaste, AddsThePathColumnAndRemovesQuotes) {
  PlainTable table;
  cartulane::MatchPicturesPaste(table,
                                u"\"编号\"\t名\r\nred\t\"long text\"\r\nred-large\tx\"y\"z\r\n",
                                {u"red", u"red-large"});
  EXPECT_EQ(table.HeadingTexts(), (Texts{u"序", u"1.path", u"2.编号", u"3.名\r"}));
  EXPECT_EQ(table.DataRows(), (Texts{u"red|red|long text\r", u"red-large|red-large|xyz\r"}));
  EXPECT_EQ(table.kinds.at(0), ListCtrlEx::CheckBox);
  EXPECT_EQ(table.kinds.at(1), ListCtrlEx::Text);
  EXPECT_EQ(table.kinds.at(3), ListCtrlEx::Text);
  EXPECT_EQ(table.autoSized, (std::vector<int>{1, 2, 3}));
}

// The final line feed leaves an empty last line, and its empty first cell matches the first title.
// With 4 columns, "a rather long title" is 19 characters and that row stays, while "abc" is 3 and
// is dropped. "red" matches neither title, so its path cell is empty.
TEST(MatchPicturesPaste, TheEmptyLastPieceMatchesTheFirstTitle) {
  PlainTable longTitle;
  cartulane::MatchPicturesPaste(longTitle, u"h\tk\nred\tvalue\n", {u"a rather long title"});
  EXPECT_EQ(longTitle.DataRows(), (Texts{u"|red|value", u"a rather long title||"}));
  PlainTable shortTitle;
  cartulane::MatchPicturesPaste(shortTitle, u"h\tk\nred\tvalue\n", {u"abc"});
  EXPECT_EQ(shortTitle.DataRows(), (Texts{u"|red|value"}));
}

// With no titles every path cell is empty; an empty clipboard still gives the number, path and one
// empty heading.
TEST(MatchPicturesPaste, WithoutTitlesTheRowsAreThePlainPasteShiftedRight) {
  PlainTable table;
  cartulane::MatchPicturesPaste(table, u"a\tb\nfirst\tsecond", {});
  EXPECT_EQ(table.DataRows(), (Texts{u"|first|second"}));
  PlainTable empty;
  cartulane::MatchPicturesPaste(empty, u"", {});
  EXPECT_EQ(empty.HeadingTexts(), (Texts{u"序", u"1.path", u"2."}));
  EXPECT_EQ(empty.GetItemCount(), 0);
}

}  // namespace
