#include <gtest/gtest.h>

#include "hostsim/model/colour.h"
#include "hostsim/model/host_error.h"

namespace hostsim::model {
namespace {

// CMYK shows on screen by the complement formula, each channel 255 (1 - c)(1 - k) rounded
// to the nearest whole number, halves away from zero.
TEST(ColourModels, CmykShowsAsTheRoundedComplement) {
  const struct {
    Colour colour;
    std::array<int, 3> rgb;
  } cases[] = {
      {Colour::Cmyk(0, 0, 0, 0), {255, 255, 255}},    {Colour::Cmyk(0, 0, 0, 100), {0, 0, 0}},
      {Colour::Cmyk(0, 100, 100, 0), {255, 0, 0}},    {Colour::Cmyk(100, 0, 100, 0), {0, 255, 0}},
      {Colour::Cmyk(50, 0, 0, 0), {128, 255, 255}},    // 127.5
      {Colour::Cmyk(100, 0, 0, 50), {0, 128, 128}},    // black alone halves each channel
      {Colour::Cmyk(20, 40, 60, 10), {184, 138, 92}},  // 183.6, 137.7, 91.8
      {Colour::Cmyk(1, 0, 0, 0), {252, 255, 255}},     // 252.45
      {Colour::Rgb(12, 34, 56), {12, 34, 56}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.colour.ToRgb(), c.rgb) << c.colour.Describe();
}

TEST(ColourModels, ChannelsOutsideTheirRangeAreRefused) {
  EXPECT_NO_THROW(Colour::Rgb(0, 255, 0));
  EXPECT_NO_THROW(Colour::Cmyk(0, 100, 0, 100));
  EXPECT_THROW(Colour::Rgb(256, 0, 0), HostError);
  EXPECT_THROW(Colour::Rgb(0, 0, -1), HostError);
  EXPECT_THROW(Colour::Cmyk(0, 101, 0, 0), HostError);
  EXPECT_THROW(Colour::Cmyk(-1, 0, 0, 0), HostError);
}

TEST(ColourModels, DescribedInTheirOwnModel) {
  EXPECT_EQ(Colour::Rgb(1, 2, 3).Describe(), "RGB(1,2,3)");
  EXPECT_EQ(Colour::Cmyk(4, 5, 6, 7).Describe(), "CMYK(4,5,6,7)");
}

}  // namespace
}  // namespace hostsim::model
