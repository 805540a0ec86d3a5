/*
 * Checks the document's undo history. Each operation made outside a group becomes one step named
 * after the operation. BeginActionGroup and EndActionGroup fold every change between them into one
 * step carrying the given name. Undo reverses the newest step and returns its name. Restoration is
 * judged by comparing the document's JSON text before and after, plus checks of selection and
 * containers. The fixture builds a rectangle, an ellipse with a smaller rectangle in its
 * PowerClip, a text, a field and a selection.
 */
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
    a_ = CreateRectangle(doc_, doc_.ActiveLayer(), 0, 0, 10, 10);
    b_ = CreateEllipse(doc_, doc_.ActiveLayer(), 20, 20, 30, 40);
    text_ = CreateArtisticText(doc_, doc_.ActiveLayer(), 5, 50, u"甲乙 text", {});
    inner_ = CreateRectangle(doc_, doc_.ActiveLayer(), 1, 1, 2, 2);
    PutInPowerClip(doc_, b_, {inner_});
    doc_.AddField(u"Text", u"0");
    // Several tests check that Undo brings this selection back.
    doc_.Select({a_, text_});
  }

  Document doc_{1, u"Undo"};
  ShapeId a_ = 0, b_ = 0, text_ = 0, inner_ = 0;
};

TEST_F(Undo, NamedGroupIsOneStepAndRestoresTheDocumentExactly) {
  // The JSON text stands for the whole document, so equality after Undo means nothing stayed
  // changed.
  const std::string before = output::DocumentToJson(doc_);
  const auto stepsBefore = doc_.History().Steps().size();

  doc_.BeginActionGroup(u"矢量二维码");
  ApplyUniformFill(doc_, a_, Colour::Cmyk(0, 0, 0, 100));
  ApplyFountainFill(doc_, b_,
                    {.type = 2,
                     .angle = 45,
                     .steps = 999,
                     .offsetX = 10,
                     .offsetY = 20,
                     .start = Colour::Rgb(255, 0, 0),
                     .end = Colour::Rgb(0, 0, 255)});
  AddColourStop(doc_, b_, Colour::Rgb(0, 255, 0), 40);
  SetPosition(doc_, {a_, text_}, 100, 100);
  SetWidth(doc_, {b_}, 77);
  SetObjectDataValue(doc_, text_, u"Text", u"ostrabel_x");
  const ShapeId g = GroupShapes(doc_, {a_, text_});
  CreateRectangle(doc_, doc_.ActiveLayer(), -5, -5, 5, 5);
  // Removing b_ also takes the rectangle clipped inside it, which Undo must put back into the
  // PowerClip.
  doc_.Content().Remove(b_);  // with its PowerClip contents
  doc_.AddField(u"Font", u"0.000");
  doc_.Content().AddPage(100, 100);
  LayerProps layer = doc_.Content().Layer(doc_.ActiveLayer());
  layer.name = u"图层 2";
  layer.visible = false;
  doc_.Content().SetLayerProps(layer);
  doc_.Select({g});
  doc_.EndActionGroup();

  // Everything since BeginActionGroup counts as one step, including the page, field, layer
  // properties and selection.
  ASSERT_EQ(doc_.History().Steps().size(), stepsBefore + 1);
  EXPECT_EQ(doc_.History().Steps().back().name, u"矢量二维码");
  // This guards the later equality by showing that the group did change the document.
  EXPECT_NE(output::DocumentToJson(doc_), before);

  EXPECT_EQ(doc_.Undo(), u"矢量二维码");
  EXPECT_EQ(output::DocumentToJson(doc_), before);
  EXPECT_EQ(doc_.Selection(), (std::vector<ShapeId>{a_, text_}));
  EXPECT_EQ(doc_.Content().LayerOf(inner_), doc_.ActiveLayer());
  EXPECT_EQ(doc_.Content().ParentOf(inner_)->kind, ContainerRef::Kind::PowerClip);
}

// Shapes made within a step are changed, combined, grouped with older shapes and erased again
// within it; undoing the step takes them away and brings the older shapes back as they were.
TEST_F(Undo, ShapesMadeWithinAStepLeaveWithIt) {
  const std::string before = output::DocumentToJson(doc_);
  const std::size_t shapes = doc_.Content().ShapeCount();

  doc_.BeginActionGroup(u"矢量二维码");
  std::vector<ShapeId> squares;
  // Thirty unit squares are made inside the step and then combined into one curve.
  for (int i = 0; i < 30; ++i)
    squares.push_back(CreateRectangle(doc_, doc_.ActiveLayer(), i, -i, i + 1, -i - 1));
  const ShapeId curve = geometry::Combine(doc_, squares);
  ApplyUniformFill(doc_, curve, Colour::Cmyk(0, 0, 0, 100));
  SetOutlineType(doc_, curve, 0);
  SetPosition(doc_, {curve}, 50, 60);
  ApplyUniformFill(doc_, a_, Colour::Rgb(9, 9, 9));
  const ShapeId spare = CreateEllipse(doc_, doc_.ActiveLayer(), 0, 0, 3, 3);
  const ShapeId g = GroupShapes(doc_, {spare, a_});
  SetPosition(doc_, {g}, -20, -20);
  // Erasing the group takes the older a_ with it. Undo must bring a_ back directly on its layer.
  doc_.Content().Remove(g);
  doc_.EndActionGroup();

  EXPECT_EQ(doc_.Undo(), u"矢量二维码");
  EXPECT_EQ(output::DocumentToJson(doc_), before);
  EXPECT_EQ(doc_.Content().ShapeCount(), shapes);
  EXPECT_FALSE(doc_.Content().Exists(curve));
  EXPECT_EQ(doc_.Content().ParentOf(a_)->kind, ContainerRef::Kind::Layer);
}

// A shape made in an earlier step keeps its state in the journal of a later one.
TEST_F(Undo, ShapesOfEarlierStepsComeBackAsTheyWere) {
  // This shape is made outside any group, so its creation is its own step before "later".
  const ShapeId older = CreateRectangle(doc_, doc_.ActiveLayer(), 0, 0, 4, 4);
  const std::string afterFirst = output::DocumentToJson(doc_);
  doc_.BeginActionGroup(u"later");
  const ShapeId newer = CreateRectangle(doc_, doc_.ActiveLayer(), 10, 10, 14, 14);
  ApplyUniformFill(doc_, newer, Colour::Rgb(1, 1, 1));
  ApplyUniformFill(doc_, older, Colour::Rgb(2, 2, 2));
  SetPosition(doc_, {older, newer}, 100, 100);
  doc_.EndActionGroup();

  doc_.Undo();
  EXPECT_EQ(output::DocumentToJson(doc_), afterFirst);
  EXPECT_FALSE(doc_.Content().Exists(newer));
  // The second Undo reverses the rectangle's own creation step.
  doc_.Undo();
  EXPECT_FALSE(doc_.Content().Exists(older));
}

TEST_F(Undo, ChangesOutsideGroupsAreStepsNamedByTheOperation) {
  const auto count = doc_.History().Steps().size();
  ApplyUniformFill(doc_, a_, Colour::Rgb(1, 2, 3));
  SetPosition(doc_, {a_}, 50, 50);
  auto names = StepNames(doc_);
  ASSERT_EQ(names.size(), count + 2);
  EXPECT_EQ(names[count], u"ApplyUniformFill");
  EXPECT_EQ(names[count + 1], u"SetPosition");

  // Steps undo newest first. The move is reversed while the fill stays until its own step is
  // undone.
  EXPECT_EQ(doc_.Undo(), u"SetPosition");
  EXPECT_EQ(UnionBounds(doc_, {a_}), (Rect{0, 0, 10, 10}));
  EXPECT_EQ(doc_.Content().GetShape(a_).fill.uniform, Colour::Rgb(1, 2, 3));
  EXPECT_EQ(doc_.Undo(), u"ApplyUniformFill");
  // a_ had no fill when the fixture made it.
  EXPECT_EQ(doc_.Content().GetShape(a_).fill.kind, FillKind::None);
}

TEST_F(Undo, FailedOperationLeavesNoStep) {
  const auto count = doc_.History().Steps().size();
  // Fountain type 9 is refused, as is a negative width.
  EXPECT_THROW(ApplyFountainFill(doc_, a_, {.type = 9}), HostError);
  EXPECT_THROW(SetWidth(doc_, {a_}, -2), HostError);
  EXPECT_EQ(doc_.History().Steps().size(), count);
}

TEST_F(Undo, AnOperationThatChangesNothingLeavesNoStep) {
  const ShapeId guide = CreateGuideline(doc_, 1, 0, 0, 90);
  const auto count = doc_.History().Steps().size();
  // Refused after the operation began: it changed nothing.
  EXPECT_THROW(ApplyUniformFill(doc_, guide, Colour::Rgb(1, 2, 3)), HostError);
  EXPECT_EQ(doc_.History().Steps().size(), count);
  ApplyUniformFill(doc_, a_, Colour::Rgb(1, 2, 3));
  EXPECT_EQ(doc_.History().Steps().size(), count + 1);
}

// A group with no changes still records its named step.
TEST_F(Undo, EmptyAndNestedGroups) {
  const auto count = doc_.History().Steps().size();
  doc_.BeginActionGroup(u"拆段落");
  doc_.EndActionGroup();
  ASSERT_EQ(doc_.History().Steps().size(), count + 1);
  EXPECT_EQ(doc_.History().Steps().back().name, u"拆段落");

  doc_.BeginActionGroup(u"outer");
  SetPosition(doc_, {a_}, 1, 1);
  doc_.BeginActionGroup(u"inner");
  SetPosition(doc_, {a_}, 2, 2);
  doc_.EndActionGroup();
  SetPosition(doc_, {a_}, 3, 3);
  // Undo is refused while any group is open.
  EXPECT_THROW(doc_.Undo(), HostError);  // a group is open
  doc_.EndActionGroup();
  // The inner group adds no step of its own. The two new steps are the empty group and outer.
  EXPECT_EQ(doc_.History().Steps().size(), count + 2);
  EXPECT_EQ(doc_.Undo(), u"outer");
  // Undoing outer reverses all three moves, including the one made inside the inner group.
  EXPECT_EQ(UnionBounds(doc_, {a_}), (Rect{0, 0, 10, 10}));
}

TEST_F(Undo, UnbalancedCallsAreHostErrors) {
  // EndActionGroup without a matching begin raises HostError, as does Undo on a document with no
  // steps.
  EXPECT_THROW(doc_.EndActionGroup(), HostError);
  Document empty{2, u"Empty"};
  EXPECT_THROW(empty.Undo(), HostError);
}

// Creation selects the new shape alone. Undoing it restores the selection from before.
TEST_F(Undo, UndoOfCreationDropsTheShapeFromTheSelection) {
  const ShapeId c = CreateRectangle(doc_, doc_.ActiveLayer(), 0, 0, 1, 1);
  EXPECT_EQ(doc_.Selection(), (std::vector<ShapeId>{c}));
  doc_.Undo();
  EXPECT_FALSE(doc_.Content().Exists(c));
  EXPECT_EQ(doc_.Selection(), (std::vector<ShapeId>{a_, text_}));
}

}  // namespace
}  // namespace hostsim::model
