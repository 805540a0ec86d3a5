/*
 * Exercises Document and the model helpers together. The tests cover saved states that record
 * selection and active page, and page activation numbered from 1 with shape lists per page. They
 * also cover object data that needs a declared document field, uniform and fountain fills with
 * their colour ramp, and shape creation with its box, corner radii and text metrics. Every refusal
 * is expected as a HostError, and results are read back through Content().GetShape, Selection and
 * ActiveShape.
 */
#include <gtest/gtest.h>

#include "hostsim/model/creation.h"
#include "hostsim/model/host_error.h"
#include "hostsim/model/object_data.h"
#include "hostsim/model/painting.h"

namespace hostsim::model {
namespace {

TEST(SavedStates, RestoreSelectionAndActivePage) {
  Document doc{1, u"States"};
  const ShapeId a = CreateRectangle(doc, doc.ActiveLayer(), 0, 0, 1, 1);
  const ShapeId b = CreateRectangle(doc, doc.ActiveLayer(), 2, 2, 3, 3);
  doc.Content().AddPage(210, 297);
  doc.Select({a, b});
  // The tag records page 1 and the selection {a, b}.
  doc.SaveState(u"kqm");

  doc.ActivatePage(2);
  doc.ClearSelection();
  // An unknown tag changes nothing: page 2 and the empty selection stay as they are.
  doc.RestoreState(u"never saved");
  EXPECT_EQ(doc.ActivePage(), 2u);
  EXPECT_TRUE(doc.Selection().empty());

  doc.Content().Remove(b);
  // Since b was removed, restoring drops it and keeps a, which also becomes the active shape.
  doc.RestoreState(u"kqm");
  EXPECT_EQ(doc.ActivePage(), 1u);
  EXPECT_EQ(doc.Selection(), (std::vector<ShapeId>{a}));
  EXPECT_EQ(doc.ActiveShape(), a);

  // Shapes selected on another page leave no active shape on this one.
  doc.ActivatePage(2);
  EXPECT_EQ(doc.Selection(), (std::vector<ShapeId>{a}));
  // The selection survives the page switch; only the active shape depends on the page.
  EXPECT_EQ(doc.ActiveShape(), std::nullopt);
  doc.ActivatePage(1);

  doc.SaveState(u"");  // the empty tag is a tag like any other
  doc.ClearSelection();
  doc.RestoreState(u"");
  EXPECT_EQ(doc.Selection(), (std::vector<ShapeId>{a}));
}

TEST(Pages, ActivationChecksTheRange) {
  Document doc{1, u"Pages"};
  // Pages are numbered from 1 and a new document has one, so 0 and 2 are both out of range.
  EXPECT_THROW(doc.ActivatePage(0), HostError);
  EXPECT_THROW(doc.ActivatePage(2), HostError);
  const std::size_t second = doc.Content().AddPage(100, 50);
  doc.ActivatePage(second);
  // Activating page 2 moves the active layer there, so the next rectangle is listed under page 2
  // only.
  EXPECT_EQ(doc.Content().PageOfLayer(doc.ActiveLayer()), 2u);
  const ShapeId r = CreateRectangle(doc, doc.ActiveLayer(), 0, 0, 1, 1);
  EXPECT_EQ(doc.Content().PageShapes(2), (std::vector<ShapeId>{r}));
  EXPECT_TRUE(doc.Content().PageShapes(1).empty());
  // Guidelines are placed by page number rather than by layer, and page 3 does not exist.
  EXPECT_THROW(CreateGuideline(doc, 3, 0, 0, 0), HostError);
  const ShapeId guide = CreateGuideline(doc, 2, 0, 10, 0);
  EXPECT_EQ(doc.Content().PageShapes(2).front(), guide);  // the guides layer lies at the bottom
  // The guides layer refuses ordinary shapes.
  EXPECT_THROW(CreateRectangle(doc, doc.Content().LayerOf(guide), 0, 0, 1, 1), HostError);
}

TEST(ObjectData, NeedsADocumentFieldAndKeepsText) {
  Document doc{1, u"Data"};
  const ShapeId s = CreateRectangle(doc, doc.ActiveLayer(), 0, 0, 1, 1);
  // A value needs a declared document field; without one, both the read and the write throw.
  EXPECT_THROW(ObjectDataValue(doc, s, u"Text"), HostError);
  EXPECT_THROW(SetObjectDataValue(doc, s, u"Text", u"x"), HostError);
  doc.AddField(u"Text", u"0");
  // A field name may be declared only once and may not be empty.
  EXPECT_THROW(doc.AddField(u"Text", u"0"), HostError);
  EXPECT_THROW(doc.AddField(u"", u"0"), HostError);
  // A shape that never got a value reads as empty text, not as the second argument given to
  // AddField.
  EXPECT_EQ(ObjectDataValue(doc, s, u"Text"), u"");
  SetObjectDataValue(doc, s, u"Text", u"ostrabel_文字");
  EXPECT_EQ(ObjectDataValue(doc, s, u"Text"), u"ostrabel_文字");
  doc.Content().Remove(s);
  // Once the shape is removed, its value can no longer be read.
  EXPECT_THROW(ObjectDataValue(doc, s, u"Text"), HostError);
}

TEST(Fills, FountainStopsAndRefusals) {
  Document doc{1, u"Fills"};
  const ShapeId r = CreateRectangle(doc, doc.ActiveLayer(), 0, 0, 1, 1);
  EXPECT_THROW(AddColourStop(doc, r, Colour::Rgb(0, 0, 0), 50), HostError);  // not a fountain yet
  const Fountain applied{.type = 2,
                         .angle = -90,
                         .steps = 999,
                         .edgePad = 7,
                         .midpoint = 1,
                         .blendMode = 2,
                         .offsetX = 10,
                         .offsetY = -20,
                         .start = Colour::Rgb(255, 0, 0),
                         .end = Colour::Rgb(0, 0, 255)};
  ApplyFountainFill(doc, r, applied);
  // Every field given comes back unchanged after ApplyFountainFill.
  EXPECT_EQ(doc.Content().GetShape(r).fill.fountain, applied);
  ApplyFountainFill(doc, r,
                    {.angle = -90,
                     .steps = 999,
                     .midpoint = 1,
                     .start = Colour::Rgb(255, 0, 0),
                     .end = Colour::Rgb(0, 0, 255),
                     .stops = {{Colour::Rgb(9, 9, 9), 70}}});  // a new fountain starts bare
  AddColourStop(doc, r, Colour::Rgb(0, 1, 0), 50);
  AddColourStop(doc, r, Colour::Rgb(0, 2, 0), 16);
  AddColourStop(doc, r, Colour::Rgb(0, 3, 0), 50);
  // Positions run from 0 to 100. 101 is refused and adds nothing, as the ramp size of 5 shows.
  EXPECT_THROW(AddColourStop(doc, r, Colour::Rgb(0, 0, 0), 101), HostError);
  // Ramp puts the start colour first and the end colour at 100, with the added stops sorted by
  // position between them. The two stops at 50 keep the order they were added in.
  const auto ramp = doc.Content().GetShape(r).fill.fountain.Ramp();
  ASSERT_EQ(ramp.size(), 5u);
  EXPECT_EQ(ramp[0].colour, Colour::Rgb(255, 0, 0));
  EXPECT_EQ(ramp[1], (ColourStop{Colour::Rgb(0, 2, 0), 16}));
  EXPECT_EQ(ramp[2], (ColourStop{Colour::Rgb(0, 1, 0), 50}));
  EXPECT_EQ(ramp[3], (ColourStop{Colour::Rgb(0, 3, 0), 50}));
  EXPECT_EQ(ramp[4], (ColourStop{Colour::Rgb(0, 0, 255), 100}));

  struct Bad {
    Fountain fountain;
    const char* why;
  };
  // Each entry sets one field to a refused value and leaves the rest at their defaults, and each
  // must throw.
  for (const auto& [fountain, why] :
       {Bad{{.type = 0}, "type 0"}, Bad{{.type = 5}, "type 5"}, Bad{{.midpoint = 0}, "midpoint 0"},
        Bad{{.steps = 1000}, "1000 steps"}, Bad{{.edgePad = 50}, "edge pad 50"},
        Bad{{.blendMode = 4}, "blend mode 4"}, Bad{{.offsetX = 101}, "offset 101"},
        Bad{{.offsetY = -101}, "offset -101"}}) {
    EXPECT_THROW(ApplyFountainFill(doc, r, fountain), HostError) << why;
  }

  const ShapeId guide = CreateGuideline(doc, 1, 0, 0, 90);
  // A guideline cannot take a fill.
  EXPECT_THROW(ApplyUniformFill(doc, guide, Colour::Rgb(1, 1, 1)), HostError);
  EXPECT_THROW(Colour::Rgb(256, 0, 0), HostError);
  EXPECT_THROW(Colour::Cmyk(0, 0, 0, 101), HostError);
}

TEST(Fills, UniformColourIsLiveAndSettingItMakesTheFillUniform) {
  Document doc{1, u"Fills"};
  const ShapeId t = CreateArtisticText(doc, doc.ActiveLayer(), 0, 0, u"x", {});
  EXPECT_EQ(UniformColour(doc, t), Colour::Cmyk(0, 0, 0, 100));  // texts start black
  const ShapeId r = CreateRectangle(doc, doc.ActiveLayer(), 0, 0, 1, 1);
  // A rectangle starts with no fill. SetUniformColour turns that into a solid fill of the given
  // colour instead of refusing it.
  EXPECT_EQ(doc.Content().GetShape(r).fill.kind, FillKind::None);
  SetUniformColour(doc, r, Colour::Cmyk(0, 100, 100, 0));
  EXPECT_EQ(doc.Content().GetShape(r).fill, Fill::Solid(Colour::Cmyk(0, 100, 100, 0)));
}

TEST(Creation, ShapesLandOnTheLayerAndBecomeTheSelection) {
  Document doc{1, u"Create"};
  const ShapeId r = CreateRectangle(doc, doc.ActiveLayer(), 5, -1, 0, 3, {100, 0, 0, 50});
  const Shape& s = doc.Content().GetShape(r);
  // Corners given in either order are normalised, so x values 5 and 0 give a box from 0 to 5.
  EXPECT_EQ(s.box, (Rect{0, -1, 5, 3}));
  EXPECT_DOUBLE_EQ(s.cornerRadii[0], 2.0);  // 100 % of half the shorter side (4)
  // The fourth corner is given 50 %, so half of 2 gives a radius of 1.
  EXPECT_DOUBLE_EQ(s.cornerRadii[3], 1.0);
  EXPECT_EQ(doc.Selection(), (std::vector<ShapeId>{r}));
  // A corner percentage above 100, an unknown layer and a zero-width paragraph frame are all
  // refused.
  EXPECT_THROW(CreateRectangle(doc, doc.ActiveLayer(), 0, 0, 1, 1, {101, 0, 0, 0}), HostError);
  EXPECT_THROW(CreateRectangle(doc, 999, 0, 0, 1, 1), HostError);
  EXPECT_THROW(CreateParagraphText(doc, doc.ActiveLayer(), 0, 0, 0, 10, u"x", {}), HostError);

  const ShapeId p =
      CreateParagraphText(doc, doc.ActiveLayer(), 0, 0, 50, 20, u"段落", {u"SimSun", 12, 2052});
  EXPECT_EQ(doc.Content().GetShape(p).text.type, kParagraphText);
  EXPECT_EQ(doc.Content().GetShape(p).text.fontName, u"SimSun");
  // A paragraph text keeps the frame it was given as its box.
  EXPECT_EQ(doc.Content().GetShape(p).box, (Rect{0, 0, 50, 20}));
}

TEST(Creation, ArtisticTextBoxGrowsWithItsLines) {
  TextData one{kArtisticText, u"AB", u"Arial", 72};
  TextData two{kArtisticText, u"AB\r汉字", u"Arial", 72};
  const Rect r1 = EstimateArtisticTextBox({0, 0}, one);
  const Rect r2 = EstimateArtisticTextBox({0, 0}, two);
  EXPECT_DOUBLE_EQ(r1.top, r2.top);
  // The extra line lowers the bottom by 1.2 × 72 pt = 1.2 in = 30.48 mm, while the top stays put.
  EXPECT_NEAR(r2.bottom - r1.bottom, -1.2 * 25.4, 1e-9);
  EXPECT_NEAR(r2.Width(), 2 * 25.4, 1e-9);  // two full-width characters
  // SplitLines counts \r\n as one break and a lone \n or \r as one break each, giving four lines.
  EXPECT_EQ(SplitLines(u"a\r\nb\nc\rd").size(), 4u);
}

}  // namespace
}  // namespace hostsim::model
