#include <gtest/gtest.h>

#include "hostsim/model/creation.h"
#include "hostsim/model/host_error.h"
#include "hostsim/model/object_data.h"
#include "hostsim/model/painting.h"

namespace hostsim::model {
namespace {

TEST(SavedStates, RestoreSelectionAndActivePage) {
  Document doc{1, u"States"};
  const ShapeId a = createRectangle(doc, doc.activeLayer(), 0, 0, 1, 1);
  const ShapeId b = createRectangle(doc, doc.activeLayer(), 2, 2, 3, 3);
  doc.content().addPage(210, 297);
  doc.select({a, b});
  doc.saveState(u"kqm");

  doc.activatePage(2);
  doc.clearSelection();
  doc.restoreState(u"never saved");
  EXPECT_EQ(doc.activePage(), 2u);
  EXPECT_TRUE(doc.selection().empty());

  doc.content().remove(b);
  doc.restoreState(u"kqm");
  EXPECT_EQ(doc.activePage(), 1u);
  EXPECT_EQ(doc.selection(), (std::vector<ShapeId>{a}));
  EXPECT_EQ(doc.activeShape(), a);

  doc.saveState(u"");  // the empty tag is a tag like any other
  doc.clearSelection();
  doc.restoreState(u"");
  EXPECT_EQ(doc.selection(), (std::vector<ShapeId>{a}));
}

TEST(Pages, ActivationChecksTheRange) {
  Document doc{1, u"Pages"};
  EXPECT_THROW(doc.activatePage(0), HostError);
  EXPECT_THROW(doc.activatePage(2), HostError);
  const std::size_t second = doc.content().addPage(100, 50);
  doc.activatePage(second);
  EXPECT_EQ(doc.content().pageOfLayer(doc.activeLayer()), 2u);
  const ShapeId r = createRectangle(doc, doc.activeLayer(), 0, 0, 1, 1);
  EXPECT_EQ(doc.content().pageShapes(2), (std::vector<ShapeId>{r}));
  EXPECT_TRUE(doc.content().pageShapes(1).empty());
  EXPECT_THROW(createGuideline(doc, 3, 0, 0, 0), HostError);
  const ShapeId guide = createGuideline(doc, 2, 0, 10, 0);
  EXPECT_EQ(doc.content().pageShapes(2).front(), guide);  // the guides layer lies at the bottom
  EXPECT_THROW(createRectangle(doc, doc.content().layerOf(guide), 0, 0, 1, 1), HostError);
}

TEST(ObjectData, NeedsADocumentFieldAndKeepsText) {
  Document doc{1, u"Data"};
  const ShapeId s = createRectangle(doc, doc.activeLayer(), 0, 0, 1, 1);
  EXPECT_THROW(objectDataValue(doc, s, u"Text"), HostError);
  EXPECT_THROW(setObjectDataValue(doc, s, u"Text", u"x"), HostError);
  doc.addField(u"Text", u"0");
  EXPECT_THROW(doc.addField(u"Text", u"0"), HostError);
  EXPECT_THROW(doc.addField(u"", u"0"), HostError);
  EXPECT_EQ(objectDataValue(doc, s, u"Text"), u"");
  setObjectDataValue(doc, s, u"Text", u"ostrabel_文字");
  EXPECT_EQ(objectDataValue(doc, s, u"Text"), u"ostrabel_文字");
  doc.content().remove(s);
  EXPECT_THROW(objectDataValue(doc, s, u"Text"), HostError);
}

TEST(Fills, FountainStopsAndRefusals) {
  Document doc{1, u"Fills"};
  const ShapeId r = createRectangle(doc, doc.activeLayer(), 0, 0, 1, 1);
  EXPECT_THROW(addColourStop(doc, r, Colour::rgb(0, 0, 0), 50), HostError);  // not a fountain yet
  applyFountainFill(doc, r,
                    {Colour::rgb(255, 0, 0), Colour::rgb(0, 0, 255), 1, -90, 999, 0, 1, 3, 0, 0});
  addColourStop(doc, r, Colour::rgb(0, 1, 0), 50);
  addColourStop(doc, r, Colour::rgb(0, 2, 0), 16);
  addColourStop(doc, r, Colour::rgb(0, 3, 0), 50);
  EXPECT_THROW(addColourStop(doc, r, Colour::rgb(0, 0, 0), 101), HostError);
  const auto ramp = doc.content().shape(r).fill.fountain.ramp();
  ASSERT_EQ(ramp.size(), 5u);
  EXPECT_EQ(ramp[0].colour, Colour::rgb(255, 0, 0));
  EXPECT_EQ(ramp[1], (ColourStop{Colour::rgb(0, 2, 0), 16}));
  EXPECT_EQ(ramp[2], (ColourStop{Colour::rgb(0, 1, 0), 50}));
  EXPECT_EQ(ramp[3], (ColourStop{Colour::rgb(0, 3, 0), 50}));
  EXPECT_EQ(ramp[4], (ColourStop{Colour::rgb(0, 0, 255), 100}));

  struct Bad {
    FountainSpec spec;
    const char* why;
  };
  for (const auto& [spec, why] :
       {Bad{{{}, {}, 0}, "type 0"}, Bad{{{}, {}, 5}, "type 5"},
        Bad{{{}, {}, 1, 0, 256, 0, 0}, "midpoint 0"}, Bad{{{}, {}, 1, 0, 1000}, "1000 steps"},
        Bad{{{}, {}, 1, 0, 256, 0, 50, 3, 101}, "offset 101"}}) {
    EXPECT_THROW(applyFountainFill(doc, r, spec), HostError) << why;
  }

  const ShapeId guide = createGuideline(doc, 1, 0, 0, 90);
  EXPECT_THROW(applyUniformFill(doc, guide, Colour::rgb(1, 1, 1)), HostError);
  EXPECT_THROW(Colour::rgb(256, 0, 0), HostError);
  EXPECT_THROW(Colour::cmyk(0, 0, 0, 101), HostError);
}

TEST(Fills, UniformColourIsLiveAndSettingItMakesTheFillUniform) {
  Document doc{1, u"Fills"};
  const ShapeId t = createArtisticText(doc, doc.activeLayer(), 0, 0, u"x", {});
  EXPECT_EQ(uniformColour(doc, t), Colour::cmyk(0, 0, 0, 100));  // texts start black
  const ShapeId r = createRectangle(doc, doc.activeLayer(), 0, 0, 1, 1);
  EXPECT_EQ(doc.content().shape(r).fill.kind, FillKind::None);
  setUniformColour(doc, r, Colour::cmyk(0, 100, 100, 0));
  EXPECT_EQ(doc.content().shape(r).fill, Fill::solid(Colour::cmyk(0, 100, 100, 0)));
}

TEST(Creation, ShapesLandOnTheLayerAndBecomeTheSelection) {
  Document doc{1, u"Create"};
  const ShapeId r = createRectangle(doc, doc.activeLayer(), 5, -1, 0, 3, {100, 0, 0, 50});
  const Shape& s = doc.content().shape(r);
  EXPECT_EQ(s.box, (Rect{0, -1, 5, 3}));
  EXPECT_DOUBLE_EQ(s.cornerRadii[0], 2.0);  // 100 % of half the shorter side (4)
  EXPECT_DOUBLE_EQ(s.cornerRadii[3], 1.0);
  EXPECT_EQ(doc.selection(), (std::vector<ShapeId>{r}));
  EXPECT_THROW(createRectangle(doc, doc.activeLayer(), 0, 0, 1, 1, {101, 0, 0, 0}), HostError);
  EXPECT_THROW(createRectangle(doc, 999, 0, 0, 1, 1), HostError);
  EXPECT_THROW(createParagraphText(doc, doc.activeLayer(), 0, 0, 0, 10, u"x", {}), HostError);

  const ShapeId p =
      createParagraphText(doc, doc.activeLayer(), 0, 0, 50, 20, u"段落", {u"SimSun", 12, 2052});
  EXPECT_EQ(doc.content().shape(p).text.type, kParagraphText);
  EXPECT_EQ(doc.content().shape(p).text.fontName, u"SimSun");
  EXPECT_EQ(doc.content().shape(p).box, (Rect{0, 0, 50, 20}));
}

TEST(Creation, ArtisticTextBoxGrowsWithItsLines) {
  TextData one{kArtisticText, u"AB", u"Arial", 72};
  TextData two{kArtisticText, u"AB\r汉字", u"Arial", 72};
  const Rect r1 = estimateArtisticTextBox({0, 0}, one);
  const Rect r2 = estimateArtisticTextBox({0, 0}, two);
  EXPECT_DOUBLE_EQ(r1.top, r2.top);
  EXPECT_NEAR(r2.bottom - r1.bottom, -1.2 * 25.4, 1e-9);
  EXPECT_NEAR(r2.width(), 2 * 25.4, 1e-9);  // two full-width characters
  EXPECT_EQ(splitLines(u"a\r\nb\nc\rd").size(), 4u);
}

}  // namespace
}  // namespace hostsim::model
