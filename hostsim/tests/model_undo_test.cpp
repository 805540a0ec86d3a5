#include <gtest/gtest.h>

#include "hostsim/model/creation.h"
#include "hostsim/model/host_error.h"
#include "hostsim/model/object_data.h"
#include "hostsim/model/painting.h"
#include "hostsim/model/placement.h"
#include "hostsim/output/document_json.h"

namespace hostsim::model {
namespace {

std::vector<std::u16string> stepNames(const Document& doc) {
  std::vector<std::u16string> names;
  for (const auto& step : doc.history().steps()) names.push_back(step.name);
  return names;
}

class Undo : public ::testing::Test {
 protected:
  Undo() {
    a = createRectangle(doc, doc.activeLayer(), 0, 0, 10, 10);
    b = createEllipse(doc, doc.activeLayer(), 20, 20, 30, 40);
    text = createArtisticText(doc, doc.activeLayer(), 5, 50, u"甲乙 text", {});
    inner = createRectangle(doc, doc.activeLayer(), 1, 1, 2, 2);
    putInPowerClip(doc, b, {inner});
    doc.addField(u"Text", u"0");
    doc.select({a, text});
  }

  Document doc{1, u"Undo"};
  ShapeId a = 0, b = 0, text = 0, inner = 0;
};

TEST_F(Undo, NamedGroupIsOneStepAndRestoresTheDocumentExactly) {
  const std::string before = output::documentToJson(doc);
  const auto stepsBefore = doc.history().steps().size();

  doc.beginActionGroup(u"矢量二维码");
  applyUniformFill(doc, a, Colour::cmyk(0, 0, 0, 100));
  applyFountainFill(doc, b,
                    {Colour::rgb(255, 0, 0), Colour::rgb(0, 0, 255), 2, 45, 999, 0, 50, 3, 10, 20});
  addColourStop(doc, b, Colour::rgb(0, 255, 0), 40);
  setPosition(doc, {a, text}, 100, 100);
  setWidth(doc, {b}, 77);
  setObjectDataValue(doc, text, u"Text", u"ostrabel_x");
  const ShapeId g = groupShapes(doc, {a, text});
  createRectangle(doc, doc.activeLayer(), -5, -5, 5, 5);
  doc.content().remove(b);  // with its PowerClip contents
  doc.addField(u"Font", u"0.000");
  doc.content().addPage(100, 100);
  doc.select({g});
  doc.endActionGroup();

  ASSERT_EQ(doc.history().steps().size(), stepsBefore + 1);
  EXPECT_EQ(doc.history().steps().back().name, u"矢量二维码");
  EXPECT_NE(output::documentToJson(doc), before);

  EXPECT_EQ(doc.undo(), u"矢量二维码");
  EXPECT_EQ(output::documentToJson(doc), before);
  EXPECT_EQ(doc.selection(), (std::vector<ShapeId>{a, text}));
  EXPECT_EQ(doc.content().layerOf(inner), doc.activeLayer());
  EXPECT_EQ(doc.content().parentOf(inner)->kind, ContainerRef::Kind::PowerClip);
}

TEST_F(Undo, ChangesOutsideGroupsAreStepsNamedByTheOperation) {
  const auto count = doc.history().steps().size();
  applyUniformFill(doc, a, Colour::rgb(1, 2, 3));
  setPosition(doc, {a}, 50, 50);
  auto names = stepNames(doc);
  ASSERT_EQ(names.size(), count + 2);
  EXPECT_EQ(names[count], u"ApplyUniformFill");
  EXPECT_EQ(names[count + 1], u"SetPosition");

  EXPECT_EQ(doc.undo(), u"SetPosition");
  EXPECT_EQ(unionBounds(doc, {a}), (Rect{0, 0, 10, 10}));
  EXPECT_EQ(doc.content().shape(a).fill.uniform, Colour::rgb(1, 2, 3));
  EXPECT_EQ(doc.undo(), u"ApplyUniformFill");
  EXPECT_EQ(doc.content().shape(a).fill.kind, FillKind::None);
}

TEST_F(Undo, FailedOperationLeavesNoStep) {
  const auto count = doc.history().steps().size();
  EXPECT_THROW(applyFountainFill(doc, a, {Colour{}, Colour{}, 9}), HostError);
  EXPECT_THROW(setWidth(doc, {a}, -2), HostError);
  EXPECT_EQ(doc.history().steps().size(), count);
}

TEST_F(Undo, EmptyAndNestedGroups) {
  const auto count = doc.history().steps().size();
  doc.beginActionGroup(u"拆段落");
  doc.endActionGroup();
  ASSERT_EQ(doc.history().steps().size(), count + 1);
  EXPECT_EQ(doc.history().steps().back().name, u"拆段落");

  doc.beginActionGroup(u"outer");
  setPosition(doc, {a}, 1, 1);
  doc.beginActionGroup(u"inner");
  setPosition(doc, {a}, 2, 2);
  doc.endActionGroup();
  setPosition(doc, {a}, 3, 3);
  EXPECT_THROW(doc.undo(), HostError);  // a group is open
  doc.endActionGroup();
  EXPECT_EQ(doc.history().steps().size(), count + 2);
  EXPECT_EQ(doc.undo(), u"outer");
  EXPECT_EQ(unionBounds(doc, {a}), (Rect{0, 0, 10, 10}));
}

TEST_F(Undo, UnbalancedCallsAreHostErrors) {
  EXPECT_THROW(doc.endActionGroup(), HostError);
  Document empty{2, u"Empty"};
  EXPECT_THROW(empty.undo(), HostError);
}

TEST_F(Undo, UndoOfCreationDropsTheShapeFromTheSelection) {
  const ShapeId c = createRectangle(doc, doc.activeLayer(), 0, 0, 1, 1);
  EXPECT_EQ(doc.selection(), (std::vector<ShapeId>{c}));
  doc.undo();
  EXPECT_FALSE(doc.content().exists(c));
  EXPECT_EQ(doc.selection(), (std::vector<ShapeId>{a, text}));
}

}  // namespace
}  // namespace hostsim::model
