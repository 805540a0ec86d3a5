#include <gtest/gtest.h>

#include "hostsim/geometry/combine.h"
#include "hostsim/model/creation.h"
#include "hostsim/model/host_error.h"
#include "hostsim/model/object_data.h"
#include "hostsim/model/painting.h"
#include "hostsim/model/placement.h"
#include "hostsim/output/document_json.h"

namespace hostsim::model {
namespace {

std::vector<std::u16string> StepNames(const Document& doc) {
  std::vector<std::u16string> names;
  for (const auto& step : doc.History().Steps()) names.push_back(step.name);
  return names;
}

class Undo : public ::testing::Test {
 protected:
  Undo() {
    a = CreateRectangle(doc, doc.ActiveLayer(), 0, 0, 10, 10);
    b = CreateEllipse(doc, doc.ActiveLayer(), 20, 20, 30, 40);
    text = CreateArtisticText(doc, doc.ActiveLayer(), 5, 50, u"甲乙 text", {});
    inner = CreateRectangle(doc, doc.ActiveLayer(), 1, 1, 2, 2);
    PutInPowerClip(doc, b, {inner});
    doc.AddField(u"Text", u"0");
    doc.Select({a, text});
  }

  Document doc{1, u"Undo"};
  ShapeId a = 0, b = 0, text = 0, inner = 0;
};

TEST_F(Undo, NamedGroupIsOneStepAndRestoresTheDocumentExactly) {
  const std::string before = output::DocumentToJson(doc);
  const auto stepsBefore = doc.History().Steps().size();

  doc.BeginActionGroup(u"矢量二维码");
  ApplyUniformFill(doc, a, Colour::Cmyk(0, 0, 0, 100));
  ApplyFountainFill(doc, b,
                    {.type = 2,
                     .angle = 45,
                     .steps = 999,
                     .offsetX = 10,
                     .offsetY = 20,
                     .start = Colour::Rgb(255, 0, 0),
                     .end = Colour::Rgb(0, 0, 255)});
  AddColourStop(doc, b, Colour::Rgb(0, 255, 0), 40);
  SetPosition(doc, {a, text}, 100, 100);
  SetWidth(doc, {b}, 77);
  SetObjectDataValue(doc, text, u"Text", u"ostrabel_x");
  const ShapeId g = GroupShapes(doc, {a, text});
  CreateRectangle(doc, doc.ActiveLayer(), -5, -5, 5, 5);
  doc.Content().Remove(b);  // with its PowerClip contents
  doc.AddField(u"Font", u"0.000");
  doc.Content().AddPage(100, 100);
  LayerProps layer = doc.Content().Layer(doc.ActiveLayer());
  layer.name = u"图层 2";
  layer.visible = false;
  doc.Content().SetLayerProps(layer);
  doc.Select({g});
  doc.EndActionGroup();

  ASSERT_EQ(doc.History().Steps().size(), stepsBefore + 1);
  EXPECT_EQ(doc.History().Steps().back().name, u"矢量二维码");
  EXPECT_NE(output::DocumentToJson(doc), before);

  EXPECT_EQ(doc.Undo(), u"矢量二维码");
  EXPECT_EQ(output::DocumentToJson(doc), before);
  EXPECT_EQ(doc.Selection(), (std::vector<ShapeId>{a, text}));
  EXPECT_EQ(doc.Content().LayerOf(inner), doc.ActiveLayer());
  EXPECT_EQ(doc.Content().ParentOf(inner)->kind, ContainerRef::Kind::PowerClip);
}

// Shapes made within a step are changed, combined, grouped with older shapes and erased again
// within it; undoing the step takes them away and brings the older shapes back as they were.
TEST_F(Undo, ShapesMadeWithinAStepLeaveWithIt) {
  const std::string before = output::DocumentToJson(doc);
  const std::size_t shapes = doc.Content().ShapeCount();

  doc.BeginActionGroup(u"矢量二维码");
  std::vector<ShapeId> squares;
  for (int i = 0; i < 30; ++i)
    squares.push_back(CreateRectangle(doc, doc.ActiveLayer(), i, -i, i + 1, -i - 1));
  const ShapeId curve = geometry::Combine(doc, squares);
  ApplyUniformFill(doc, curve, Colour::Cmyk(0, 0, 0, 100));
  SetOutlineType(doc, curve, 0);
  SetPosition(doc, {curve}, 50, 60);
  ApplyUniformFill(doc, a, Colour::Rgb(9, 9, 9));
  const ShapeId spare = CreateEllipse(doc, doc.ActiveLayer(), 0, 0, 3, 3);
  const ShapeId g = GroupShapes(doc, {spare, a});
  SetPosition(doc, {g}, -20, -20);
  doc.Content().Remove(g);
  doc.EndActionGroup();

  EXPECT_EQ(doc.Undo(), u"矢量二维码");
  EXPECT_EQ(output::DocumentToJson(doc), before);
  EXPECT_EQ(doc.Content().ShapeCount(), shapes);
  EXPECT_FALSE(doc.Content().Exists(curve));
  EXPECT_EQ(doc.Content().ParentOf(a)->kind, ContainerRef::Kind::Layer);
}

// A shape made in an earlier step keeps its state in the journal of a later one.
TEST_F(Undo, ShapesOfEarlierStepsComeBackAsTheyWere) {
  const ShapeId older = CreateRectangle(doc, doc.ActiveLayer(), 0, 0, 4, 4);
  const std::string afterFirst = output::DocumentToJson(doc);
  doc.BeginActionGroup(u"later");
  const ShapeId newer = CreateRectangle(doc, doc.ActiveLayer(), 10, 10, 14, 14);
  ApplyUniformFill(doc, newer, Colour::Rgb(1, 1, 1));
  ApplyUniformFill(doc, older, Colour::Rgb(2, 2, 2));
  SetPosition(doc, {older, newer}, 100, 100);
  doc.EndActionGroup();

  doc.Undo();
  EXPECT_EQ(output::DocumentToJson(doc), afterFirst);
  EXPECT_FALSE(doc.Content().Exists(newer));
  doc.Undo();
  EXPECT_FALSE(doc.Content().Exists(older));
}

TEST_F(Undo, ChangesOutsideGroupsAreStepsNamedByTheOperation) {
  const auto count = doc.History().Steps().size();
  ApplyUniformFill(doc, a, Colour::Rgb(1, 2, 3));
  SetPosition(doc, {a}, 50, 50);
  auto names = StepNames(doc);
  ASSERT_EQ(names.size(), count + 2);
  EXPECT_EQ(names[count], u"ApplyUniformFill");
  EXPECT_EQ(names[count + 1], u"SetPosition");

  EXPECT_EQ(doc.Undo(), u"SetPosition");
  EXPECT_EQ(UnionBounds(doc, {a}), (Rect{0, 0, 10, 10}));
  EXPECT_EQ(doc.Content().GetShape(a).fill.uniform, Colour::Rgb(1, 2, 3));
  EXPECT_EQ(doc.Undo(), u"ApplyUniformFill");
  EXPECT_EQ(doc.Content().GetShape(a).fill.kind, FillKind::None);
}

TEST_F(Undo, FailedOperationLeavesNoStep) {
  const auto count = doc.History().Steps().size();
  EXPECT_THROW(ApplyFountainFill(doc, a, {.type = 9}), HostError);
  EXPECT_THROW(SetWidth(doc, {a}, -2), HostError);
  EXPECT_EQ(doc.History().Steps().size(), count);
}

TEST_F(Undo, AnOperationThatChangesNothingLeavesNoStep) {
  const ShapeId guide = CreateGuideline(doc, 1, 0, 0, 90);
  const auto count = doc.History().Steps().size();
  // Refused after the operation began: it changed nothing.
  EXPECT_THROW(ApplyUniformFill(doc, guide, Colour::Rgb(1, 2, 3)), HostError);
  EXPECT_EQ(doc.History().Steps().size(), count);
  ApplyUniformFill(doc, a, Colour::Rgb(1, 2, 3));
  EXPECT_EQ(doc.History().Steps().size(), count + 1);
}

TEST_F(Undo, EmptyAndNestedGroups) {
  const auto count = doc.History().Steps().size();
  doc.BeginActionGroup(u"拆段落");
  doc.EndActionGroup();
  ASSERT_EQ(doc.History().Steps().size(), count + 1);
  EXPECT_EQ(doc.History().Steps().back().name, u"拆段落");

  doc.BeginActionGroup(u"outer");
  SetPosition(doc, {a}, 1, 1);
  doc.BeginActionGroup(u"inner");
  SetPosition(doc, {a}, 2, 2);
  doc.EndActionGroup();
  SetPosition(doc, {a}, 3, 3);
  EXPECT_THROW(doc.Undo(), HostError);  // a group is open
  doc.EndActionGroup();
  EXPECT_EQ(doc.History().Steps().size(), count + 2);
  EXPECT_EQ(doc.Undo(), u"outer");
  EXPECT_EQ(UnionBounds(doc, {a}), (Rect{0, 0, 10, 10}));
}

TEST_F(Undo, UnbalancedCallsAreHostErrors) {
  EXPECT_THROW(doc.EndActionGroup(), HostError);
  Document empty{2, u"Empty"};
  EXPECT_THROW(empty.Undo(), HostError);
}

TEST_F(Undo, UndoOfCreationDropsTheShapeFromTheSelection) {
  const ShapeId c = CreateRectangle(doc, doc.ActiveLayer(), 0, 0, 1, 1);
  EXPECT_EQ(doc.Selection(), (std::vector<ShapeId>{c}));
  doc.Undo();
  EXPECT_FALSE(doc.Content().Exists(c));
  EXPECT_EQ(doc.Selection(), (std::vector<ShapeId>{a, text}));
}

}  // namespace
}  // namespace hostsim::model
