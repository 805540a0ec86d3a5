// Reading back the numbers and the text a curve keeps.
#include <gtest/gtest.h>
#include <suite_testing/case_name.h>

#include <limits>
#include <string>

#include "stored_text.h"

namespace {

using ostrabel::LeadingInteger;
using ostrabel::LeadingSize;
using ostrabel::WithoutPrefix;

// Holds one text and the float LeadingSize must read from it; the text also names the generated
// case through CaseNameFrom.
struct SizeCase {
  const char* text;
  float expected;
};

class LeadingSizeTest : public ::testing::TestWithParam<SizeCase> {};

// EXPECT_FLOAT_EQ allows a few units in the last place, so values such as 10.5f and 7.25f must
// come back as those floats. The streamed text names the failing case.
TEST_P(LeadingSizeTest, ReadsTheLeadingDecimalNumber) {
  EXPECT_FLOAT_EQ(LeadingSize(GetParam().text), GetParam().expected) << GetParam().text;
}

// Reading stops at the first character that cannot extend a decimal number. For example "12,5"
// gives 12, "  7.25pt" skips the blanks and gives 7.25, "3e" keeps 3 because the exponent has no
// digits, and "0x10" gives 0. Texts with no number give 0, and so do values outside float's range.
INSTANTIATE_TEST_SUITE_P(
    Texts, LeadingSizeTest,
    ::testing::Values(SizeCase{"24", 24}, SizeCase{"10.5", 10.5f}, SizeCase{"12,5", 12},
                      SizeCase{"  7.25pt", 7.25f}, SizeCase{"+4", 4}, SizeCase{"-3", -3},
                      SizeCase{".5", 0.5f}, SizeCase{"8.", 8}, SizeCase{"1e2", 100},
                      SizeCase{"3e", 3}, SizeCase{"", 0}, SizeCase{"pt", 0}, SizeCase{".", 0},
                      SizeCase{"-", 0}, SizeCase{"0x10", 0},
                      // No float holds these, and a conversion would be undefined.
                      SizeCase{"1e39", 0}, SizeCase{"1e400", 0}, SizeCase{"inf", 0},
                      SizeCase{"nan", 0}),
    suite_testing::CaseNameFrom(&SizeCase::text));

// Has the same layout as SizeCase, for the LONG that LeadingInteger reads.
struct IntegerCase {
  const char* text;
  LONG expected;
};

class LeadingIntegerTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(LeadingIntegerTest, ReadsTheLeadingDecimalInteger) {
  EXPECT_EQ(LeadingInteger(GetParam().text), GetParam().expected) << GetParam().text;
}

// "1.9" gives 1 because reading stops at the point. Out-of-range values clamp: "99999999999" gives
// LONG's max and "-99999999999" gives its min, while "-2147483648" is min exactly.
INSTANTIATE_TEST_SUITE_P(
    Texts, LeadingIntegerTest,
    ::testing::Values(IntegerCase{"0", 0}, IntegerCase{"1", 1}, IntegerCase{" 42abc", 42},
                      IntegerCase{"-7", -7}, IntegerCase{"+2", 2}, IntegerCase{"1.9", 1},
                      IntegerCase{"", 0}, IntegerCase{"x1", 0},
                      IntegerCase{"99999999999", std::numeric_limits<LONG>::max()},
                      IntegerCase{"-2147483648", std::numeric_limits<LONG>::min()},
                      IntegerCase{"-99999999999", std::numeric_limits<LONG>::min()}),
    suite_testing::CaseNameFrom(&IntegerCase::text));

// WithoutPrefix drops nine characters, the length of "ostrabel_", so "123456789Hello" yields
// "Hello". A text no longer than that, or an empty _bstr_t, yields an empty result.
TEST(WithoutPrefixTest, DropsAsManyCharactersAsThePrefixHas) {
  EXPECT_EQ(std::u16string(static_cast<const WCHAR*>(WithoutPrefix(u"ostrabel_文字"))), u"文字");
  // The dropped characters are not looked at.
  EXPECT_EQ(std::u16string(static_cast<const WCHAR*>(WithoutPrefix(u"123456789Hello"))), u"Hello");
  EXPECT_EQ(WithoutPrefix(u"ostrabel_").length(), 0u);
  EXPECT_EQ(WithoutPrefix(u"short").length(), 0u);
  EXPECT_EQ(WithoutPrefix(_bstr_t()).length(), 0u);
}

}  // namespace
