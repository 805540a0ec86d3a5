/*
 * Tests the scenario parser and runner. Malformed lines must fail with their line number and a
 * telling message, and parsed lines must keep words, quotes and options apart. Whole scenarios run
 * against the host must write their JSON, SVG, PNG and log files into an output folder under a
 * scoped prefix. Plug-ins are loaded by path, their commands draw shapes, and their state answers
 * appear in the report.
 */
#include <gdi_testing/picture.h>
#include <gtest/gtest.h>
#include <suite_testing/case_name.h>
#include <suite_testing/file_bytes.h>
#include <machine/scoped_prefix.h>

#include <filesystem>
#include <sstream>

#include "hostsim/runner/scenario.h"

namespace hostsim::runner {
namespace {

// One bad scenario: its text, the line the error must name, and a fragment its message must
// contain.
struct BadLine {
  const char* text;
  int line;
  const char* says;
};

class BadScenario : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadScenario, NamesTheLineAndTheFault) {
  try {
    ParseScenario(GetParam().text);
    FAIL() << "parsed: " << GetParam().text;
  } catch (const ScenarioError& e) {
    EXPECT_EQ(e.Line(), GetParam().line) << e.what();
    EXPECT_NE(std::string(e.what()).find(GetParam().says), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadScenario,
    ::testing::Values(BadLine{"document new\nfly away\n", 2, "unknown action \"fly\""},
                      BadLine{"# comment\n\nrectangle 1 2 3\n", 3, "needs more words"},
                      BadLine{"rectangle 1 2 3 x\n", 1, "\"x\" is not a number"},
                      BadLine{"rectangle 1 2 3 4 5\n", 1, "too many words"},
                      BadLine{"text 1 2 \"open\n", 1, "not closed"},
                      BadLine{"document open\n", 1, "unknown document"},
                      BadLine{"fill rgb 1 2\n", 1, "needs its channels"},
                      BadLine{"fill purple\n", 1, "unknown fill"},
                      BadLine{"text 1 2 \"a\" colour=red\n", 1, "unknown option colour"},
                      BadLine{"select all 3\n", 1, "takes nothing more"},
                      BadLine{"expect things 3\n", 1, "unknown expect"},
                      BadLine{"\"quoted\" 1\n", 1, "starts with an action"},
                      BadLine{"text 1 2 \"a\\\"\n", 1, "not closed"},
                      // Numbers out of range, and outputs outside the output folder.
                      BadLine{"document new\nunit 1e10\n", 2, "1e10 is not a whole number"},
                      BadLine{"select 99999999999\n", 1, "99999999999 is not a whole number"},
                      BadLine{"fill rgb 1e10 0 0\n", 1, "1e10 is not a whole number"},
                      BadLine{"fill cmyk 0 0 0.5 0\n", 1, "0.5 is not a whole number"},
                      BadLine{"anchor -3000000000\n", 1, "is not a whole number"},
                      BadLine{"page 1e10\n", 1, "1e10 is not a whole number"},
                      BadLine{"svg \"a.svg\" 4e9\n", 1, "4e9 is not a whole number"},
                      BadLine{"expect shapes 1e20\n", 1, "1e20 is not a whole number"},
                      BadLine{"event 1e12\n", 1, "1e12 is not a whole number"},
                      BadLine{"event 18 \"text\" abc\n", 1, "\"abc\" is not a number"},
                      BadLine{"host major=1e10\n", 1, "1e10 is not a whole number"},
                      BadLine{"rectangle 0 0 inf 1\n", 1, "inf is out of range"},
                      BadLine{"ellipse 0 0 1e7 1\n", 1, "1e7 is out of range"},
                      BadLine{"guideline 0 nan 45\n", 1, "nan is out of range"},
                      BadLine{"rectangle 1 2 3 1e400\n", 1, "\"1e400\" is not a number"},
                      BadLine{"text 1 2 \"a\" size=-inf\n", 1, "-inf is out of range"},
                      BadLine{"svg \"../../x.svg\"\n", 1, "not a file inside the output folder"},
                      BadLine{"json \"/tmp/x.json\"\n", 1, "not a file inside the output"},
                      BadLine{"log \"a/../..\"\n", 1, "not a file inside the output"},
                      BadLine{"screenshot \"\"\n", 1, "not a file inside the output"}),
    suite_testing::CaseNameFrom(&BadLine::text));

TEST(Scenario, ReadsWordsOptionsAndQuotes) {
  // CRLF endings and leading spaces are dropped. Inside quotes, a backslash before a quote or
  // before a backslash yields that character, while a backslash before n stays as written, so
  // c:\new keeps its backslash.
  const auto lines = ParseScenario(
      "host version=19.0 major=19\r\n  text 1 -2.5 \"a \\\"b\\\" c:\\new\\\\x\" font=\"Sim "
      "Sun\"\n");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].options.at("major"), "19");
  // number is the line's place in the text, counted from 1.
  EXPECT_EQ(lines[1].number, 2);
  EXPECT_EQ(lines[1].words, (std::vector<std::string>{"1", "-2.5", "a \"b\" c:\\new\\x"}));
  // quoted records, word by word, whether the word came from a quoted string.
  EXPECT_EQ(lines[1].quoted, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(lines[1].options.at("font"), "Sim Sun");
}

class Runs : public ::testing::Test {
 protected:
  std::string Read(const std::string& name) const {
    // Outputs land under out in the prefix's root, the same folder given to each runner.
    return suite_testing::FileBytes(prefix_.Root() / "out" / name);
  }
  void RunText(const std::string& text) {
    // Each call builds its own runner over the examples folder, while every call reports into the
    // same stream.
    ScenarioRunner runner(HOSTSIM_EXAMPLES, prefix_.Root() / "out", report_);
    runner.Run(ParseScenario(text));
  }

  machine::ScopedPrefix prefix_;
  std::ostringstream report_;
};

TEST_F(Runs, TheExampleScenarioWritesJsonAndSvg) {
  RunText(suite_testing::FileBytes(std::string(HOSTSIM_EXAMPLES) + "/demo.scenario"));
  const std::string json = Read("demo.json");
  const std::string svg = Read("demo.svg");
  EXPECT_NE(json.find("\"kind\": \"ellipse\""), std::string::npos);
  EXPECT_NE(json.find("\"contents\": \"Pandrel 二维码\""), std::string::npos);
  // 5 inches at 25.4 mm each is 127.
  EXPECT_NE(json.find("\"x\": 127,"), std::string::npos);  // the rectangle made at 5 inches
  EXPECT_EQ(json.find("矢量二维码"), std::string::npos);   // that group was undone
  EXPECT_NE(svg.find("<ellipse"), std::string::npos);
  EXPECT_NE(svg.find("fill=\"#ff0000\""), std::string::npos);
  EXPECT_NE(report_.str().find("demo.svg"), std::string::npos);
}

TEST_F(Runs, FurtherTextsAreFurtherLinesAndParagraphs) {
  RunText(
      "document new\ntext 10 200 \"one\" \"two\" size=12\nparagraph 10 150 200 100 \"first\" "
      "\"second\" \"third\"\njson \"texts.json\"\n");
  const std::string json = Read("texts.json");
  // Further quoted texts become further lines of one text, joined by a carriage return that the
  // JSON writes as \r.
  EXPECT_NE(json.find("\"contents\": \"one\\rtwo\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"contents\": \"first\\rsecond\\rthird\""), std::string::npos) << json;
}

TEST_F(Runs, ShiftMovesTheSelection) {
  RunText(
      "document new\nrectangle 10 20 30 10\nrectangle 50 20 60 10\nselect all\nshift 5 -2\njson "
      "\"moved.json\"\n");
  const std::string json = Read("moved.json");
  EXPECT_NE(json.find("\"x\": 15,"), std::string::npos) << json;
  EXPECT_NE(json.find("\"x\": 55,"), std::string::npos) << json;
  // shift 5 -2 moved the rectangles' x from 10 and 50 to 15 and 55. A shift given only one number
  // lacks its second and fails.
  EXPECT_THROW(RunText("document new\nshift 1\n"), ScenarioError);
}

TEST_F(Runs, ScreenshotsOfTheHostWindowArePngFiles) {
  RunText(
      "document new\nellipse 10 287 200 100\nfill rgb 0 128 255\nscreenshot \"shots/host.png\"\n");
  const std::string png = Read("shots/host.png");
  ASSERT_GT(png.size(), 8u);
  // A PNG file begins with one non-text byte followed by the letters PNG.
  EXPECT_EQ(png.substr(1, 3), "PNG");
  EXPECT_NE(report_.str().find("host.png"), std::string::npos);
  const auto shot = gdi_testing::ReadPicture(prefix_.Root() / "out" / "shots" / "host.png");
  ASSERT_TRUE(shot.has_value());
  ASSERT_GT(shot->width, 0);
  ASSERT_GT(shot->height, 0);
  // More than 500 pixels of the fill colour show that the ellipse was painted.
  EXPECT_GT(shot->Count(RGB(0, 128, 255)), 500) << "the filled ellipse";
}

TEST_F(Runs, AFailingLineStopsTheRunWithItsNumber) {
  try {
    RunText("document new\nrectangle 0 0 1 1\nunit 42\nrectangle 0 0 2 2\n");
    FAIL() << "ran through";
  } catch (const ScenarioError& e) {
    EXPECT_EQ(e.Line(), 3);
    EXPECT_NE(std::string(e.what()).find("Unknown unit code 42"), std::string::npos) << e.what();
  }
  try {
    // Drawing with no document open fails on that first line.
    RunText("rectangle 0 0 1 1\n");
    FAIL() << "drew without a document";
  } catch (const ScenarioError& e) {
    EXPECT_EQ(e.Line(), 1);
  }
}

// Lines made without the parser are checked as they run.
TEST_F(Runs, TheRunnerChecksTheNumbersAndOutputsItself) {
  struct Case {
    ScenarioLine line;
    const char* says;
  };
  const Case cases[] = {
      {{7, "unit", {"1e10"}, {false}, {}}, "1e10 is not a whole number"},
      {{7, "rectangle", {"0", "0", "inf", "1"}, {false, false, false, false}, {}},
       "inf is out of range"},
      {{7, "svg", {"../x.svg"}, {true}, {}}, "not a file inside the output folder"},
  };
  for (const auto& c : cases) {
    ScenarioRunner runner(HOSTSIM_EXAMPLES, prefix_.Root() / "out", report_);
    try {
      runner.Run({{1, "document", {"new"}, {false}, {}}, c.line});
      ADD_FAILURE() << c.says;
    } catch (const ScenarioError& e) {
      EXPECT_EQ(e.Line(), 7);
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
  // The rejected ../x.svg would resolve to the prefix root and must not have been written there.
  EXPECT_FALSE(std::filesystem::exists(prefix_.Root() / "x.svg"));
}

TEST_F(Runs, PluginsTakeCommandsAndAnswerStates) {
  // The plug-in is loaded by path with the host set to major version 17. The command hs_rect draws
  // a rectangle through the host API, and state asks whether the command is enabled.
  RunText(std::string("host major=17\nplugin \"") + HOSTSIM_TEST_PLUGIN +
          "\"\ndocument new\ncommand \"hs_rect\"\nstate \"hs_rect\"\nexpect shapes 1\nlog "
          "\"calls.txt\"\n");
  EXPECT_NE(report_.str().find("state hs_rect: enabled"), std::string::npos) << report_.str();
  const std::string calls = Read("calls.txt");
  // The log records each host call with its arguments, here the rectangle from (0, 0) to (1, -1).
  EXPECT_NE(calls.find("HostLayer.CreateRectangle(0, 0, 1, -1, 0, 0, 0, 0)"), std::string::npos)
      << calls;
  // A plug-in file that does not exist stops the run with ScenarioError.
  EXPECT_THROW(RunText("plugin \"missing.cpg\"\n"), ScenarioError);
}

}  // namespace
}  // namespace hostsim::runner
