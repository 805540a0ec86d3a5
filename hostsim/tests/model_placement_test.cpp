/*
 * Checks how shapes are placed and sized through the document. The document unit converts every
 * value read or written. The reference point, codes 1 to 9, picks which handle of the bounding box
 * positions read and move by, and which handle stays fixed when a size changes. Shapes passed
 * together act as one union box, and groups scale their members. Bad codes, locked or removed
 * shapes and empty lists raise HostError.
 */
#include <gtest/gtest.h>
#include <suite_testing/case_name.h>

#include "hostsim/model/creation.h"
#include "hostsim/model/host_error.h"
#include "hostsim/model/placement.h"
#include "hostsim/model/units.h"

namespace hostsim::model {
namespace {

class Placement : public ::testing::Test {
 protected:
  Document doc_{1, u"Test"};
  LayerId Layer() const { return doc_.ActiveLayer(); }
};

TEST_F(Placement, RectangleMadeInMillimetresReadsInEveryUnit) {
  // Millimetres are the starting unit, and corners may come in any order: (0, 0) and (1, -1) make
  // a box 1 wide and 1 high.
  const ShapeId id = CreateRectangle(doc_, Layer(), 0, 0, 1, -1);
  EXPECT_DOUBLE_EQ(BoundingBox(doc_, {id}).width, 1.0);
  doc_.SetUnit(kUnitInch);
  EXPECT_NEAR(BoundingBox(doc_, {id}).width, 0.0394, 1e-4);
  // The test uses equality, not nearness: the inch reading is the millimetre value divided by
  // exactly 25.4.
  EXPECT_DOUBLE_EQ(BoundingBox(doc_, {id}).width, 1.0 / 25.4);
  doc_.SetUnit(kUnitPoint);
  // Points run 72 to the inch, so the 1 mm height reads 72 / 25.4.
  EXPECT_DOUBLE_EQ(BoundingBox(doc_, {id}).height, 72.0 / 25.4);
}

// The unit pair is kept for the plug-ins but converts nothing: only the document unit does.
TEST_F(Placement, DocumentUnitConvertsWhateverTheUnitPair) {
  // All four pairs of first and second unit give the same millimetre readings, and each pair reads
  // back as it was set.
  for (int first : {kUnitMillimetre, kUnitInch}) {
    for (int second : {kUnitMillimetre, kUnitPoint}) {
      doc_.SetFirstUnit(first);
      doc_.SetSecondUnit(second);
      doc_.SetUnit(kUnitInch);
      // The shape is made while the unit is inches. (1, 1)-(2, 3) is therefore 25.4 mm from the
      // origin, 25.4 mm wide and 50.8 mm high.
      const ShapeId id = CreateRectangle(doc_, Layer(), 1, 1, 2, 3);
      doc_.SetUnit(kUnitMillimetre);
      const BoxInUnits box = BoundingBox(doc_, {id});
      EXPECT_DOUBLE_EQ(box.x, 25.4);
      EXPECT_DOUBLE_EQ(box.width, 25.4);
      EXPECT_DOUBLE_EQ(box.height, 50.8);
      doc_.SetUnit(kUnitCentimetre);
      // A new document uses reference point 9, the box centre, so 10 cm there reads back as 100
      // mm.
      SetPosition(doc_, {id}, 10, 10);  // centre, in centimetres
      doc_.SetUnit(kUnitMillimetre);
      EXPECT_DOUBLE_EQ(Position(doc_, {id}).x, 100.0);
      EXPECT_EQ(doc_.FirstUnit(), first);
      EXPECT_EQ(doc_.SecondUnit(), second);
    }
  }
}

// Each case pairs a reference code with the handle it reads on the box (10, 20)-(30, 60). Code 1
// is top right, 3 top left, 5 bottom left, 7 bottom right and 9 the centre. The even codes are the
// side middles between their neighbours.
struct AnchorCase {
  int reference;
  double x, y;  // the handle of the box (10, 20)-(30, 60)
};

class Anchors : public Placement, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(Anchors, PositionReadsAndMovesByTheReferencePoint) {
  const auto [reference, x, y] = GetParam();
  const ShapeId id = CreateRectangle(doc_, Layer(), 10, 60, 30, 20);
  doc_.SetReferencePoint(reference);
  EXPECT_EQ(Position(doc_, {id}), (Point{x, y}));

  SetPosition(doc_, {id}, 100, 200);
  EXPECT_EQ(Position(doc_, {id}), (Point{100, 200}));
  const BoxInUnits box = BoundingBox(doc_, {id});
  EXPECT_DOUBLE_EQ(box.width, 20);
  EXPECT_DOUBLE_EQ(box.height, 40);
  // The corner shifts by the handle's offset from it. For code 1, x = 100 - (30 - 10) = 80 and y =
  // 200 - (60 - 20) = 160.
  EXPECT_DOUBLE_EQ(box.x, 100 - (x - 10));
  EXPECT_DOUBLE_EQ(box.y, 200 - (y - 20));

  // By anchor ignores the document's reference point.
  doc_.SetReferencePoint(reference == 5 ? 9 : 5);
  // The document's reference point is set to another code first, so landing on (0, 0) shows that
  // only the passed anchor counted.
  SetPositionByAnchor(doc_, {id}, reference, 0, 0);
  doc_.SetReferencePoint(reference);
  EXPECT_EQ(Position(doc_, {id}), (Point{0, 0}));
}

INSTANTIATE_TEST_SUITE_P(AllNine, Anchors,
                         ::testing::Values(AnchorCase{1, 30, 60}, AnchorCase{2, 20, 60},
                                           AnchorCase{3, 10, 60}, AnchorCase{4, 10, 40},
                                           AnchorCase{5, 10, 20}, AnchorCase{6, 20, 20},
                                           AnchorCase{7, 30, 20}, AnchorCase{8, 30, 40},
                                           AnchorCase{9, 20, 40}),
                         suite_testing::CaseNameFrom(&AnchorCase::reference, false));

// Code 5 keeps the left edge at 0. Code 9 grows the 10-high box by 10 above and below its centre y
// = 5. Code 1 keeps the right edge at 20, so the left edge moves to 10. Zero and negative sizes
// are refused.
TEST_F(Placement, SizeChangesAboutTheReferencePoint) {
  const ShapeId id = CreateRectangle(doc_, Layer(), 0, 0, 10, 10);
  doc_.SetReferencePoint(5);
  SetWidth(doc_, {id}, 20);
  EXPECT_EQ(UnionBounds(doc_, {id}), (Rect{0, 0, 20, 10}));
  doc_.SetReferencePoint(9);
  SetHeight(doc_, {id}, 30);
  EXPECT_EQ(UnionBounds(doc_, {id}), (Rect{0, -10, 20, 20}));
  doc_.SetReferencePoint(1);
  SetWidth(doc_, {id}, 10);
  EXPECT_EQ(UnionBounds(doc_, {id}), (Rect{10, -10, 20, 20}));
  EXPECT_THROW(SetWidth(doc_, {id}, 0), HostError);
  EXPECT_THROW(SetHeight(doc_, {id}, -1), HostError);
}

// The union box (0, 0)-(30, 30) has its bottom-left corner moved to (100, 100). Each shape
// therefore shifts by 100, and their gap is kept.
TEST_F(Placement, RangeMovesAsOneBox) {
  const ShapeId a = CreateRectangle(doc_, Layer(), 0, 0, 10, 10);
  const ShapeId b = CreateRectangle(doc_, Layer(), 20, 20, 30, 30);
  doc_.SetReferencePoint(5);
  SetPosition(doc_, {a, b}, 100, 100);
  EXPECT_EQ(UnionBounds(doc_, {a}), (Rect{100, 100, 110, 110}));
  EXPECT_EQ(UnionBounds(doc_, {b}), (Rect{120, 120, 130, 130}));
}

// Without aspect, the 10 by 20 shape is stretched to fill the 40 by 40 target exactly. With
// aspect, the square asked for 10 by 40 fits as 10 by 10, and code 3 puts it at the target's top
// left, from 30 to 40 high.
TEST_F(Placement, SetBoundingBoxFitsAndKeepsAspectAboutTheReferencePoint) {
  const ShapeId id = CreateRectangle(doc_, Layer(), 0, 0, 10, 20);
  SetBoundingBox(doc_, {id}, {5, 5, 40, 40}, false, 9);
  EXPECT_EQ(UnionBounds(doc_, {id}), (Rect{5, 5, 45, 45}));
  SetBoundingBox(doc_, {id}, {0, 0, 40, 40}, true, 9);  // 40 x 40 box, ratio 1:1 kept from 40x40
  EXPECT_EQ(UnionBounds(doc_, {id}), (Rect{0, 0, 40, 40}));
  SetBoundingBox(doc_, {id}, {0, 0, 10, 40}, true, 3);  // shrinks to 10 x 10 at the top-left
  EXPECT_EQ(UnionBounds(doc_, {id}), (Rect{0, 30, 10, 40}));
}

// A locked shape refuses with E_ACCESSDENIED. A removed id and an empty list also raise HostError.
TEST_F(Placement, LockedAndDeletedShapesRefuse) {
  const ShapeId id = CreateRectangle(doc_, Layer(), 0, 0, 10, 10);
  doc_.Content().Edit(id).locked = true;
  try {
    SetPosition(doc_, {id}, 5, 5);
    FAIL() << "a locked shape moved";
  } catch (const HostError& e) {
    EXPECT_EQ(e.Code(), E_ACCESSDENIED);
  }
  doc_.Content().Edit(id).locked = false;
  doc_.Content().Remove(id);
  EXPECT_THROW(Position(doc_, {id}), HostError);
  EXPECT_THROW(SetWidth(doc_, {id}, 3), HostError);
  EXPECT_THROW(UnionBounds(doc_, {}), HostError);
}

// Code 5 fixes x = 0, so doubling the group's width from 20 to 40 doubles each member's x. a goes
// from 0-10 to 0-20 and b from 10-20 to 20-40, and heights are unchanged.
TEST_F(Placement, GroupsScaleTheirMembers) {
  const ShapeId a = CreateRectangle(doc_, Layer(), 0, 0, 10, 10);
  const ShapeId b = CreateEllipse(doc_, Layer(), 10, 10, 20, 20);
  const ShapeId g = GroupShapes(doc_, {a, b});
  EXPECT_EQ(UnionBounds(doc_, {g}), (Rect{0, 0, 20, 20}));
  doc_.SetReferencePoint(5);
  SetWidth(doc_, {g}, 40);
  EXPECT_EQ(UnionBounds(doc_, {a}), (Rect{0, 0, 20, 10}));
  EXPECT_EQ(UnionBounds(doc_, {b}), (Rect{20, 10, 40, 20}));
}

TEST(PathTransform, MovesTheStartEveryEndAndTheControlPointsOfCurves) {
  Path path;
  path.subPaths.push_back({{0, 0},
                           {{PathSegment::Kind::Line, {}, {}, {10, 0}},
                            {PathSegment::Kind::Cubic, {10, 5}, {5, 10}, {0, 10}}},
                           true});
  // x' = 2x + 4, y' = 3y - 7
  path.ApplyTransform(Transform{2, 3, 1, 1, 5, -5});
  const SubPath& moved = path.subPaths[0];
  // Traced through the formula: (0, 0) gives (4, -7), and the control (10, 5) gives (20 + 4, 15 -
  // 7) = (24, 8). The line segment's empty control points are not checked.
  EXPECT_EQ(moved.start, (Point{4, -7}));
  EXPECT_EQ(moved.segments[0].end, (Point{24, -7}));
  EXPECT_EQ(moved.segments[1].control1, (Point{24, 8}));
  EXPECT_EQ(moved.segments[1].control2, (Point{14, 23}));
  EXPECT_EQ(moved.segments[1].end, (Point{4, 23}));
}

TEST_F(Placement, BadCodesAreHostErrors) {
  EXPECT_THROW(doc_.SetReferencePoint(0), HostError);
  EXPECT_THROW(doc_.SetReferencePoint(10), HostError);
  EXPECT_THROW(doc_.SetUnit(99), HostError);
  const ShapeId id = CreateRectangle(doc_, Layer(), 0, 0, 10, 10);
  EXPECT_THROW(SetPositionByAnchor(doc_, {id}, 11, 0, 0), HostError);
  // The refused setters changed nothing, so the document keeps its starting reference point 9 and
  // millimetres.
  EXPECT_EQ(doc_.ReferencePoint(), 9);
  EXPECT_EQ(doc_.Unit(), kUnitMillimetre);
}

// Both sizes change about the document's reference point, and the box reads in its unit.
TEST_F(Placement, HeightAndBoxFollowTheReferencePointAndTheUnit) {
  // Code 5 keeps the bottom at 0, so the top goes to 30. Code 3 keeps the top at 10, so the bottom
  // goes to -20. Code 4 keeps the middle at 5, so the edges go to -10 and 20.
  const struct {
    int reference;
    Rect after;  // (0, 0)-(10, 10) made 30 high
  } cases[] = {{5, {0, 0, 10, 30}}, {3, {0, -20, 10, 10}}, {4, {0, -10, 10, 20}}};
  for (const auto& c : cases) {
    const ShapeId id = CreateRectangle(doc_, Layer(), 0, 0, 10, 10);
    doc_.SetReferencePoint(c.reference);
    SetHeight(doc_, {id}, 30);
    EXPECT_EQ(UnionBounds(doc_, {id}), c.after) << c.reference;
  }
  // In millimetres the box starts at (25.4, 50.8) and is 25.4 by 50.8, so in inches it reads (1,
  // 2) and 1 by 2.
  const ShapeId id = CreateRectangle(doc_, Layer(), 25.4, 50.8, 50.8, 101.6);
  doc_.SetUnit(kUnitInch);
  const BoxInUnits box = BoundingBox(doc_, {id});
  EXPECT_DOUBLE_EQ(box.x, 1.0);
  EXPECT_DOUBLE_EQ(box.y, 2.0);
  EXPECT_DOUBLE_EQ(box.width, 1.0);
  EXPECT_DOUBLE_EQ(box.height, 2.0);
}

}  // namespace
}  // namespace hostsim::model
