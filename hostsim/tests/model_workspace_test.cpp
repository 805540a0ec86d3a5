/*
 * Checks the workspace text format and the application that reads it. ParseWorkspace reads bars
 * with their buttons, FormatWorkspace writes them back, and syntax errors report their line.
 * Application imports such files from MemoryFiles into its command bars, adds buttons for
 * registered commands, sets their pictures, and opens and closes documents. The last tests cover
 * the call log's text for numbers and strings and the comparison of two call lists.
 */
#include <gtest/gtest.h>
#include <suite_testing/case_name.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "hostsim/model/application.h"
#include "hostsim/model/host_error.h"
#include "hostsim/model/workspace_file.h"

namespace hostsim::model {
namespace {

// The text mixes CRLF and LF line ends, a blank line, indented buttons and an escaped quote in the
// last bar's name. The parser must accept all of them.
constexpr const char* kGoodWorkspace =
    "\xEF\xBB\xBF# ostrabel's bar\r\n"
    "workspace 1\r\n"
    "\r\n"
    "bar \"vellumor1\" visible\r\n"
    "  button \"文字转曲\" \"kqm_tocurse\"\r\n"
    "  button \"文字还原\" \"kqm_totext\"\r\n"
    "bar \"Quote \\\" bar\" hidden\n";

TEST(WorkspaceFile, ParsesBarsAndButtons) {
  const Workspace ws = ParseWorkspace(kGoodWorkspace);
  ASSERT_EQ(ws.bars.size(), 2u);
  EXPECT_EQ(ws.bars[0].name, u"vellumor1");
  EXPECT_TRUE(ws.bars[0].visible);
  EXPECT_EQ(ws.bars[0].buttons, (std::vector<WorkspaceButton>{{u"文字转曲", u"kqm_tocurse"},
                                                              {u"文字还原", u"kqm_totext"}}));
  EXPECT_EQ(ws.bars[1].name, u"Quote \" bar");
  EXPECT_FALSE(ws.bars[1].visible);
  // Writing the workspace out and reading it again gives the same bars.
  const Workspace again = ParseWorkspace(FormatWorkspace(ws));
  EXPECT_EQ(again.bars, ws.bars);
}

struct Malformed {
  const char* text;
  // The 1-based line the error must report.
  int line;
};

class MalformedWorkspace : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedWorkspace, NamesTheLine) {
  try {
    ParseWorkspace(GetParam().text);
    FAIL() << "parsed: " << GetParam().text;
  } catch (const WorkspaceSyntaxError& e) {
    EXPECT_EQ(e.Line(), GetParam().line) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedWorkspace,
    ::testing::Values(Malformed{"", 1}, Malformed{"workspace 2\n", 1},
                      Malformed{"bar \"x\" visible\n", 1},
                      Malformed{"workspace 1\nbutton \"a\" \"b\"\n", 2},
                      Malformed{"workspace 1\nbar \"x\" shown\n", 2},
                      Malformed{"workspace 1\nbar x visible\n", 2},
                      Malformed{"workspace 1\nbar \"x\" visible\nbutton \"a\n", 3},
                      Malformed{"workspace 1\nbar \"x\" visible\nbutton \"a\" \"b\" \"c\"\n", 3},
                      Malformed{"workspace 1\nbar \"x\" visible\nbar \"x\" hidden\n", 3},
                      Malformed{"workspace 1\n\nmenu \"x\"\n", 3},
                      Malformed{"workspace 1\nbar \"\xff\" visible\n", 2},
                      Malformed{"workspace 1\nbar \"\" visible\n", 2},
                      Malformed{"workspace 1\nbar \"a\\n\" visible\n", 2}),
    suite_testing::CaseNameFrom(&Malformed::text));

class Workspaces : public ::testing::Test {
 protected:
  // The file is stored under a lower-case path, and the tests also reach it under other cases.
  Workspaces() { files_.Put(u"c:\\pandrel\\x8zq.cdws", std::string(kGoodWorkspace)); }

  std::vector<std::u16string> BarNames() const {
    std::vector<std::u16string> names;
    for (const auto& bar : app_.CommandBars().Bars()) names.push_back(bar.name);
    return names;
  }

  MemoryFiles files_;
  // app_ is declared after files_, so the file store already exists when the application is built
  // from it.
  Application app_{HostSettings{}, files_};
};

// The application starts with Standard and Toolbox. The hidden bar of the same name is replaced
// where it stands, keeping its id, and takes on the file's visibility and buttons.
TEST_F(Workspaces, ImportAddsBarsAndReplacesThoseOfTheSameName) {
  const BarId old = app_.CommandBars().Add(u"vellumor1", false);
  app_.ImportWorkspace(u"C:\\PANDREL\\X8ZQ.cdws");  // paths ignore case
  EXPECT_EQ(BarNames(),
            (std::vector<std::u16string>{u"Standard", u"Toolbox", u"vellumor1", u"Quote \" bar"}));
  const CommandBar& bar = app_.CommandBars().Bar(old);  // replaced in place
  EXPECT_TRUE(bar.visible);
  ASSERT_EQ(bar.controls.size(), 2u);
  EXPECT_EQ(bar.controls[1].caption, u"文字还原");
  EXPECT_EQ(bar.controls[1].commandId, u"kqm_totext");
}

TEST_F(Workspaces, MissingOrMalformedFilesFailAndChangeNothing) {
  files_.Put(u"c:\\pandrel\\bad.cdws",
             std::string("workspace 1\nbar \"ok\" visible\nbar broken\n"));
  const auto before = BarNames();
  for (const char16_t* path : {u"c:\\pandrel\\none.cdws", u"c:\\pandrel\\bad.cdws"}) {
    try {
      app_.ImportWorkspace(path);
      FAIL() << "imported";
    } catch (const HostError& e) {
      EXPECT_EQ(e.Code(), E_FAIL);
      // The error message names the path.
      EXPECT_NE(std::string(e.what()).find("pandrel"), std::string::npos) << e.what();
    }
    EXPECT_EQ(BarNames(), before);
  }
}

TEST_F(Workspaces, ButtonsTakeTheCommandCaptionAndPicturesMustExist) {
  const BarId standard = *app_.CommandBars().FindByName(u"Standard");
  // A button needs a registered command, and kqm_tocurse has none.
  EXPECT_THROW(app_.AddButton(standard, u"cat", u"kqm_tocurse", 0, false), HostError);
  app_.AddCommand({u"kqm_totext", u"还原文字", u"文字还原"});
  const ControlId id = app_.AddButton(standard, u"cat", u"kqm_totext", 0, false);
  const CommandBar& bar = app_.CommandBars().Bar(standard);
  // The caption comes from the command's second field, not its third.
  EXPECT_EQ(bar.controls.back().caption, u"还原文字");
  EXPECT_EQ(bar.controls.back().id, id);
  // Called with 1 and true, the button is put at the front of the bar.
  const ControlId first = app_.AddButton(standard, u"cat", u"kqm_totext", 1, true);
  EXPECT_EQ(app_.CommandBars().Bar(standard).controls.front().id, first);

  // The picture file must exist before it can be set.
  EXPECT_THROW(app_.SetBitmapIcon(standard, id, u"c:\\pandrel\\y1.bmp"), HostError);
  std::vector<std::uint8_t> bmp(60, 0);
  // Only the two leading bytes are set, and this passes as a bitmap.
  bmp[0] = 'B', bmp[1] = 'M';
  files_.Put(u"c:\\pandrel\\y1.bmp", bmp);
  files_.Put(u"c:\\pandrel\\y1.ico", bmp);  // a bitmap is no icon
  app_.SetBitmapIcon(standard, id, u"c:\\pandrel\\y1.bmp");
  EXPECT_EQ(app_.CommandBars().Control(standard, id).bitmapPath, u"c:\\pandrel\\y1.bmp");
  // The same bytes under an .ico name are refused as an icon.
  EXPECT_THROW(app_.SetIconFile(standard, id, u"c:\\pandrel\\y1.ico"), HostError);
  std::vector<std::uint8_t> ico(40, 0);
  // A 40-byte buffer whose third byte is 1 is accepted as an icon.
  ico[2] = 1;
  files_.Put(u"c:\\pandrel\\y1.ico", ico);
  app_.SetIconFile(standard, id, u"c:\\pandrel\\y1.ico");
  EXPECT_EQ(app_.CommandBars().Control(standard, id).iconPath, u"c:\\pandrel\\y1.ico");
}

TEST_F(Workspaces, DeletedBarsAndOwnBars) {
  app_.ImportWorkspace(u"c:\\pandrel\\x8zq.cdws");
  const BarId bar = *app_.CommandBars().FindByName(u"vellumor1");
  app_.CommandBars().Remove(bar);
  EXPECT_FALSE(app_.CommandBars().FindByName(u"vellumor1"));
  // A removed bar's id is refused, and the Standard bar cannot be removed.
  EXPECT_THROW(app_.CommandBars().SetVisible(bar, true), HostError);
  EXPECT_THROW(app_.CommandBars().Remove(*app_.CommandBars().FindByName(u"Standard")), HostError);
  // At counts from 1, so 0 and one past the bar count are out of range.
  EXPECT_THROW(app_.CommandBars().At(0), HostError);
  EXPECT_THROW(app_.CommandBars().At(app_.CommandBars().Bars().size() + 1), HostError);
}

// The newest document is active. Closing it falls back to the other one, and GetDocument and
// CloseDocument refuse a closed id.
TEST(ApplicationDocuments, ClosedDocumentsFailCleanly) {
  MemoryFiles files;
  Application app{HostSettings{}, files};
  EXPECT_EQ(app.ActiveDocument(), nullptr);
  const DocumentId first = app.CreateDocument().Id();
  const DocumentId second = app.CreateDocument().Id();
  EXPECT_EQ(app.ActiveDocument()->Id(), second);
  app.CloseDocument(second);
  EXPECT_EQ(app.ActiveDocument()->Id(), first);
  EXPECT_THROW(app.GetDocument(second), HostError);
  EXPECT_THROW(app.CloseDocument(second), HostError);
  app.CloseDocument(first);
  EXPECT_EQ(app.ActiveDocument(), nullptr);
  EXPECT_TRUE(app.DocumentIds().empty());
}

// Numbers read the same however often and in whatever order they are written, many more of
// them than the log keeps the text of.
TEST(CallLogs, NumbersReadTheSameEveryTime) {
  std::mt19937 random(5);
  std::vector<double> numbers;
  for (int i = 0; i < 4000; ++i) {
    // The scale runs from 10^-4 to 10^7. The base runs from -100 to 100 in steps of 0.001, so
    // digits fall on both sides of the point.
    const double scale = std::pow(10.0, static_cast<int>(random() % 12) - 4);
    numbers.push_back((static_cast<double>(random() % 200001) - 100000) / 1000 * scale);
  }
  for (int i = 0; i < 300; ++i) numbers.push_back(i * 1.016);  // a grid's coordinates
  // The numbers are written in three rounds, so a number written before must come out as it did
  // the first time.
  for (int round = 0; round < 3; ++round)
    for (double number : numbers) {
      char text[400];
      const auto end = std::to_chars(text, text + sizeof text, number, std::chars_format::fixed);
      // The expected text is the shortest fixed-notation form that to_chars gives, except that
      // zero expects "0".
      ASSERT_EQ(LogArgument(number), number == 0 ? "0" : std::string(text, end.ptr)) << number;
    }
}

TEST(CallLogs, CompareNamesTheFirstDifference) {
  EXPECT_EQ(CompareCalls({"a", "b"}, {"a", "b"}), std::nullopt);
  // The first list is what was logged and the second what was expected. Calls count from 1.
  EXPECT_EQ(CompareCalls({"a", "x"}, {"a", "b"}), "call 2: expected b, got x");
  // A shorter log reports the call as missing, and a longer one reports it as unexpected.
  EXPECT_EQ(CompareCalls({"a"}, {"a", "b"}), "call 2: missing b");
  EXPECT_EQ(CompareCalls({"a", "c"}, {"a"}), "call 2: unexpected c");
  EXPECT_EQ(LogArgument(3.0), "3");
  EXPECT_EQ(LogArgument(-0.254), "-0.254");
  // Strings are quoted, with inner quotes escaped and other characters kept as they are.
  EXPECT_EQ(LogArgument(u"a\"文"), "\"a\\\"文\"");
}

}  // namespace
}  // namespace hostsim::model
