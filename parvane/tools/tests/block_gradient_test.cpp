// The block-colour gradient against the simulated host, with the generator seeded with 1 by
// the test (the tool does not seed it): samples ordered down a column or along a row, their
// stops, the rectangle made and placed, the span of 0, and the failures.
#include <hostsim/model/geometry.h>
#include <hostsim/model/painting.h>

#include <algorithm>
#include <cstdlib>

#include "tool_fixture.h"

namespace {

using hostsim::model::Colour;
using hostsim::model::ColourStop;
using hostsim::model::FillKind;
using hostsim::model::Fountain;
using hostsim::model::ShapeId;
using Calls = std::vector<std::string>;

class BlockGradient : public ToolFixture {
 protected:
  void SetUp() override {
    ToolFixture::SetUp();
    srand(1);
  }
  // A block of `colour` with its centre at (x, y), 10 wide and 8 high.
  ShapeId Block(double x, double y, const Colour& colour, double width = 10, double height = 8) {
    const ShapeId id = Rectangle(x - width / 2, y + height / 2, x + width / 2, y - height / 2);
    hostsim::model::ApplyUniformFill(Doc(), id, colour);
    return id;
  }
  void Run(int fountainType = 0, bool fixedCentre = false) {
    reads_ = 0;
    plugin_->BlockColourGradient([&] {
      ++reads_;
      return BlockGradientChoice{fountainType, fixedCentre};
    });
  }
  // The rectangle the tool made: the last shape on the page.
  ShapeId Made() const { return Doc().Content().PageShapes(1).back(); }
  const Fountain& FountainOf(ShapeId id) const {
    EXPECT_EQ(Shape(id).fill.kind, FillKind::Fountain);
    return Shape(id).fill.fountain;
  }
  static std::string ShapeName(ShapeId id) { return "shape " + std::to_string(id); }
  static std::string FillOf(ShapeId id) { return "fill colour of shape " + std::to_string(id); }

  int reads_ = 0;
};

const Colour kRed = Colour::Rgb(255, 0, 0), kGreen = Colour::Rgb(0, 255, 0),
             kBlue = Colour::Rgb(0, 0, 255), kGrey = Colour::Rgb(90, 90, 90);

TEST_F(BlockGradient, AColumnOfFourBlocksTakenFromTheTopWithStopsAt16And50) {
  const ShapeId a = Block(25, 100, kRed), b = Block(27, 90, kGreen), c = Block(23, 70, kBlue),
                d = Block(30, 40, kGrey);
  Select({c, a, d, b});
  Calls sampled = {"HostApplication.GetActiveDocument()",
                   "HostDocument.SetAnchorPoint(3)",
                   "HostApplication.GetSelection()",
                   "HostShape.GetShapes()",
                   "HostShapes.GetCount()",
                   "HostApplication.GetSelection()",
                   "HostShape.GetShapes()",
                   "HostShapes.GetAll()",
                   "HostApplication.CreateShapeRange()"};
  for (int i = 1; i <= 4; ++i) {
    sampled =
        sampled + Calls{"HostApplication.GetSelection()", "HostShape.GetShapes()",
                        "HostShapes.GetItem(" + std::to_string(i) + ")", "HostShape.GetPosition()"};
  }
  for (ShapeId id : {a, b, c, d}) sampled.push_back("HostShapeRange.Add(" + ShapeName(id) + ")");
  sampled = sampled + Calls{"HostApplication.GetActiveDocument()", "HostDocument.SetAnchorPoint(9)",
                            "HostShapeRange.GetFirstShape()",      "HostShape.GetPositionY()",
                            "HostShapeRange.GetLastShape()",       "HostShape.GetPositionY()"};
  for (int k = 1; k <= 4; ++k) {
    sampled = sampled + Calls{"HostShapeRange.GetCount()", "HostShapeRange.GetShapes()",
                              "HostShapes.GetItem(" + std::to_string(k) + ")",
                              "HostShape.GetFill()", "HostFill.GetUniformColour()"};
    if (k > 1) sampled.push_back("HostShape.GetPositionY()");
    sampled = sampled + Calls{"HostShape.GetId()", "HostShape.GetId()"};
    if (k > 1) sampled.push_back("HostShape.AlignToShape(1, " + ShapeName(a) + ", 2)");
  }
  sampled = sampled + Calls{"HostShapeRange.GetCount()", "HostShapeRange.Select()"};
  // After the alignment the blocks' left edges are a's, 20; they reach from 104 down to 36.
  const Calls made = {"HostApplication.GetActiveLayer()",
                      "HostShapeRange.GetLeft()",
                      "HostShapeRange.GetTop()",
                      "HostShapeRange.GetRight()",
                      "HostShapeRange.GetBottom()",
                      "HostLayer.CreateRectangle(20, 104, 30, 36, 0, 0, 0, 0)",
                      "HostShapeRange.GetLeft()",
                      "HostShapeRange.GetTop()",
                      "HostShape.SetPositionByAnchor(3, 25, 104)"};
  // Seeded with 1: 41 is left unused, then type 4, offset y 61, offset x 17, midpoint 70.
  const Calls filled = {"HostShape.GetFill()",
                        "HostFill.ApplyFountainFill(" + FillOf(a) + ", " + FillOf(d) +
                            ", 4, -90, 999, 0, 70, 3, 17, 61)",
                        "HostShape.GetFill()",
                        "HostFill.GetFountain()",
                        "HostFountain.GetColourStops()",
                        "HostColourStops.AddStop(" + FillOf(b) + ", 16)",
                        "HostColourStops.AddStop(" + FillOf(c) + ", 50)"};
  EXPECT_CALLS(CallsOf([&] { Run(); }),
               Checks() + BracketOpen("kqm") +
                   Calls{"HostApplication.GetSelectionRange()", "HostShapeRange.GetWidth()",
                         "HostShapeRange.GetHeight()"} +
                   sampled + made + filled + BracketClose());
  const Fountain& f = FountainOf(Made());
  EXPECT_EQ(f.start, kRed);
  EXPECT_EQ(f.end, kGrey);
  EXPECT_EQ(f.stops, (std::vector<ColourStop>{{kGreen, 16}, {kBlue, 50}}));
  EXPECT_EQ(reads_, 1);
  for (ShapeId id : {b, c, d}) EXPECT_DOUBLE_EQ(Shape(id).box.left, 20) << id;
  EXPECT_EQ(Doc().Selection(), (std::vector<ShapeId>{c, a, d, b}));
  EXPECT_EQ(Doc().ReferencePoint(), 9);  // not set back
  EXPECT_EQ(Doc().History().Steps().back().name, u"kqm");
  EXPECT_TRUE(desktop::MessageBoxes().empty());
}

TEST_F(BlockGradient, ARowIsTakenFromTheLeftAlignedByTopsAndPlacedBelow) {
  const ShapeId a = Block(10, 100, kRed), b = Block(40, 103, kGreen), c = Block(70, 98, kBlue);
  Select({b, c, a});
  const auto calls = CallsOf([&] { Run(2, true); });
  EXPECT_EQ(
      std::count(calls.begin(), calls.end(), "HostShape.AlignToShape(4, " + ShapeName(a) + ", 2)"),
      2);
  const ShapeId made = Made();
  const Fountain& f = FountainOf(made);
  EXPECT_EQ(f.type, 2);
  EXPECT_EQ(f.angle, 0);
  EXPECT_EQ(f.offsetX, 0);
  EXPECT_EQ(f.offsetY, 0);
  EXPECT_EQ(f.start, kRed);
  EXPECT_EQ(f.end, kBlue);
  EXPECT_EQ(f.stops, (std::vector<ColourStop>{{kGreen, 50}}));
  // The row reaches from x 5 to 75 and, aligned to a's top, from 104 to 96; the rectangle's
  // top-left corner goes 5 mm below the row's bottom.
  EXPECT_EQ(Shape(made).box, (hostsim::model::Rect{5, 83, 75, 91}));
}

TEST_F(BlockGradient, OfBlocksSharingTheFirstPlaceTheOneSelectedEarliestLeads) {
  struct Case {
    const char* what;
    double x, y;  // where the block selected second lies; the first lies at (10, 100)
    double otherX, otherY;
    LONG alignment;
  };
  // The column's span is 40 and the row's 50: the tied block's distance counts as 1, cut to 2.
  const Case cases[] = {{"column", 30, 100, 20, 60, 1}, {"row", 10, 90, 60, 95, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ShapeId first = Block(10, 100, kGreen), second = Block(c.x, c.y, kRed),
                  other = Block(c.otherX, c.otherY, kBlue);
    Select({first, second, other});
    const auto calls = CallsOf([&] { Run(1); });
    const Fountain& f = FountainOf(Made());
    EXPECT_EQ(f.start, kGreen);
    EXPECT_EQ(f.stops, (std::vector<ColourStop>{{kRed, 2}}));
    EXPECT_EQ(f.end, kBlue);
    const std::string aligned =
        "HostShape.AlignToShape(" + std::to_string(c.alignment) + ", " + ShapeName(first) + ", 2)";
    EXPECT_EQ(std::count(calls.begin(), calls.end(), aligned), 2);
  }
}

TEST_F(BlockGradient, ASquareSelectionIsAColumnAndFewBlocksGiveNoStops) {
  // Two blocks whose selection is 10 x 10: a column, b under a.
  const ShapeId a = Block(5, 7.5, kRed, 10, 5), b = Block(5, 2.5, kBlue, 10, 5);
  Select({b, a});
  Run(1);
  EXPECT_EQ(FountainOf(Made()).angle, -90);
  EXPECT_EQ(FountainOf(Made()).start, kRed);
  EXPECT_TRUE(FountainOf(Made()).stops.empty());

  Select({a});
  Run(1);
  EXPECT_EQ(FountainOf(Made()).start, kRed);
  EXPECT_EQ(FountainOf(Made()).end, kRed);
  EXPECT_TRUE(FountainOf(Made()).stops.empty());
}

TEST_F(BlockGradient, ASampleLevelWithTheFirstTakesOneMillimetreAndASpanOfNoneTheMiddle) {
  struct Case {
    const char* what;
    std::vector<double> ys;  // block centres of a column, each block 2 x 8
    std::vector<int> stops;
  };
  const Case cases[] = {
      // 60 mm of span; the second block level with the first: 1 / 60 of the way, cut to 1.
      {"level with the first", {100, 100, 70, 40}, {1, 50}},
      // The first and the last block apart only by rounding (2.85 in, drawn in inches): the
      // blocks lie on one line, and the one level with the first stands in the middle.
      {"apart by rounding", {72.39, 72.39, 72.38999999999999}, {50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<ShapeId> blocks;
    double x = 0;
    for (double y : c.ys) blocks.push_back(Block(x += 1, y, kRed, 2, 8));
    // The centres as the tool reads them: apart, however little.
    const auto centreY = [&](ShapeId id) {
      return hostsim::model::ReferencePoint(Doc().Content().Bounds(id), 9).y;
    };
    EXPECT_NE(centreY(blocks.front()), centreY(blocks.back()));
    Select(blocks);
    Run(1);
    std::vector<int> positions;
    for (const ColourStop& stop : FountainOf(Made()).stops) positions.push_back(stop.position);
    EXPECT_EQ(positions, c.stops);
  }
  // Tall blocks side by side, all at one height: a column without a span.
  std::vector<ShapeId> side;
  for (double x : {2.5, 7.5, 12.5, 17.5}) side.push_back(Block(x, 200, kGreen, 5, 40));
  Select(side);
  Run(1);
  std::vector<int> positions;
  for (const ColourStop& stop : FountainOf(Made()).stops) positions.push_back(stop.position);
  EXPECT_EQ(positions, (std::vector<int>{50, 50}));
  EXPECT_TRUE(desktop::MessageBoxes().empty());
}

TEST_F(BlockGradient, AFountainThatCannotBeMadeIsReportedInItsWordsAfterTheBracketCloses) {
  Select({Block(10, 100, kRed), Block(10, 80, kBlue)});
  for (int type : {-1, 0}) {
    SCOPED_TRACE(type);
    if (type == 0) session_->Failures().Add({"HostFill.ApplyFountainFill", 0, E_FAIL, "no"});
    bool bracketOpenWhenShown = true;
    desktop::ScriptMessageBoxAnswer([&](const desktop::MessageBoxRecord&) {
      bracketOpenWhenShown = Doc().History().GroupOpen();
      return IDOK;
    });
    const auto calls = CallsOf([&] { Run(type); });
    ExpectFailureBox(u"未知错误在[随机渐变RAND]中");
    EXPECT_FALSE(bracketOpenWhenShown);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "HostFountain.GetColourStops()"), 0);
    EXPECT_EQ(Shape(Made()).kind, hostsim::model::ShapeKind::Rectangle);  // it stays, unfilled
    EXPECT_NE(Shape(Made()).fill.kind, FillKind::Fountain);
    ExpectBracketClosed(3);
    desktop::ClearMessageBoxes();
  }
}

TEST_F(BlockGradient, AHostErrorWhileSamplingShowsTheHostErrorBox) {
  Select({Block(10, 100, kRed), Block(12, 80, kBlue)});
  SetUnits(4);
  session_->Failures().Add({"HostShape.AlignToShape", 0, E_ACCESSDENIED, "Locked"});
  Run();
  ExpectFailureBox(u"Access is denied.,HostShape,Locked");
  ExpectBracketClosed(4);
  EXPECT_EQ(reads_, 0);
}

TEST_F(BlockGradient, WithoutASelectionTheFrameSaysSo) {
  Block(10, 100, kRed);
  Select({});
  EXPECT_CALLS(CallsOf([&] { Run(); }), Checks());
  ASSERT_EQ(desktop::MessageBoxes().size(), 1u);
  EXPECT_EQ(desktop::MessageBoxes()[0].text, u"至少选择一个对象");
}

}  // namespace
