#include <gtest/gtest.h>
#include <suite_testing/case_name.h>

#include <cmath>

#include "hostsim/geometry/outline_paths.h"
#include "hostsim/model/host_error.h"

namespace hostsim::geometry {
namespace {

using namespace model;

Point CubicMiddle(Point from, const PathSegment& s) {
  return {(from.x + 3 * s.control1.x + 3 * s.control2.x + s.end.x) / 8,
          (from.y + 3 * s.control1.y + 3 * s.control2.y + s.end.y) / 8};
}

// The middle of the top-right corner's curve: round corners bulge out towards the corner,
// scallops dip in towards the middle, chamfers cut straight.
struct CornerCase {
  CornerType type;
  double distanceFromCorner;  // of the corner piece's middle point from (20, 10)
  std::size_t segments;
};

class RectangleOutlineCorners : public ::testing::TestWithParam<CornerCase> {};

TEST_P(RectangleOutlineCorners, DrawTheCornerType) {
  const Rect box{0, 0, 20, 10};
  const SubPath sub = RectangleOutline(box, {2, 2, 2, 2}, GetParam().type);
  EXPECT_TRUE(sub.closed);
  EXPECT_EQ(sub.segments.size(), GetParam().segments);
  EXPECT_EQ(Path{{sub}}.Bounds(), box);
  // The second segment is the top-right corner, from (18, 10) to (20, 8).
  const PathSegment& corner = sub.segments[1];
  EXPECT_EQ(corner.end, (Point{20, 8}));
  const Point mid =
      corner.kind == PathSegment::Kind::Cubic ? CubicMiddle({18, 10}, corner) : Point{19, 9};
  EXPECT_NEAR(std::hypot(mid.x - 20, mid.y - 10), GetParam().distanceFromCorner, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Geometry, RectangleOutlineCorners,
                         ::testing::Values(CornerCase{CornerType::Round, 2 * std::sqrt(2.0) - 2,
                                                      8},  // on the circle about (18, 8)
                                           CornerCase{CornerType::Scallop, 2,
                                                      8},  // on the circle about the corner
                                           CornerCase{CornerType::Chamfer, std::sqrt(2.0), 8}),
                         suite_testing::CaseNameFrom(&CornerCase::type));

TEST(Outlines, SquareRectangleIsFourLinesAndUnevenRadiiStayPerCorner) {
  EXPECT_EQ(RectangleOutline({0, 0, 4, 2}, {}, CornerType::Round).segments.size(), 4u);
  const SubPath sub = RectangleOutline({0, 0, 10, 10}, {5, 0, 0, 1}, CornerType::Round);
  EXPECT_EQ(sub.start, (Point{5, 10}));
  EXPECT_EQ(sub.segments.size(), 6u);  // top, right, bottom, bottom-left arc, left, top-left arc
  EXPECT_EQ(sub.segments.back().end, sub.start);
}

TEST(Outlines, EllipseTouchesItsBoxAtFourPoints) {
  const SubPath sub = EllipseOutline({0, 0, 10, 4});
  ASSERT_EQ(sub.segments.size(), 4u);
  EXPECT_EQ(sub.start, (Point{10, 2}));
  EXPECT_EQ(sub.segments[0].end, (Point{5, 4}));
  EXPECT_EQ(sub.segments[1].end, (Point{0, 2}));
  EXPECT_EQ(sub.segments[2].end, (Point{5, 0}));
  const Rect bounds = *Path{{sub}}.Bounds();
  EXPECT_NEAR(bounds.right, 10, 1e-9);
  EXPECT_NEAR(bounds.top, 4, 1e-9);
  // 45 degrees round: the middle of a quarter arc lies on the ellipse.
  const Point mid = CubicMiddle(sub.start, sub.segments[0]);
  EXPECT_NEAR(std::pow((mid.x - 5) / 5, 2) + std::pow((mid.y - 2) / 2, 2), 1.0, 1e-3);
}

TEST(Outlines, GroupsBitmapsAndGuidelinesHaveNone) {
  for (ShapeKind kind : {ShapeKind::Group, ShapeKind::Bitmap, ShapeKind::Guideline}) {
    Shape s;
    s.kind = kind;
    EXPECT_FALSE(HasOutline(kind));
    EXPECT_THROW(ShapeOutline(s), HostError);
  }
}

TEST(Outlines, DimensionIsItsOpenLineAndItsLabel) {
  Shape d;
  d.kind = ShapeKind::Dimension;
  d.path.subPaths = {SubPath{{0, 0}, {{PathSegment::Kind::Line, {}, {}, {40, 0}}}, false}};
  d.text.contents = u"40.000";
  d.text.fontSize = 10;
  const DimensionParts parts = SplitDimension(d);
  ASSERT_EQ(parts.line.subPaths.size(), 1u);
  EXPECT_FALSE(parts.line.subPaths[0].closed);
  const Rect label = *parts.label.Bounds();
  EXPECT_GE(label.left, 20 - 1e-9);  // starts at the middle
  EXPECT_GE(label.bottom, 1 - 0.3);  // sits on the baseline 1 mm above the line
  EXPECT_LT(label.top, 1 + 10 * 25.4 / 72);
  EXPECT_EQ(ShapeOutline(d).subPaths.size(), 1 + parts.label.subPaths.size());
}

}  // namespace
}  // namespace hostsim::geometry
