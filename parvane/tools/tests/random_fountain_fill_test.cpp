// RandomFountainFill against the simulated host, with the generator seeded with 1: the exact
// colours, types, angles, offsets, midpoints and stops; the page's options; groups; the three
// failure levels; the selection kept.
#include <machine/clock.h>

#include <algorithm>
#include <cmath>

#include "tool_fixture.h"

namespace {

using hostsim::model::Colour;
using hostsim::model::ColourStop;
using hostsim::model::Fountain;
using hostsim::model::ShapeId;
using Calls = std::vector<std::string>;

// The eight arguments of RandomFountainFill, in the order Run passes them. The defaults turn every
// limit off and use RGB and type 0.
struct Options {
  bool cmyk = false;
  bool fixedCentre = false;
  bool limitAngle = false;
  bool limitColours = false;
  double angle = 0;
  // A double, so a fractional count can be passed; the tool cuts 7.9 to 7.
  double colourCount = 2;
  int type = 0;
  bool evenly = false;
};

class RandomFountainFill : public ToolFixture {
 protected:
  // Seeds after the fixture's own setup, so every test starts from the same draws.
  void SetUp() override {
    ToolFixture::SetUp();
    SeedOne();
  }
  void Run(const Options& o) {
    plugin_->RandomFountainFill(o.cmyk, o.fixedCentre, o.limitAngle, o.limitColours, o.angle,
                                o.colourCount, o.type, o.evenly);
  }
  // Uses EXPECT rather than ASSERT, so a wrong fill kind is reported but the fountain data is
  // still returned.
  const Fountain& FountainOf(ShapeId id) const {
    EXPECT_EQ(Shape(id).fill.kind, hostsim::model::FillKind::Fountain) << id;
    return Shape(id).fill.fountain;
  }
  bool HasFountain(ShapeId id) const {
    return Shape(id).fill.kind == hostsim::model::FillKind::Fountain;
  }
  std::vector<std::string> CallsTo(const std::string& operation) const {
    return session_->App().Log().Matching(operation);
  }
};

// Four colours mean a start, an end and two stops. Evenly spaced, they sit at 100 * 1 / 3 and 100
// * 2 / 3, cut to 33 and 66. The remaining ApplyFountainFill arguments hold the drawn type 2,
// angle 147, midpoint 6 and offsets 68 and 61 that are checked below.
TEST_F(RandomFountainFill, SeededWithOneTheDrawsGiveThisFountain) {
  const ShapeId square = Rectangle(0, 20, 20, 0);
  Select({square});
  Options o;
  o.limitColours = true;
  o.colourCount = 4;
  o.evenly = true;
  // Before the bracket the selection is copied into a new range. That range is selected again as
  // the last step inside the bracket.
  EXPECT_CALLS(
      CallsOf([&] { Run(o); }),
      Checks() +
          Calls{"HostApplication.GetSelectionRange()", "HostApplication.CreateShapeRange()",
                "HostShapeRange.AddRange(HostShapeRange)"} +
          BracketOpen("随机渐变") +
          Calls{"HostShapeRange.GetShapes()", "HostShapes.GetCount()", "HostShapes.GetItem(1)",
                "HostShape.GetType()", "HostShape.GetCanHaveFill()",
                "HostApplication.CreateRgbColour(170, 104, 217)",
                "HostApplication.CreateRgbColour(220, 170, 214)", "HostShape.GetFill()",
                "HostFill.ApplyFountainFill(RGB(170,104,217), RGB(220,170,214), 2, 147, 999, 0, "
                "6, 3, 68, 61)",
                "HostShape.GetFill()", "HostFill.GetFountain()", "HostFountain.GetColourStops()",
                "HostApplication.CreateRgbColour(227, 213, 177)",
                "HostColourStops.AddStop(RGB(227,213,177), 33)",
                "HostApplication.CreateRgbColour(115, 159, 221)",
                "HostColourStops.AddStop(RGB(115,159,221), 66)", "HostShapes.GetCount()",
                "HostShapeRange.Select()"} +
          BracketClose());
  const Fountain& f = FountainOf(square);
  EXPECT_EQ(f.type, 2);
  EXPECT_EQ(f.angle, 147);
  EXPECT_EQ(f.midpoint, 6);
  EXPECT_EQ(f.offsetX, 68);
  EXPECT_EQ(f.offsetY, 61);
  EXPECT_EQ(f.start, Colour::Rgb(170, 104, 217));
  EXPECT_EQ(f.end, Colour::Rgb(220, 170, 214));
  EXPECT_EQ(f.stops, (std::vector<ColourStop>{{Colour::Rgb(227, 213, 177), 33},
                                              {Colour::Rgb(115, 159, 221), 66}}));
  // The selection is the same after the tool as before it.
  EXPECT_EQ(Doc().Selection(), std::vector<ShapeId>{square});
  EXPECT_TRUE(desktop::MessageBoxes().empty());
}

// A fixed centre sends offsets 0, 0, and a fixed angle passes -45.5 through unchanged.
TEST_F(RandomFountainFill, FixedOptionsInCmykSevenEvenColours) {
  const ShapeId square = Rectangle(0, 20, 20, 0);
  Select({square});
  Options o;
  o.cmyk = true;
  o.fixedCentre = true;
  o.limitAngle = true;
  o.angle = -45.5;
  o.limitColours = true;
  o.colourCount = 7.9;  // cut to 7
  o.type = 3;
  o.evenly = true;
  Run(o);
  EXPECT_EQ(CallsTo("HostFill.ApplyFountainFill"),
            Calls{"HostFill.ApplyFountainFill(CMYK(38,72,85,20), CMYK(68,65,69,17), 3, -45.5, "
                  "999, 0, 63, 3, 0, 0)"});
  // Seven colours leave five stops at 100 * k / 6, cut to 16, 33, 50, 66 and 83.
  EXPECT_EQ(FountainOf(square).stops,
            (std::vector<ColourStop>{{Colour::Cmyk(51, 67, 49, 20), 16},
                                     {Colour::Cmyk(66, 87, 63, 6), 33},
                                     {Colour::Cmyk(71, 83, 80, 14), 50},
                                     {Colour::Cmyk(90, 52, 64, 9), 66},
                                     {Colour::Cmyk(23, 31, 49, 13), 83}}));
}

// With a limit, the colour count is held to 2..20, giving 0..18 stops. So 1e6 and 1e300 give 18
// stops, while -1e6 and NaN give 0. Three colours spaced evenly give a single stop at 50.
TEST_F(RandomFountainFill, StopCountsAndPositionsFollowTheColourOptions) {
  struct Case {
    const char* what;
    bool limit;
    double count;
    bool evenly;
    std::size_t stops;
  };
  const Case cases[] = {{"two colours: no stops", true, 2, false, 0},
                        {"twenty colours", true, 20, false, 18},
                        {"three, evenly", true, 3, true, 1},
                        {"random count", false, 2, false, 0},
                        // Counts from elsewhere than the page are held to its range.
                        {"a million colours", true, 1e6, false, 18},
                        {"beyond every integer", true, 1e300, false, 18},
                        {"minus a million", true, -1e6, false, 0},
                        {"not a number", true, std::nan(""), false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ShapeId square = Rectangle(0, 20, 20, 0);
    Select({square});
    Options o;
    o.limitColours = c.limit;
    o.colourCount = c.count;
    o.evenly = c.evenly;
    Run(o);
    const auto& stops = FountainOf(square).stops;
    if (c.limit) {
      EXPECT_EQ(stops.size(), c.stops);
    } else {
      EXPECT_LE(stops.size(), 18u);
    }
    if (c.evenly) {
      ASSERT_FALSE(stops.empty());
      EXPECT_EQ(stops.front().position, 50);
    }
    // In every case each stop's position lies in 2..99.
    for (const ColourStop& stop : stops) {
      EXPECT_GE(stop.position, 2);
      EXPECT_LE(stop.position, 99);
    }
  }
}

// With the defaults each of the 30 shapes draws its own values, and every value must stay in its
// range.
TEST_F(RandomFountainFill, DrawsStayInTheirRangesAndEachShapeHasItsOwnType) {
  std::vector<ShapeId> squares;
  for (int i = 0; i < 30; ++i) squares.push_back(Rectangle(i * 6, 20, i * 6 + 5, 15));
  Select(squares);
  Run(Options{});
  std::vector<int> types;
  for (ShapeId id : squares) {
    const Fountain& f = FountainOf(id);
    types.push_back(f.type);
    EXPECT_GE(f.offsetX, 5);
    EXPECT_LE(f.offsetX, 90);
    EXPECT_GE(f.offsetY, 5);
    EXPECT_LE(f.offsetY, 90);
    EXPECT_GE(f.angle, 0);
    EXPECT_LE(f.angle, 360);
    EXPECT_GE(f.midpoint, 1);
    EXPECT_LE(f.midpoint, 100);
    for (const ColourStop& stop : f.Ramp()) {
      // Every RGB colour of the ramp has each channel at 60 or more.
      for (int channel : {0, 1, 2}) EXPECT_GE(stop.colour.values[channel], 60) << id;
    }
  }
  // Type 0 lets each shape draw its own type. Over 30 shapes both 1 and 4 turn up, and nothing
  // outside them.
  std::sort(types.begin(), types.end());
  EXPECT_EQ(types.front(), 1);
  EXPECT_EQ(types.back(), 4);

  // Moves the simulated clock on a full second so this run's draws differ from the first run's.
  machine::AdvanceClock(1000);
  Options cmyk;
  cmyk.cmyk = true;
  Run(cmyk);
  for (ShapeId id : squares) {
    // In CMYK every ramp colour's fourth channel stays at 20 or below.
    for (const ColourStop& stop : FountainOf(id).Ramp()) EXPECT_LE(stop.colour.values[3], 20);
  }
}

// 999 ms after the first run the fills repeat exactly. One more millisecond crosses into the next
// second, and they change.
TEST_F(RandomFountainFill, TwoRunsInOneSecondGiveTheSameFillsTheNextSecondOthers) {
  const ShapeId a = Rectangle(0, 20, 20, 0), b = Rectangle(30, 20, 50, 0);
  Select({a, b});
  Run(Options{});
  const Fountain firstA = FountainOf(a), firstB = FountainOf(b);
  machine::AdvanceClock(999);
  Run(Options{});
  EXPECT_EQ(FountainOf(a), firstA);
  EXPECT_EQ(FountainOf(b), firstB);
  machine::AdvanceClock(1);
  Run(Options{});
  EXPECT_NE(FountainOf(a), firstA);
}

// Only the selected shapes have their type read, which accounts for two GetType calls. The three
// CanHaveFill calls go to the nested group, the ellipse and alone. The nested group is asked as
// one shape and is never walked into.
TEST_F(RandomFountainFill, AGroupCountsForItsDirectMembersAndANestedGroupIsOfferedTheFillAsOne) {
  const ShapeId inner1 = Rectangle(0, 20, 20, 0), inner2 = Rectangle(30, 20, 50, 0);
  const ShapeId nested = Group({inner1, inner2});
  const ShapeId member = Ellipse(60, 20, 80, 0);
  const ShapeId group = Group({nested, member});
  const ShapeId alone = Rectangle(100, 20, 120, 0);
  Select({group, alone});
  const auto calls = CallsOf([&] { Run(Options{}); });
  EXPECT_TRUE(HasFountain(member));
  EXPECT_TRUE(HasFountain(alone));
  EXPECT_FALSE(HasFountain(inner1));  // the nested group cannot be filled as one shape here
  EXPECT_FALSE(HasFountain(inner2));
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "HostShape.GetCanHaveFill()"), 3);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "HostShape.GetType()"), 2);
  EXPECT_EQ(Doc().Selection(), (std::vector<ShapeId>{group, alone}));
  EXPECT_TRUE(desktop::MessageBoxes().empty());
}

// The host refuses type -1 for each shape. Each refusal gets its own box while the bracket is
// still open, no stops are fetched, and neither shape keeps a fountain.
TEST_F(RandomFountainFill, ATypeOutsideTheHostsIsPassedOnAndTheRefusedShapeReported) {
  const ShapeId a = Rectangle(0, 20, 20, 0), b = Rectangle(30, 20, 50, 0);
  Select({a, b});
  Options o;
  o.type = -1;  // a fountain combo without a selection
  bool bracketOpenWhenShown = false;
  desktop::ScriptMessageBoxAnswer([&](const desktop::MessageBoxRecord&) {
    bracketOpenWhenShown = Doc().History().GroupOpen();
    return IDOK;
  });
  Run(o);
  const auto applied = CallsTo("HostFill.ApplyFountainFill");
  ASSERT_EQ(applied.size(), 2u);
  for (const auto& call : applied) EXPECT_NE(call.find(", -1, "), std::string::npos) << call;
  // Level one: each refused shape is reported and passed over; the bracket stays open.
  ASSERT_EQ(desktop::MessageBoxes().size(), 2u);
  EXPECT_EQ(desktop::MessageBoxes()[0].text, u"未知错误在[随机渐变RAND]中");
  EXPECT_EQ(desktop::MessageBoxes()[0].caption, u"请联系Pandrel：");
  EXPECT_EQ(desktop::MessageBoxes()[0].style, static_cast<UINT>(MB_ICONINFORMATION | MB_OK));
  EXPECT_TRUE(bracketOpenWhenShown);
  EXPECT_TRUE(CallsTo("HostFill.GetFountain").empty());
  EXPECT_FALSE(HasFountain(a));
  ExpectBracketClosed(3);
}

// A failure as the host raises it, and what the tool shows for it.
struct Failure {
  hostsim::com::FailureKind kind;
  std::u16string shown;
};

// Index 1 fails the second GetColourStops, which is m2's. m2 keeps its stopless fountain, the rest
// of the group (m3) is skipped, and after is still filled.
TEST_F(RandomFountainFill, AMemberWhoseStopsFailEndsItsGroupAndTheToolGoesOn) {
  const Failure failures[] = {
      {hostsim::com::FailureKind::HostError, u"Unspecified error,HostFountain,No stops here"},
      {hostsim::com::FailureKind::Exception, u"未知错误在[随机渐变]中"}};
  for (const Failure& failure : failures) {
    SCOPED_TRACE(static_cast<int>(failure.kind));
    const ShapeId m1 = Rectangle(0, 20, 20, 0), m2 = Rectangle(30, 20, 50, 0),
                  m3 = Rectangle(60, 20, 80, 0);
    const ShapeId group = Group({m1, m2, m3});
    const ShapeId after = Rectangle(100, 20, 120, 0);
    Select({group, after});
    SetUnits(1);
    session_->Failures().Add(
        {"HostFountain.GetColourStops", 1, E_FAIL, "No stops here", failure.kind});
    bool bracketOpenWhenShown = false;
    desktop::ScriptMessageBoxAnswer([&](const desktop::MessageBoxRecord&) {
      bracketOpenWhenShown = Doc().History().GroupOpen();
      return IDOK;
    });
    Run(Options{});
    ExpectFailureBox(failure.shown);
    EXPECT_TRUE(bracketOpenWhenShown);
    EXPECT_TRUE(HasFountain(m1));
    EXPECT_TRUE(HasFountain(m2));  // its fountain stays, without stops
    EXPECT_FALSE(HasFountain(m3));
    EXPECT_TRUE(HasFountain(after));
    ExpectBracketClosed(1);
    desktop::ClearMessageBoxes();
  }
}

// Three colours give one stop, so AddStop index 0 fails on a's only stop. b is never filled, the
// selection is not restored, and the box appears only after the bracket closes.
TEST_F(RandomFountainFill, StopsThatFailForASelectedShapeEndTheToolAfterTheBracketCloses) {
  const Failure failures[] = {
      {hostsim::com::FailureKind::HostError, u"Unspecified error,HostColourStops,Stop refused"},
      {hostsim::com::FailureKind::Exception, u"未知错误在[随机渐变]中"}};
  for (const Failure& failure : failures) {
    SCOPED_TRACE(static_cast<int>(failure.kind));
    const ShapeId a = Rectangle(0, 20, 20, 0), b = Rectangle(30, 20, 50, 0);
    Select({a, b});
    SetUnits(4);
    session_->Failures().Add({"HostColourStops.AddStop", 0, E_FAIL, "Stop refused", failure.kind});
    bool bracketOpenWhenShown = true;
    desktop::ScriptMessageBoxAnswer([&](const desktop::MessageBoxRecord&) {
      bracketOpenWhenShown = Doc().History().GroupOpen();
      return IDOK;
    });
    Options o;
    o.limitColours = true;
    o.colourCount = 3;
    const auto calls = CallsOf([&] { Run(o); });
    ExpectFailureBox(failure.shown);
    EXPECT_FALSE(bracketOpenWhenShown);
    EXPECT_TRUE(HasFountain(a));
    EXPECT_FALSE(HasFountain(b));
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "HostShapeRange.Select()"), 0);
    ExpectBracketClosed(4);
    desktop::ClearMessageBoxes();
  }
}

// The tool seeds before it checks for a document. rand() giving 41, the first value of the seed-1
// sequence, shows that nothing was drawn after the seeding.
TEST_F(RandomFountainFill, WithoutADocumentItShowsTheMessageAfterSeeding) {
  session_->App().CloseDocument(Doc().Id());
  Run(Options{});
  ASSERT_EQ(desktop::MessageBoxes().size(), 1u);
  EXPECT_EQ(desktop::MessageBoxes()[0].text, u"没有打开的文档");
  EXPECT_EQ(rand(), 41);  // seeded with 1 before the check: the first of that sequence
}

}  // namespace
