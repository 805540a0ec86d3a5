/*
 * Covers CutCorners, the path function that replaces sharp nodes with fillets, chamfers or
 * scallops. Helpers build polyline paths, evaluate a cubic at its midpoint, and walk a subpath
 * pairing each segment with its start point, so arc shapes can be measured against the expected
 * circles.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "hostsim/geometry/corner_path.h"

namespace hostsim::geometry {
namespace {

using namespace model;

// points must not be empty: the first point is the start, and each later point adds a line
// segment.
Path Polyline(std::vector<Point> points, bool closed) {
  SubPath sub;
  sub.start = points.front();
  sub.closed = closed;
  for (std::size_t i = 1; i < points.size(); ++i)
    sub.segments.push_back({PathSegment::Kind::Line, {}, {}, points[i]});
  return Path{{sub}};
}

// The cubic at t = 1/2 is (P0 + 3 P1 + 3 P2 + P3) / 8.
Point CubicMiddle(Point from, const PathSegment& s) {
  return {(from.x + 3 * s.control1.x + 3 * s.control2.x + s.end.x) / 8,
          (from.y + 3 * s.control1.y + 3 * s.control2.y + s.end.y) / 8};
}

// Every node of the result, with the point each segment starts from.
std::vector<std::pair<Point, PathSegment>> Walk(const SubPath& sub) {
  std::vector<std::pair<Point, PathSegment>> out;
  Point from = sub.start;
  for (const auto& seg : sub.segments) {
    out.emplace_back(from, seg);
    from = seg.end;
  }
  return out;
}

// The last point repeats the first, so the closing side is an explicit segment.
const Path kSquare = Polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, true);

TEST(CornerPath, FilletRoundsEachRightAngleWithAnArcOfTheRadius) {
  // A radius of 2 cuts 2 from each side at every corner, which gives four shortened sides and four
  // arcs. The start moves from (0,0) to (2,0).
  const Path out = CutCorners(kSquare, CornerStyle::Fillet, 2, 2);
  ASSERT_EQ(out.subPaths.size(), 1u);
  const SubPath& sub = out.subPaths[0];
  EXPECT_TRUE(sub.closed);
  EXPECT_EQ(sub.segments.size(), 8u);
  EXPECT_NEAR(sub.start.x, 2, 1e-12);
  EXPECT_EQ(sub.start.y, 0);
  EXPECT_EQ(sub.segments.back().end, sub.start);
  // The remaining side pieces keep the bounds at the full square.
  EXPECT_EQ(*out.Bounds(), (Rect{0, 0, 10, 10}));
  int arcs = 0;
  for (const auto& [from, seg] : Walk(sub)) {
    if (seg.kind != PathSegment::Kind::Cubic) continue;
    ++arcs;
    // The arc's middle lies on the circle of radius 2 about the inset corner.
    const Point mid = CubicMiddle(from, seg);
    // Each arc's centre is inset 2 from its corner, at 2 or 8 on each axis.
    const Point centre{mid.x < 5 ? 2.0 : 8.0, mid.y < 5 ? 2.0 : 8.0};
    EXPECT_NEAR(std::hypot(mid.x - centre.x, mid.y - centre.y), 2, 1e-3);
  }
  EXPECT_EQ(arcs, 4);
}

TEST(CornerPath, ChamferCutsItsTwoDistancesAlongTheSides) {
  // At the only corner (10,0), the cut goes 1 back along the incoming side to (9,0) and 3 forward
  // along the outgoing side to (10,3).
  const Path out =
      CutCorners(Polyline({{0, 0}, {10, 0}, {10, 10}}, false), CornerStyle::Chamfer, 1, 3);
  const SubPath& sub = out.subPaths[0];
  EXPECT_EQ(sub.start, (Point{0, 0}));  // the ends of an open path are no corners
  ASSERT_EQ(sub.segments.size(), 3u);
  EXPECT_EQ(sub.segments[0].end, (Point{9, 0}));  // 1 before the corner
  EXPECT_EQ(sub.segments[1].kind, PathSegment::Kind::Line);
  EXPECT_EQ(sub.segments[1].end, (Point{10, 3}));  // 3 after it
  EXPECT_EQ(sub.segments[2].end, (Point{10, 10}));
}

TEST(CornerPath, ScallopDipsTowardsTheInside) {
  const Path out = CutCorners(kSquare, CornerStyle::Scallop, 2, 2);
  for (const auto& [from, seg] : Walk(out.subPaths[0])) {
    if (seg.kind != PathSegment::Kind::Cubic) continue;
    const Point mid = CubicMiddle(from, seg);
    const Point corner{mid.x < 5 ? 0.0 : 10.0, mid.y < 5 ? 0.0 : 10.0};
    // A scallop's middle lies 2 from the corner point, so the arc bends inwards.
    EXPECT_NEAR(std::hypot(mid.x - corner.x, mid.y - corner.y), 2,
                1e-3);  // about the corner itself
  }
  EXPECT_EQ(*out.Bounds(), (Rect{0, 0, 10, 10}));
}

TEST(CornerPath, OversizedDistanceTakesAtMostHalfOfEachSide) {
  // Cuts of 50 on a 4 x 10 rectangle meet in the middle of every side: a diamond remains.
  const Path out =
      CutCorners(Polyline({{0, 0}, {4, 0}, {4, 10}, {0, 10}}, true), CornerStyle::Chamfer, 50, 50);
  const SubPath& sub = out.subPaths[0];
  EXPECT_EQ(sub.start, (Point{2, 0}));
  ASSERT_EQ(sub.segments.size(), 4u);
  EXPECT_EQ(sub.segments[0].end, (Point{4, 5}));
  EXPECT_EQ(sub.segments[1].end, (Point{2, 10}));
  EXPECT_EQ(sub.segments[2].end, (Point{0, 5}));
  EXPECT_EQ(sub.segments[3].end, (Point{2, 0}));
}

TEST(CornerPath, StraightAndSmoothNodesAreNoCorners) {
  const Path straight = Polyline({{0, 0}, {5, 0}, {10, 0}}, false);
  // Collinear segments leave the path unchanged.
  EXPECT_EQ(CutCorners(straight, CornerStyle::Fillet, 1, 1), straight);
  // A cubic leaving along the line's direction joins it smoothly.
  Path smooth = Polyline({{0, 0}, {5, 0}}, false);
  // The first control (7,0) continues along the x axis from (5,0), so the tangents match at the
  // join.
  smooth.subPaths[0].segments.push_back({PathSegment::Kind::Cubic, {7, 0}, {10, 2}, {10, 5}});
  EXPECT_EQ(CutCorners(smooth, CornerStyle::Chamfer, 1, 1), smooth);
}

TEST(CornerPath, CornersBetweenCurvesAreCutOnTheCurves) {
  // A lens: two arcs meeting in two sharp points.
  SubPath lens;
  lens.start = {0, 0};
  lens.closed = true;
  // The two arcs meet at (0,0) and (10,0) with different tangents, so both points are corners.
  lens.segments = {{PathSegment::Kind::Cubic, {3, 4}, {7, 4}, {10, 0}},
                   {PathSegment::Kind::Cubic, {7, -4}, {3, -4}, {0, 0}}};
  const Path out = CutCorners(Path{{lens}}, CornerStyle::Chamfer, 1, 1);
  const SubPath& sub = out.subPaths[0];
  ASSERT_EQ(sub.segments.size(), 4u);  // two trimmed arcs, two cuts
  // The new start lies 1 from the tip at (0,0).
  EXPECT_NEAR(std::hypot(sub.start.x, sub.start.y), 1, 1e-6);
  EXPECT_NEAR(std::hypot(sub.segments[0].end.x - 10, sub.segments[0].end.y), 1, 1e-6);
  EXPECT_EQ(sub.segments[1].kind, PathSegment::Kind::Line);
  EXPECT_EQ(sub.segments[3].end, sub.start);
  const Rect b = *out.Bounds();
  // The tips are cut off, so the bounds shrink inside 0..10.
  EXPECT_GT(b.left, 0.5);
  EXPECT_LT(b.right, 9.5);
}

}  // namespace
}  // namespace hostsim::geometry
