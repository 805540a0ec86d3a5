/*
 * Checks the table of unit codes. Each valid code converts a value to millimetres and back, and
 * codes outside the table are refused.
 */
#include <gtest/gtest.h>
#include <suite_testing/case_name.h>

#include "hostsim/model/host_error.h"
#include "hostsim/model/units.h"

namespace hostsim::model {
namespace {

// A unit code paired with how many millimetres one of that unit is.
struct UnitCase {
  int code;
  double oneUnitInMm;
};

class UnitTable : public ::testing::TestWithParam<UnitCase> {};

TEST_P(UnitTable, ConvertsBothWays) {
  const auto [code, mm] = GetParam();
  EXPECT_DOUBLE_EQ(ToInternal(1.0, code), mm);
  EXPECT_DOUBLE_EQ(FromInternal(mm, code), 1.0);
  EXPECT_DOUBLE_EQ(FromInternal(ToInternal(12.345, code), code), 12.345);
}

INSTANTIATE_TEST_SUITE_P(Codes, UnitTable,
                         ::testing::Values(UnitCase{1, 25.4}, UnitCase{2, 304.8}, UnitCase{3, 1.0},
                                           UnitCase{4, 10.0}, UnitCase{5, 25.4 / 96},
                                           UnitCase{14, 25.4 / 72}),
                         suite_testing::CaseNameFrom(&UnitCase::code, false));

TEST(Units, RejectsUnknownCodes) {
  // Codes 6 and 13 are gaps lying between the valid codes 5 and 14.
  for (int code : {0, 6, 13, 15, -1}) {
    EXPECT_FALSE(IsUnitCode(code)) << code;
    EXPECT_THROW(RequireUnitCode(code), HostError) << code;
  }
}

}  // namespace
}  // namespace hostsim::model
