// RandomSize against the simulated host: factors drawn from the generator seeded with the
// time in seconds (the same within a second, new ones a second later), shared by height and
// width, about each shape's centre; groups scaled as one; a host error mid-way.
#include <hostsim/model/call_log.h>
#include <machine/clock.h>

#include <algorithm>

#include <cstdlib>
#include <ctime>

#include "tool_fixture.h"

namespace {

using hostsim::model::ShapeId;
using Calls = std::vector<std::string>;

class RandomSize : public ToolFixture {
 protected:
  void SetUp() override {
    // After the base set-up, the virtual clock moves to the next whole second: at 12345 ms it goes
    // to 13000 ms, and at exactly 13000 ms to 14000 ms.
    ToolFixture::SetUp();
    // At the start of a second, so that a run does not straddle two.
    machine::AdvanceClockTo((machine::VirtualMilliseconds() / 1000 + 1) * 1000);
  }
  // The factors the Windows generator gives for `count` shapes when seeded with `seconds`.
  static std::vector<double> Factors(time_t seconds, int count) {
    // Reseeding replays the sequence from its first draw, so the factors match the tool's only
    // when `seconds` is the second the tool read.
    srand(static_cast<unsigned>(seconds));
    std::vector<double> factors;
    // Each factor lies in 0.30 to 1.30: a draw of 41 gives 41 % 101 + 30 = 71, so 0.71; a draw of
    // 130 gives 29 + 30, so 0.59.
    for (int i = 0; i < count; ++i) factors.push_back((rand() % 101 + 30) * 0.01);
    return factors;
  }
  // Two 20 by 20 squares and one 40 by 40, given as left, top, right, bottom; the tests below rely
  // on these sides.
  std::vector<ShapeId> ThreeSquares() {
    return {Rectangle(0, 20, 20, 0), Rectangle(40, 30, 60, 10), Rectangle(100, 100, 140, 60)};
  }
  hostsim::model::Rect Box(ShapeId id) const { return Doc().Content().Bounds(id); }
};

TEST_F(RandomSize, EachShapeTakesItsOwnFactorAboutItsCentreInTheHostCallsOrder) {
  const auto shapes = ThreeSquares();
  Select(shapes);
  // A reference point other than 9, so that the logged SetAnchorPoint(9) and the 9 read afterwards
  // come from the tool.
  Doc().SetReferencePoint(3);
  std::vector<hostsim::model::Rect> before;
  for (ShapeId id : shapes) before.push_back(Box(id));
  const auto factors = Factors(time(nullptr), 3);

  // The tool's own checks come before the bracket opens; inside it, the selection range is read
  // and the anchor set before any shape is sized.
  Calls expected =
      Calls{"HostApplication.GetActiveDocument()", "HostApplication.GetSelection()",
            "HostShape.GetShapes()", "HostShapes.GetCount()"} +
      BracketOpen("随机大小") +
      Calls{"HostApplication.GetSelectionRange()", "HostApplication.GetActiveDocument()",
            "HostDocument.SetAnchorPoint(9)", "HostShapeRange.GetShapes()"};
  // GetCount is logged before each item, as the loop's bound is read again each turn; height is
  // set before width.
  for (int i = 0; i < 3; ++i) {
    // Width stands for both sides, which holds only because each shape is a square.
    const double side = before[static_cast<std::size_t>(i)].Width();
    const std::string size =
        hostsim::model::LogArgument(side * factors[static_cast<std::size_t>(i)]);
    expected = expected +
               Calls{"HostShapes.GetCount()", "HostShapes.GetItem(" + std::to_string(i + 1) + ")",
                     "HostShape.GetHeight()", "HostShape.SetHeight(" + size + ")",
                     "HostShape.GetWidth()",  "HostShape.SetWidth(" + size + ")"};
  }
  // The last GetCount ends the loop, so three shapes read the count four times.
  expected = expected + Calls{"HostShapes.GetCount()"} + BracketClose();
  EXPECT_CALLS(CallsOf([&] { plugin_->RandomSize(); }), expected);

  for (std::size_t i = 0; i < shapes.size(); ++i) {
    const auto after = Box(shapes[i]);
    EXPECT_NEAR(after.Width(), before[i].Width() * factors[i], 1e-9);
    EXPECT_NEAR(after.Height(), before[i].Height() * factors[i], 1e-9);
    // Sizing about the centre: a 0 to 20 square with factor 0.71 becomes 2.9 to 17.1, its centre
    // still at 10.
    EXPECT_NEAR(after.Centre().x, before[i].Centre().x, 1e-9);
    EXPECT_NEAR(after.Centre().y, before[i].Centre().y, 1e-9);
  }
  EXPECT_EQ(Doc().ReferencePoint(), 9);  // not set back
  EXPECT_EQ(Doc().History().Steps().back().name, u"随机大小");
  EXPECT_TRUE(desktop::MessageBoxes().empty());
}

TEST_F(RandomSize, TwoRunsInOneSecondDrawTheSameFactorsASecondLaterNewOnes) {
  const auto widths = [&](time_t seconds) {
    const double sides[] = {20, 20, 40};
    std::vector<double> result;
    for (double f : Factors(seconds, 3)) result.push_back(sides[result.size()] * f);
    return result;
  };
  const auto run = [&] {
    const auto shapes = ThreeSquares();
    Select(shapes);
    plugin_->RandomSize();
    std::vector<double> result;
    for (ShapeId id : shapes) result.push_back(Box(id).Width());
    return result;
  };
  const time_t second = time(nullptr);
  const auto first = run();
  // With the clock set to the start of a second, 999 ms later is still that second and one more ms
  // is the next.
  machine::AdvanceClock(999);
  const auto again = run();
  machine::AdvanceClock(1);
  const auto later = run();
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(first[i], widths(second)[i], 1e-9) << i;
    EXPECT_NEAR(again[i], widths(second)[i], 1e-9) << i;
    EXPECT_NEAR(later[i], widths(second + 1)[i], 1e-9) << i;
  }
}

TEST_F(RandomSize, ASelectedGroupIsScaledAsOneShape) {
  const ShapeId a = Rectangle(0, 20, 20, 0), b = Rectangle(40, 20, 60, 0);
  Select({Group({a, b})});
  const double factor = Factors(time(nullptr), 1)[0];
  const auto calls = CallsOf([&] { plugin_->RandomSize(); });
  // The group spans 0 to 60, so it takes one width call with a single factor.
  EXPECT_EQ(std::count(calls.begin(), calls.end(),
                       "HostShape.SetWidth(" + hostsim::model::LogArgument(60 * factor) + ")"),
            1);
  EXPECT_NEAR(Box(a).Width(), 20 * factor, 1e-9);
  EXPECT_NEAR(Box(b).left - Box(a).left, 40 * factor, 1e-9);
}

TEST_F(RandomSize, AHostErrorKeepsTheSizesMadeBeforeItAndClosesTheBracket) {
  const auto shapes = ThreeSquares();
  Select(shapes);
  SetUnits(4);
  const auto factors = Factors(time(nullptr), 2);
  // The checks below show where the run stops: the first shape has its new width, the second its
  // new height only, the third nothing.
  session_->Failures().Add({"HostShape.SetWidth", 1, E_INVALIDARG, "No such width"});
  plugin_->RandomSize();
  ExpectBracketClosed(4);
  ExpectFailureBox(u"The parameter is incorrect.,HostShape,No such width");
  EXPECT_NEAR(Box(shapes[0]).Width(), 20 * factors[0], 1e-9);
  EXPECT_NEAR(Box(shapes[1]).Height(), 20 * factors[1], 1e-9);  // its height changed
  EXPECT_NEAR(Box(shapes[1]).Width(), 20, 1e-9);
  EXPECT_NEAR(Box(shapes[2]).Width(), 40, 1e-9);
}

}  // namespace
