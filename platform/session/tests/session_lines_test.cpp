// Reading scripts and checking their lines before anything runs.
#include <desktop/session.h>
#include <gtest/gtest.h>

#include <sstream>

namespace {

using desktop::ReadSessionLines;
using desktop::SessionError;

// The script holds a CRLF comment line, a blank line, an indented wait with escaped quotes and
// options, a path with backslashes, and a last line without a newline. Three lines remain,
// numbered by their place in the file. The '#' in class=#32770 is a value, because only a leading
// '#' marks a comment.
TEST(SessionLinesTest, WordsQuotesOptionsAndComments) {
  const auto lines = ReadSessionLines(
      "# a comment\r\n"
      "\n"
      "  wait window \"二维码 \\\"tool\\\"\" class=#32770 timeout=300\r\n"
      "clipboard \"c:\\pandrel\\rows.txt\"\n"
      "click 3011 window=\"Zindrel x\"");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].number, 3);
  EXPECT_EQ(lines[0].action, "wait");
  // The quotes and the backslashes before inner quotes are gone from the quoted caption.
  EXPECT_EQ(lines[0].words, (std::vector<std::string>{"window", "二维码 \"tool\""}));
  // quoted runs parallel to words, one flag per word.
  EXPECT_EQ(lines[0].quoted, (std::vector<bool>{false, true}));
  EXPECT_EQ(lines[0].options.at("class"), "#32770");
  EXPECT_EQ(lines[0].options.at("timeout"), "300");
  // Backslashes of Windows paths stay.
  EXPECT_EQ(lines[1].words[0], "c:\\pandrel\\rows.txt");
  // A quoted option value loses its quotes, while text keeps the line as written, without its CR
  // or indentation.
  EXPECT_EQ(lines[2].options.at("window"), "Zindrel x");
  EXPECT_EQ(lines[2].text, "click 3011 window=\"Zindrel x\"");
}

TEST(SessionLinesTest, UnreadableLinesNameTheirNumber) {
  struct Case {
    const char* script;
    int line;
  };
  const Case cases[] = {{"type \"ok\"\ntype \"open", 2}, {"\"click\" 5", 1}};
  for (const Case& c : cases) {
    try {
      ReadSessionLines(c.script);
      // This is reached only when nothing was thrown.
      ADD_FAILURE() << c.script;
    } catch (const SessionError& e) {
      EXPECT_EQ(e.Line(), c.line) << c.script;
      EXPECT_NE(std::string(e.what()).find("line " + std::to_string(c.line) + ": "),
                std::string::npos)
          << e.what();
    }
  }
}

// Each bad line is found by Check, with its number and what is wrong.
TEST(SessionLinesTest, CheckNamesTheFirstBadLine) {
  struct Case {
    const char* line;
    const char* says;
  };
  // Each pair is a bad line and a fragment of the message Check must give for it, which covers
  // every desktop action's argument forms and an unknown action.
  const Case cases[] = {
      {"frobnicate 3", "unknown action \"frobnicate\""},
      {"wait door \"x\"", "window or gone"},
      {"wait window", "needs a caption or class="},
      {"wait window \"x\" timeout=soon", "timeout= takes milliseconds"},
      {"wait window \"x\" colour=red", "unknown option colour= for wait"},
      {"click", "click takes ID [at X Y] or at X Y"},
      {"click at 10", "click takes ID [at X Y] or at X Y"},
      {"click 5 at 1", "click takes ID [at X Y] or at X Y"},
      {"click ok", "\"ok\" is not a whole number"},
      {"doubleclick 5 at x 2", "\"x\" is not a whole number"},
      {"drag 5 1 2 3", "drag takes ID X1 Y1 X2 Y2 or at X1 Y1 X2 Y2"},
      {"drag at 1 2 3 x", "\"x\" is not a whole number"},
      {"press 5 at 1", "press takes ID [at X Y] or at X Y"},
      {"release", "release takes ID [at X Y] or at X Y"},
      {"key ctrl+nothing", "no key is named \"ctrl+nothing\""},
      {"key", "one key name or more"},
      {"type", "type takes one quoted text"},
      {"answer maybe", "no message box button is called \"maybe\""},
      {"answer 99", "no message box button is called \"99\""},
      {"snapshot \"a.png\" mouse", "snapshot takes screen, cursor or window=, not \"mouse\""},
      {"snapshot \"a.png\" screen cursor x", "snapshot takes \"file.png\""},
      {"sleep soon", "\"soon\" is not a whole number"},
      {"check colour 5 \"x\"", "check takes text ID"},
      {"window", "needs a caption or class="},
      {"tab 5", "tab takes ID INDEX"},
      {"tab 5 first", "\"first\" is not a whole number"},
  };
  for (const Case& c : cases) {
    std::ostringstream report;
    desktop::Session session(ReadSessionLines(std::string("sleep 1\n\n") + c.line), {}, report);
    try {
      session.Check();
      ADD_FAILURE() << "accepted: " << c.line;
    } catch (const SessionError& e) {
      EXPECT_EQ(e.Line(), 3) << c.line;
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos)
          << c.line << " -> " << e.what();
    }
  }
}

// Gives one good line for each form the checker accepts; Check alone runs, so nothing reaches the
// desktop.
TEST(SessionLinesTest, GoodLinesPassTheCheck) {
  std::ostringstream report;
  desktop::Session session(
      ReadSessionLines("wait window \"a\"\n"
                       "wait gone class=Foo timeout=10\n"
                       "window class=Foo\n"
                       "click 5\nclick 5 at 1 2\nclick at 3 4 window=\"a\"\n"
                       "doubleclick 5 class=Edit\nrightclick at 1 1\n"
                       "drag 7 1 2 3 4\ndrag at 1 2 3 4\ntab 32420 1\n"
                       "press at 1 2\nmove 5 at 3 4\nrelease 5\n"
                       "type \"世界\"\nkey enter ctrl+a alt+f4\n"
                       "clipboard \"rows.txt\"\nanswer yes\nanswer 2\n"
                       "folder \"c:\\out\"\nfolder cancel\n"
                       "snapshot \"a.png\"\nsnapshot \"s.png\" screen\n"
                       "snapshot \"c.png\" cursor\nsnapshot \"d.png\" screen cursor\n"
                       "close\nclose \"a\"\nsleep 100\n"
                       "check text 3 \"x\"\ncheck box \"y\""),
      {}, report);
  EXPECT_NO_THROW(session.Check());
}

}  // namespace
