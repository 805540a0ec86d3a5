/*
 * Runs Tokenize over table cases, comparing each word's text and quoted flag as two parallel
 * vectors, and checks that a quoted part left open gives no words at all.
 */
#include <gtest/gtest.h>
#include <script_line/tokens.h>
#include <suite_testing/case_name.h>

namespace {

struct Case {
  const char* name;
  std::string_view line;
  // `texts` and `quoted` are index-aligned, one entry per expected word.
  std::vector<std::string> texts;
  std::vector<bool> quoted;
};

class Tokenize : public ::testing::TestWithParam<Case> {};

TEST_P(Tokenize, SplitsAtBlanksAndUnquotes) {
  const Case& c = GetParam();
  const auto tokens = script_line::Tokenize(c.line);
  ASSERT_TRUE(tokens.has_value());
  std::vector<std::string> texts;
  std::vector<bool> quoted;
  for (const script_line::Token& token : *tokens) {
    texts.push_back(token.text);
    quoted.push_back(token.quoted);
  }
  EXPECT_EQ(texts, c.texts);
  EXPECT_EQ(quoted, c.quoted);
}

// QuotedValue and PartsJoined show that a quote inside a word joins with the text around it and
// leaves `quoted` false, since only a word's first character sets it.
INSTANTIATE_TEST_SUITE_P(
    Lines, Tokenize,
    ::testing::Values(
        Case{"Empty", "", {}, {}}, Case{"Blanks", " \t ", {}, {}},
        Case{"Words", "click  OK\tnow", {"click", "OK", "now"}, {false, false, false}},
        Case{"QuotedWord", "type \"a b\"", {"type", "a b"}, {false, true}},
        Case{
            "QuotedValue", "wait window=\"二维码 1\"", {"wait", "window=二维码 1"}, {false, false}},
        Case{"Escapes", R"(say "\"x\" \\ y")", {"say", R"("x" \ y)"}, {false, true}},
        Case{"WindowsPath",
             R"(file "c:\pandrel\a.bmp")",
             {"file", R"(c:\pandrel\a.bmp)"},
             {false, true}},
        Case{"EmptyQuotes", "set \"\"", {"set", ""}, {false, true}},
        Case{"PartsJoined", "a\"b c\"d", {"ab cd"}, {false}}),
    suite_testing::CaseName());

TEST(Tokenize, AnUnclosedQuoteIsNoLine) {
  EXPECT_FALSE(script_line::Tokenize("type \"open").has_value());
  // Here the backslash escapes the last quote, so the quoted part stays open to the end of the
  // line.
  EXPECT_FALSE(script_line::Tokenize("type \"ends in an escape\\\"").has_value());
}

}  // namespace
