/*
 * Covers Fillet, Scallop and Chamfer on documents. Rectangles keep their kind and take a corner
 * type and radii, while polygons and curves become curves with cut paths. Groups are handled
 * through their members, and refused calls change nothing. A parameterised suite runs the
 * rectangle cases and checks the name of each undo step.
 */
#include <gtest/gtest.h>
#include <suite_testing/case_name.h>

#include <cmath>
#include <cstring>

#include "hostsim/geometry/corners.h"
#include "hostsim/model/creation.h"
#include "hostsim/model/host_error.h"
#include "hostsim/model/units.h"

namespace hostsim::geometry {
namespace {

using namespace model;

class Corners : public ::testing::Test {
 protected:
  Document doc_{1, u"Corners"};
  LayerId Layer() const { return doc_.ActiveLayer(); }
  // The rectangle is 20 wide and 10 high, so half its shorter side is 5.
  ShapeId Rectangle() { return CreateRectangle(doc_, Layer(), 0, 10, 20, 0); }
  // A right triangle with legs of 30, added directly as a polygon within a change.
  ShapeId Triangle() {
    Shape s;
    s.kind = ShapeKind::Polygon;
    s.path.subPaths = {SubPath{
        {0, 0},
        {{PathSegment::Kind::Line, {}, {}, {30, 0}}, {PathSegment::Kind::Line, {}, {}, {0, 30}}},
        true}};
    Document::Change change(doc_, u"Test");
    return doc_.Content().Add(s, {ContainerRef::Kind::Layer, Layer()});
  }
  const Shape& GetShape(ShapeId id) const { return doc_.Content().GetShape(id); }
};

// name serves as both the expected undo step name and the suite's case name.
struct RectangleCase {
  const char* name;
  void (*apply)(Document&, const std::vector<ShapeId>&);
  CornerType type;
  double radius;
};

class RectangleCorners : public Corners, public ::testing::WithParamInterface<RectangleCase> {};

TEST_P(RectangleCorners, StayRectanglesWithTheRadiusAndType) {
  const ShapeId id = Rectangle();
  GetParam().apply(doc_, {id});
  const Shape& s = GetShape(id);
  EXPECT_EQ(s.kind, ShapeKind::Rectangle);
  EXPECT_EQ(s.cornerType, GetParam().type);
  for (double r : s.cornerRadii) EXPECT_DOUBLE_EQ(r, GetParam().radius);
  EXPECT_EQ(doc_.History().Steps().back().name,
            std::u16string(GetParam().name, GetParam().name + std::strlen(GetParam().name)));
}

INSTANTIATE_TEST_SUITE_P(
    Geometry, RectangleCorners,
    ::testing::Values(
        RectangleCase{"Fillet", [](Document& d, const std::vector<ShapeId>& s) { Fillet(d, s, 2); },
                      CornerType::Round, 2},
        RectangleCase{"Scallop",
                      [](Document& d, const std::vector<ShapeId>& s) { Scallop(d, s, 3); },
                      CornerType::Scallop, 3},
        RectangleCase{"Chamfer",
                      [](Document& d, const std::vector<ShapeId>& s) { Chamfer(d, s, 1.5, 1.5); },
                      CornerType::Chamfer, 1.5},
        // At most half the shorter side (10 mm high).
        RectangleCase{"Fillet",
                      [](Document& d, const std::vector<ShapeId>& s) { Fillet(d, s, 40); },
                      CornerType::Round, 5},
        RectangleCase{"Scallop",
                      [](Document& d, const std::vector<ShapeId>& s) { Scallop(d, s, 0); },
                      CornerType::Scallop, 0}),
    suite_testing::CaseNameFrom(&RectangleCase::name));

TEST_F(Corners, RadiusIsInTheDocumentUnit) {
  const ShapeId id = Rectangle();
  doc_.SetUnit(kUnitInch);
  Fillet(doc_, {id}, 0.1);
  // 0.1 inch in the document unit becomes 2.54 mm in the model.
  EXPECT_DOUBLE_EQ(GetShape(id).cornerRadii[2], 2.54);
}

TEST_F(Corners, UnequalChamferMakesARectangleACurve) {
  const ShapeId id = Rectangle();
  // Unequal distances cannot be kept as rectangle radii, so the shape becomes an 8-segment curve.
  Chamfer(doc_, {id}, 1, 2);
  const Shape& s = GetShape(id);
  EXPECT_EQ(s.kind, ShapeKind::Curve);
  ASSERT_EQ(s.path.subPaths.size(), 1u);
  EXPECT_EQ(s.path.subPaths[0].segments.size(), 8u);
  EXPECT_EQ(*s.path.Bounds(), (Rect{0, 0, 20, 10}));
}

TEST_F(Corners, PolygonsAndCurvesGetTheirCornersAndBecomeCurves) {
  const ShapeId id = Triangle();
  Fillet(doc_, {id}, 2);
  const Shape& s = GetShape(id);
  EXPECT_EQ(s.kind, ShapeKind::Curve);
  EXPECT_EQ(s.path.subPaths[0].segments.size(), 6u);  // three sides, three arcs
  const Rect b = *s.path.Bounds();
  // The left leg stays at x = 0, and the rounded tips pull the other bounds below 30.
  EXPECT_EQ(b.left, 0);  // the sides stay; the sharp tips are rounded off
  EXPECT_LT(b.right, 30);
  EXPECT_LT(b.top, 30);
  // A filleted outline has no sharp node left, so a further chamfer finds nothing to cut.
  const Path rounded = s.path;
  Chamfer(doc_, {id}, 0.5, 0.5);
  // After the fillet no sharp node remains, so the chamfer leaves the path unchanged.
  EXPECT_EQ(GetShape(id).path, rounded);
}

TEST_F(Corners, RangeTreatsEveryShapeAndAGroupItsMembers) {
  const ShapeId r = Rectangle();
  const ShapeId t = Triangle();
  const ShapeId e = CreateEllipse(doc_, Layer(), 50, 50, 60, 60);
  const ShapeId inner = CreateRectangle(doc_, Layer(), 70, 70, 80, 80);
  const ShapeId nested = GroupShapes(doc_, {inner});
  const ShapeId group = GroupShapes(doc_, {e, nested});
  const std::size_t steps = doc_.History().Steps().size();
  // The group passes its nested rectangle through and skips its ellipse, and the whole range is
  // one undo step.
  Scallop(doc_, {r, t, group}, 1);
  EXPECT_EQ(GetShape(r).cornerType, CornerType::Scallop);
  EXPECT_EQ(GetShape(t).kind, ShapeKind::Curve);
  EXPECT_EQ(GetShape(inner).cornerType, CornerType::Scallop);  // at any depth
  EXPECT_EQ(GetShape(e).kind, ShapeKind::Ellipse);             // passed over inside the group
  EXPECT_EQ(doc_.History().Steps().size(), steps + 1);         // one undo step
  doc_.Undo();
  // Undo restores the rectangle's Round type and the triangle's polygon kind.
  EXPECT_EQ(GetShape(r).cornerType, CornerType::Round);
  EXPECT_EQ(GetShape(t).kind, ShapeKind::Polygon);
}

TEST_F(Corners, RefusalsChangeNothing) {
  const ShapeId r = Rectangle();
  const ShapeId e = CreateEllipse(doc_, Layer(), 50, 50, 60, 60);
  const ShapeId text = CreateArtisticText(doc_, Layer(), 0, 0, u"abc", TextStyle{});
  const ShapeId onlyEllipse = GroupShapes(doc_, {CreateEllipse(doc_, Layer(), 0, 0, 1, 1)});
  const ShapeId locked = Rectangle();
  doc_.Content().Edit(locked).locked = true;
  const std::size_t steps = doc_.History().Steps().size();
  struct Refusal {
    std::vector<ShapeId> shapes;
    double radius;
    HRESULT code;
  };
  for (const Refusal& c :
       {Refusal{{e}, 1, E_FAIL}, Refusal{{text}, 1, E_FAIL}, Refusal{{r, e}, 1, E_FAIL},
        Refusal{{onlyEllipse}, 1, E_FAIL}, Refusal{{r, locked}, 1, E_ACCESSDENIED},
        Refusal{{r}, -1, E_INVALIDARG}, Refusal{{r}, std::nan(""), E_INVALIDARG}}) {
    try {
      Fillet(doc_, c.shapes, c.radius);
      ADD_FAILURE() << "no refusal";
    } catch (const HostError& error) {
      EXPECT_EQ(error.Code(), c.code) << error.what();
    }
  }
  // After every refusal, r still has a zero radius and the history is unchanged.
  EXPECT_EQ(GetShape(r).cornerRadii[0], 0);
  EXPECT_EQ(doc_.History().Steps().size(), steps);
}

}  // namespace
}  // namespace hostsim::geometry
