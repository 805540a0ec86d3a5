#include <gtest/gtest.h>

#include "hostsim/model/creation.h"
#include "hostsim/model/host_error.h"
#include "hostsim/model/placement.h"
#include "hostsim/model/units.h"

namespace hostsim::model {
namespace {

class Placement : public ::testing::Test {
 protected:
  Document doc{1, u"Test"};
  LayerId layer() const { return doc.activeLayer(); }
};

TEST_F(Placement, RectangleMadeInMillimetresReadsInEveryUnit) {
  const ShapeId id = createRectangle(doc, layer(), 0, 0, 1, -1);
  EXPECT_DOUBLE_EQ(boundingBox(doc, {id}).width, 1.0);
  doc.setUnit(kUnitInch);
  EXPECT_NEAR(boundingBox(doc, {id}).width, 0.0394, 1e-4);
  EXPECT_DOUBLE_EQ(boundingBox(doc, {id}).width, 1.0 / 25.4);
  doc.setUnit(kUnitPoint);
  EXPECT_DOUBLE_EQ(boundingBox(doc, {id}).height, 72.0 / 25.4);
}

// The unit pair is kept for the plug-ins but converts nothing: only the document unit does.
TEST_F(Placement, DocumentUnitConvertsWhateverTheUnitPair) {
  for (int first : {kUnitMillimetre, kUnitInch}) {
    for (int second : {kUnitMillimetre, kUnitPoint}) {
      doc.setFirstUnit(first);
      doc.setSecondUnit(second);
      doc.setUnit(kUnitInch);
      const ShapeId id = createRectangle(doc, layer(), 1, 1, 2, 3);
      doc.setUnit(kUnitMillimetre);
      const BoxInUnits box = boundingBox(doc, {id});
      EXPECT_DOUBLE_EQ(box.x, 25.4);
      EXPECT_DOUBLE_EQ(box.width, 25.4);
      EXPECT_DOUBLE_EQ(box.height, 50.8);
      doc.setUnit(kUnitCentimetre);
      setPosition(doc, {id}, 10, 10);  // centre, in centimetres
      doc.setUnit(kUnitMillimetre);
      EXPECT_DOUBLE_EQ(position(doc, {id}).x, 100.0);
      EXPECT_EQ(doc.firstUnit(), first);
      EXPECT_EQ(doc.secondUnit(), second);
    }
  }
}

struct AnchorCase {
  int reference;
  double x, y;  // the handle of the box (10, 20)-(30, 60)
};

class Anchors : public Placement, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(Anchors, PositionReadsAndMovesByTheReferencePoint) {
  const auto [reference, x, y] = GetParam();
  const ShapeId id = createRectangle(doc, layer(), 10, 60, 30, 20);
  doc.setReferencePoint(reference);
  EXPECT_EQ(position(doc, {id}), (Point{x, y}));

  setPosition(doc, {id}, 100, 200);
  EXPECT_EQ(position(doc, {id}), (Point{100, 200}));
  const BoxInUnits box = boundingBox(doc, {id});
  EXPECT_DOUBLE_EQ(box.width, 20);
  EXPECT_DOUBLE_EQ(box.height, 40);
  EXPECT_DOUBLE_EQ(box.x, 100 - (x - 10));
  EXPECT_DOUBLE_EQ(box.y, 200 - (y - 20));

  // By anchor ignores the document's reference point.
  doc.setReferencePoint(reference == 5 ? 9 : 5);
  setPositionByAnchor(doc, {id}, reference, 0, 0);
  doc.setReferencePoint(reference);
  EXPECT_EQ(position(doc, {id}), (Point{0, 0}));
}

INSTANTIATE_TEST_SUITE_P(AllNine, Anchors,
                         ::testing::Values(AnchorCase{1, 30, 60}, AnchorCase{2, 20, 60},
                                           AnchorCase{3, 10, 60}, AnchorCase{4, 10, 40},
                                           AnchorCase{5, 10, 20}, AnchorCase{6, 20, 20},
                                           AnchorCase{7, 30, 20}, AnchorCase{8, 30, 40},
                                           AnchorCase{9, 20, 40}));

TEST_F(Placement, SizeChangesAboutTheReferencePoint) {
  const ShapeId id = createRectangle(doc, layer(), 0, 0, 10, 10);
  doc.setReferencePoint(5);
  setWidth(doc, {id}, 20);
  EXPECT_EQ(unionBounds(doc, {id}), (Rect{0, 0, 20, 10}));
  doc.setReferencePoint(9);
  setHeight(doc, {id}, 30);
  EXPECT_EQ(unionBounds(doc, {id}), (Rect{0, -10, 20, 20}));
  doc.setReferencePoint(1);
  setWidth(doc, {id}, 10);
  EXPECT_EQ(unionBounds(doc, {id}), (Rect{10, -10, 20, 20}));
  EXPECT_THROW(setWidth(doc, {id}, 0), HostError);
  EXPECT_THROW(setHeight(doc, {id}, -1), HostError);
}

TEST_F(Placement, RangeMovesAsOneBox) {
  const ShapeId a = createRectangle(doc, layer(), 0, 0, 10, 10);
  const ShapeId b = createRectangle(doc, layer(), 20, 20, 30, 30);
  doc.setReferencePoint(5);
  setPosition(doc, {a, b}, 100, 100);
  EXPECT_EQ(unionBounds(doc, {a}), (Rect{100, 100, 110, 110}));
  EXPECT_EQ(unionBounds(doc, {b}), (Rect{120, 120, 130, 130}));
}

TEST_F(Placement, SetBoundingBoxFitsAndKeepsAspectAboutTheReferencePoint) {
  const ShapeId id = createRectangle(doc, layer(), 0, 0, 10, 20);
  setBoundingBox(doc, {id}, {5, 5, 40, 40}, false, 9);
  EXPECT_EQ(unionBounds(doc, {id}), (Rect{5, 5, 45, 45}));
  setBoundingBox(doc, {id}, {0, 0, 40, 40}, true, 9);  // 40 x 40 box, ratio 1:1 kept from 40x40
  EXPECT_EQ(unionBounds(doc, {id}), (Rect{0, 0, 40, 40}));
  setBoundingBox(doc, {id}, {0, 0, 10, 40}, true, 3);  // shrinks to 10 x 10 at the top-left
  EXPECT_EQ(unionBounds(doc, {id}), (Rect{0, 30, 10, 40}));
}

TEST_F(Placement, LockedAndDeletedShapesRefuse) {
  const ShapeId id = createRectangle(doc, layer(), 0, 0, 10, 10);
  doc.content().edit(id).locked = true;
  try {
    setPosition(doc, {id}, 5, 5);
    FAIL() << "a locked shape moved";
  } catch (const HostError& e) {
    EXPECT_EQ(e.code(), E_ACCESSDENIED);
  }
  doc.content().edit(id).locked = false;
  doc.content().remove(id);
  EXPECT_THROW(position(doc, {id}), HostError);
  EXPECT_THROW(setWidth(doc, {id}, 3), HostError);
  EXPECT_THROW(unionBounds(doc, {}), HostError);
}

TEST_F(Placement, GroupsScaleTheirMembers) {
  const ShapeId a = createRectangle(doc, layer(), 0, 0, 10, 10);
  const ShapeId b = createEllipse(doc, layer(), 10, 10, 20, 20);
  const ShapeId g = groupShapes(doc, {a, b});
  EXPECT_EQ(unionBounds(doc, {g}), (Rect{0, 0, 20, 20}));
  doc.setReferencePoint(5);
  setWidth(doc, {g}, 40);
  EXPECT_EQ(unionBounds(doc, {a}), (Rect{0, 0, 20, 10}));
  EXPECT_EQ(unionBounds(doc, {b}), (Rect{20, 10, 40, 20}));
}

TEST_F(Placement, BadCodesAreHostErrors) {
  EXPECT_THROW(doc.setReferencePoint(0), HostError);
  EXPECT_THROW(doc.setReferencePoint(10), HostError);
  EXPECT_THROW(doc.setUnit(99), HostError);
  const ShapeId id = createRectangle(doc, layer(), 0, 0, 10, 10);
  EXPECT_THROW(setPositionByAnchor(doc, {id}, 11, 0, 0), HostError);
  EXPECT_EQ(doc.referencePoint(), 9);
  EXPECT_EQ(doc.unit(), kUnitMillimetre);
}

}  // namespace
}  // namespace hostsim::model
