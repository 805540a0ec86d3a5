#include <gtest/gtest.h>

#include "hostsim/model/application.h"
#include "hostsim/model/host_error.h"
#include "hostsim/model/workspace_file.h"

namespace hostsim::model {
namespace {

constexpr const char* kGoodWorkspace =
    "\xEF\xBB\xBF# ostrabel's bar\r\n"
    "workspace 1\r\n"
    "\r\n"
    "bar \"vellumor1\" visible\r\n"
    "  button \"文字转曲\" \"kqm_tocurse\"\r\n"
    "  button \"文字还原\" \"kqm_totext\"\r\n"
    "bar \"Quote \\\" bar\" hidden\n";

TEST(WorkspaceFile, ParsesBarsAndButtons) {
  const Workspace ws = parseWorkspace(kGoodWorkspace);
  ASSERT_EQ(ws.bars.size(), 2u);
  EXPECT_EQ(ws.bars[0].name, u"vellumor1");
  EXPECT_TRUE(ws.bars[0].visible);
  EXPECT_EQ(ws.bars[0].buttons, (std::vector<WorkspaceButton>{{u"文字转曲", u"kqm_tocurse"},
                                                              {u"文字还原", u"kqm_totext"}}));
  EXPECT_EQ(ws.bars[1].name, u"Quote \" bar");
  EXPECT_FALSE(ws.bars[1].visible);
  const Workspace again = parseWorkspace(formatWorkspace(ws));
  EXPECT_EQ(again.bars, ws.bars);
}

struct Malformed {
  const char* text;
  int line;
};

class MalformedWorkspace : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedWorkspace, NamesTheLine) {
  try {
    parseWorkspace(GetParam().text);
    FAIL() << "parsed: " << GetParam().text;
  } catch (const WorkspaceSyntaxError& e) {
    EXPECT_EQ(e.line(), GetParam().line) << e.what();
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
                      Malformed{"workspace 1\nbar \"a\\n\" visible\n", 2}));

class Workspaces : public ::testing::Test {
 protected:
  Workspaces() { files.put(u"c:\\pandrel\\x8zq.cdws", std::string(kGoodWorkspace)); }

  std::vector<std::u16string> barNames() const {
    std::vector<std::u16string> names;
    for (const auto& bar : app.commandBars().bars()) names.push_back(bar.name);
    return names;
  }

  MemoryFiles files;
  Application app{HostSettings{}, files};
};

TEST_F(Workspaces, ImportAddsBarsAndReplacesThoseOfTheSameName) {
  const BarId old = app.commandBars().add(u"vellumor1", false);
  app.importWorkspace(u"C:\\PANDREL\\X8ZQ.cdws");  // paths ignore case
  EXPECT_EQ(barNames(),
            (std::vector<std::u16string>{u"Standard", u"Toolbox", u"vellumor1", u"Quote \" bar"}));
  const CommandBar& bar = app.commandBars().bar(old);  // replaced in place
  EXPECT_TRUE(bar.visible);
  ASSERT_EQ(bar.controls.size(), 2u);
  EXPECT_EQ(bar.controls[1].caption, u"文字还原");
  EXPECT_EQ(bar.controls[1].commandId, u"kqm_totext");
}

TEST_F(Workspaces, MissingOrMalformedFilesFailAndChangeNothing) {
  files.put(u"c:\\pandrel\\bad.cdws", std::string("workspace 1\nbar \"ok\" visible\nbar broken\n"));
  const auto before = barNames();
  for (const char16_t* path : {u"c:\\pandrel\\none.cdws", u"c:\\pandrel\\bad.cdws"}) {
    try {
      app.importWorkspace(path);
      FAIL() << "imported";
    } catch (const HostError& e) {
      EXPECT_EQ(e.code(), E_FAIL);
      EXPECT_NE(std::string(e.what()).find("pandrel"), std::string::npos) << e.what();
    }
    EXPECT_EQ(barNames(), before);
  }
}

TEST_F(Workspaces, ButtonsTakeTheCommandCaptionAndPicturesMustExist) {
  const BarId standard = *app.commandBars().findByName(u"Standard");
  EXPECT_THROW(app.addButton(standard, u"cat", u"kqm_tocurse", 0, false), HostError);
  app.addCommand({u"kqm_totext", u"还原文字", u"文字还原"});
  const ControlId id = app.addButton(standard, u"cat", u"kqm_totext", 0, false);
  const CommandBar& bar = app.commandBars().bar(standard);
  EXPECT_EQ(bar.controls.back().caption, u"还原文字");
  EXPECT_EQ(bar.controls.back().id, id);
  const ControlId first = app.addButton(standard, u"cat", u"kqm_totext", 1, true);
  EXPECT_EQ(app.commandBars().bar(standard).controls.front().id, first);

  EXPECT_THROW(app.setBitmapIcon(standard, id, u"c:\\pandrel\\y1.bmp"), HostError);
  std::vector<std::uint8_t> bmp(60, 0);
  bmp[0] = 'B', bmp[1] = 'M';
  files.put(u"c:\\pandrel\\y1.bmp", bmp);
  files.put(u"c:\\pandrel\\y1.ico", bmp);  // a bitmap is no icon
  app.setBitmapIcon(standard, id, u"c:\\pandrel\\y1.bmp");
  EXPECT_EQ(app.commandBars().control(standard, id).bitmapPath, u"c:\\pandrel\\y1.bmp");
  EXPECT_THROW(app.setIconFile(standard, id, u"c:\\pandrel\\y1.ico"), HostError);
  std::vector<std::uint8_t> ico(40, 0);
  ico[2] = 1;
  files.put(u"c:\\pandrel\\y1.ico", ico);
  app.setIconFile(standard, id, u"c:\\pandrel\\y1.ico");
  EXPECT_EQ(app.commandBars().control(standard, id).iconPath, u"c:\\pandrel\\y1.ico");
}

TEST_F(Workspaces, DeletedBarsAndOwnBars) {
  app.importWorkspace(u"c:\\pandrel\\x8zq.cdws");
  const BarId bar = *app.commandBars().findByName(u"vellumor1");
  app.commandBars().remove(bar);
  EXPECT_FALSE(app.commandBars().findByName(u"vellumor1"));
  EXPECT_THROW(app.commandBars().setVisible(bar, true), HostError);
  EXPECT_THROW(app.commandBars().remove(*app.commandBars().findByName(u"Standard")), HostError);
  EXPECT_THROW(app.commandBars().at(0), HostError);
  EXPECT_THROW(app.commandBars().at(app.commandBars().bars().size() + 1), HostError);
}

TEST(ApplicationDocuments, ClosedDocumentsFailCleanly) {
  MemoryFiles files;
  Application app{HostSettings{}, files};
  EXPECT_EQ(app.activeDocument(), nullptr);
  const DocumentId first = app.createDocument().id();
  const DocumentId second = app.createDocument().id();
  EXPECT_EQ(app.activeDocument()->id(), second);
  app.closeDocument(second);
  EXPECT_EQ(app.activeDocument()->id(), first);
  EXPECT_THROW(app.document(second), HostError);
  EXPECT_THROW(app.closeDocument(second), HostError);
  app.closeDocument(first);
  EXPECT_EQ(app.activeDocument(), nullptr);
  EXPECT_TRUE(app.documentIds().empty());
}

TEST(CallLogs, CompareNamesTheFirstDifference) {
  EXPECT_EQ(compareCalls({"a", "b"}, {"a", "b"}), std::nullopt);
  EXPECT_EQ(compareCalls({"a", "x"}, {"a", "b"}), "call 2: expected b, got x");
  EXPECT_EQ(compareCalls({"a"}, {"a", "b"}), "call 2: missing b");
  EXPECT_EQ(compareCalls({"a", "c"}, {"a"}), "call 2: unexpected c");
  EXPECT_EQ(logArgument(3.0), "3");
  EXPECT_EQ(logArgument(-0.254), "-0.254");
  EXPECT_EQ(logArgument(u"a\"文"), "\"a\\\"文\"");
}

}  // namespace
}  // namespace hostsim::model
