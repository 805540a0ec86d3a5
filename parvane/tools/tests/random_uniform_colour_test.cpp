// RandomUniformColour against the simulated host, with the generator seeded with 1: the exact
// colours of shapes in groups at any depth, the checks with their messages, ranges, shapes
// that cannot be filled, and a host error that leaves the shapes coloured before it.
#include <machine/clock.h>

#include "tool_fixture.h"

namespace {

using hostsim::model::Colour;
using hostsim::model::FillKind;
using hostsim::model::ShapeId;
using Calls = std::vector<std::string>;

class RandomUniformColour : public ToolFixture {
 protected:
  void SetUp() override {
    ToolFixture::SetUp();
    // Seeds with 1 so the colours below are fixed numbers; it also aligns the clock to a whole
    // second.
    SeedOne();
  }
  // The fill kind is checked, but the uniform colour is returned even when that check fails.
  Colour ColourOf(ShapeId id) const {
    EXPECT_EQ(Shape(id).fill.kind, FillKind::Uniform) << id;
    return Shape(id).fill.uniform;
  }
};

TEST_F(RandomUniformColour, SeededWithOneEveryShapeAtEveryDepthGetsItsColour) {
  const ShapeId deep = Ellipse(0, 20, 20, 0), deeper = Rectangle(30, 20, 50, 0);
  const ShapeId inner = Group({deep, deeper});
  const ShapeId beside = Rectangle(60, 20, 80, 0);
  const ShapeId outer = Group({inner, beside});
  const ShapeId alone = Rectangle(100, 20, 120, 0);
  // The two top-level shapes are selected; the members are reached only through the groups.
  Select({outer, alone});
  // With false the colours come as RGB; with true, as the next test shows, as CMYK.
  const auto calls = CallsOf([&] { plugin_->RandomUniformColour(false); });
  // The shapes are walked depth first, each group's members before the next sibling, and every
  // shape that can have fill takes the next colour in that order: deep, deeper, beside, then
  // alone.
  EXPECT_CALLS(
      calls,
      Calls{"HostApplication.GetActiveDocument()", "HostApplication.GetDocuments()",
            "HostDocuments.GetCount()", "HostApplication.GetSelection()", "HostShape.GetShapes()",
            "HostShapes.GetCount()", "HostApplication.GetActiveShape()",
            "HostApplication.CreateShapeRange()"} +
          BracketOpen("随机色彩") +
          Calls{"HostApplication.GetSelection()", "HostShape.GetShapes()", "HostShapes.GetAll()",
                "HostShapeRange.AddRange(HostShapeRange)", "HostShapeRange.GetShapes()",
                "HostShapeRange.GetCount()", "HostShapes.GetItem(1)", "HostShape.GetType()",
                "HostShape.GetShapes()", "HostShapes.GetAll()",
                // the outer group: the inner group, then the rectangle beside it
                "HostShapeRange.GetShapes()", "HostShapeRange.GetCount()", "HostShapes.GetItem(1)",
                "HostShape.GetType()", "HostShape.GetShapes()", "HostShapes.GetAll()",
                "HostShapeRange.GetShapes()", "HostShapeRange.GetCount()", "HostShapes.GetItem(1)",
                "HostShape.GetType()", "HostShape.GetCanHaveFill()",
                "HostApplication.CreateRgbColour(190, 35, 41)", "HostShape.GetFill()",
                "HostFill.SetUniformColour(RGB(190,35,41))", "HostShapeRange.GetCount()",
                "HostShapes.GetItem(2)", "HostShape.GetType()", "HostShape.GetCanHaveFill()",
                "HostApplication.CreateRgbColour(108, 225, 132)", "HostShape.GetFill()",
                "HostFill.SetUniformColour(RGB(108,225,132))", "HostShapeRange.GetCount()",
                "HostShapeRange.GetCount()", "HostShapes.GetItem(2)", "HostShape.GetType()",
                "HostShape.GetCanHaveFill()", "HostApplication.CreateRgbColour(82, 174, 214)",
                "HostShape.GetFill()", "HostFill.SetUniformColour(RGB(82,174,214))",
                "HostShapeRange.GetCount()", "HostShapeRange.GetCount()", "HostShapes.GetItem(2)",
                "HostShape.GetType()", "HostShape.GetCanHaveFill()",
                "HostApplication.CreateRgbColour(241, 73, 144)", "HostShape.GetFill()",
                "HostFill.SetUniformColour(RGB(241,73,144))", "HostShapeRange.GetCount()"} +
          BracketClose() + Calls{"HostShapeRange.AddToSelection()"});
  EXPECT_EQ(ColourOf(deep), Colour::Rgb(190, 35, 41));
  EXPECT_EQ(ColourOf(deeper), Colour::Rgb(108, 225, 132));
  EXPECT_EQ(ColourOf(beside), Colour::Rgb(82, 174, 214));
  EXPECT_EQ(ColourOf(alone), Colour::Rgb(241, 73, 144));
  // The selection ends as the two top-level shapes the run began with, not their members.
  EXPECT_EQ(Doc().Selection(), (std::vector<ShapeId>{outer, alone}));
  EXPECT_EQ(Doc().History().Steps().back().name, u"随机色彩");
  EXPECT_TRUE(desktop::MessageBoxes().empty());
}

TEST_F(RandomUniformColour, CmykBlackStaysLowAndAShapeThatCannotBeFilledIsLeftAlone) {
  std::vector<ShapeId> shapes;
  // Forty 4 by 4 squares give enough draws for black to show its span; the guideline comes last.
  for (int i = 0; i < 40; ++i) shapes.push_back(Rectangle(i * 5, 20, i * 5 + 4, 16));
  const ShapeId guide = hostsim::model::CreateGuideline(Doc(), 1, 0, 100, 0);
  shapes.push_back(guide);
  Select(shapes);
  plugin_->RandomUniformColour(true);
  int darkest = 0;
  // The bound i + 1 leaves out the guideline, the last entry.
  for (std::size_t i = 0; i + 1 < shapes.size(); ++i) {
    const Colour c = ColourOf(shapes[i]);
    EXPECT_EQ(c.model, hostsim::model::ColourModel::Cmyk);
    for (int channel : {0, 1, 2}) EXPECT_LE(c.values[channel], 100);
    // C, M and Y go up to 100, black only to 20.
    EXPECT_LE(c.values[3], 20);
    darkest = std::max(darkest, c.values[3]);
  }
  EXPECT_GT(darkest, 10);  // black ranges over its span
  // The guideline cannot be filled, so it keeps no fill, and no message box is shown for it.
  EXPECT_EQ(Shape(guide).fill.kind, FillKind::None);
  EXPECT_TRUE(desktop::MessageBoxes().empty());
}

TEST_F(RandomUniformColour, TwoRunsInOneSecondRepeatTheColours) {
  const ShapeId a = Rectangle(0, 20, 20, 0), b = Rectangle(30, 20, 50, 0);
  Select({a, b});
  plugin_->RandomUniformColour(false);
  const Colour first = ColourOf(a);
  // 500 ms after SeedOne's whole second is still the same second, so the second run seeds alike
  // and restarts the sequence.
  machine::AdvanceClock(500);
  plugin_->RandomUniformColour(false);
  EXPECT_EQ(ColourOf(a), first);
  // b takes the second colour of the seeded sequence again, the same as deeper in the first test.
  EXPECT_EQ(ColourOf(b), Colour::Rgb(108, 225, 132));
}

TEST_F(RandomUniformColour, ChecksShowTheirMessagesAlsoWithoutAnActiveDocumentOrShape) {
  Select({Rectangle(0, 20, 20, 0)});
  // Shapes selected on another page than the active one: no active shape.
  Doc().Content().AddPage(210, 297);
  // The selection stays on page 1 while page 2 is active, so there is no active shape; the
  // selection message is still shown.
  Doc().ActivatePage(2);
  plugin_->RandomUniformColour(false);
  ASSERT_EQ(desktop::MessageBoxes().size(), 1u);
  EXPECT_EQ(desktop::MessageBoxes()[0].text, u"至少选择一个对象");
  // Cleared so the next check's box is counted from zero.
  desktop::ClearMessageBoxes();

  session_->App().CloseDocument(Doc().Id());
  // Without a document, only the active document is asked for before the no-document message.
  EXPECT_CALLS(CallsOf([&] { plugin_->RandomUniformColour(true); }),
               Calls{"HostApplication.GetActiveDocument()"});
  ASSERT_EQ(desktop::MessageBoxes().size(), 1u);
  EXPECT_EQ(desktop::MessageBoxes()[0].text, u"没有打开的文档");
}

TEST_F(RandomUniformColour, AHostErrorKeepsTheColoursMadeAndSkipsTheFinalSelection) {
  const ShapeId a = Rectangle(0, 20, 20, 0), b = Rectangle(30, 20, 50, 0);
  Select({a, b});
  // Units of 1, so the closed bracket's restored units are seen as 1 rather than the default 3.
  SetUnits(1);
  // The checks below show the effect: a takes the first colour, b keeps no fill.
  session_->Failures().Add({"HostFill.SetUniformColour", 1, E_FAIL, "Fill refused"});
  const auto calls = CallsOf([&] { plugin_->RandomUniformColour(false); });
  ExpectFailureBox(u"Unspecified error,HostFill,Fill refused");
  EXPECT_EQ(ColourOf(a), Colour::Rgb(190, 35, 41));
  EXPECT_EQ(Shape(b).fill.kind, FillKind::None);
  // The failure skips the final AddToSelection, yet the bracket is still closed.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "HostShapeRange.AddToSelection()"), 0);
  ExpectBracketClosed(1);
}

}  // namespace
