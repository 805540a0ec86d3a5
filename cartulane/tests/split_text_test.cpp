// Cutting text at a separator.
#include <cartulane/split_text.h>
#include <gtest/gtest.h>
#include <suite_testing/case_name.h>

#include <string>
#include <vector>

namespace {

std::vector<std::u16string> Texts(const std::vector<CString>& pieces) {
  std::vector<std::u16string> out;
  for (const auto& piece : pieces) out.push_back(piece.Str());
  return out;
}

struct SplitCase {
  const char16_t* text;
  std::vector<std::u16string> pieces;
};

class Splitting : public testing::TestWithParam<SplitCase> {};

TEST_P(Splitting, SplitTextAndSplitAtCharGiveThePieces) {
  const SplitCase& c = GetParam();
  EXPECT_EQ(Texts(cartulane::SplitText(c.text, u'\t')), c.pieces);
  EXPECT_EQ(Texts(cartulane::SplitAtChar(c.text, u'\t')), c.pieces);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Splitting,
    testing::Values(SplitCase{u"a\tb\t", {u"a", u"b", u""}},  // each cell followed by a tab
                    SplitCase{u"\tb", {u"", u"b"}},           // a tab, then a cell
                    SplitCase{u"a\t\tb", {u"a", u"", u"b"}},  // two tabs between two cells
                    SplitCase{u"abc", {u"abc"}},              // no separator
                    SplitCase{u"", {u""}},                    // empty text: one empty piece
                    SplitCase{u"\t", {u"", u""}},             // the separator alone
                    SplitCase{u"a\rb\t\r", {u"a\rb", u"\r"}}),
    suite_testing::CaseNameFrom(&SplitCase::text));  // other characters are kept

}  // namespace
