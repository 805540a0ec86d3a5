#include <gtest/gtest.h>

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
  Document doc{1, u"Corners"};
  LayerId layer() const { return doc.activeLayer(); }
  ShapeId rectangle() { return createRectangle(doc, layer(), 0, 10, 20, 0); }
  ShapeId triangle() {
    Shape s;
    s.kind = ShapeKind::Polygon;
    s.path.subPaths = {SubPath{
        {0, 0},
        {{PathSegment::Kind::Line, {}, {}, {30, 0}}, {PathSegment::Kind::Line, {}, {}, {0, 30}}},
        true}};
    Document::Change change(doc, u"Test");
    return doc.content().add(s, {ContainerRef::Kind::Layer, layer()});
  }
  const Shape& shape(ShapeId id) const { return doc.content().shape(id); }
};

struct RectangleCase {
  const char* name;
  void (*apply)(Document&, const std::vector<ShapeId>&);
  CornerType type;
  double radius;
};

class RectangleCorners : public Corners, public ::testing::WithParamInterface<RectangleCase> {};

TEST_P(RectangleCorners, StayRectanglesWithTheRadiusAndType) {
  const ShapeId id = rectangle();
  GetParam().apply(doc, {id});
  const Shape& s = shape(id);
  EXPECT_EQ(s.kind, ShapeKind::Rectangle);
  EXPECT_EQ(s.cornerType, GetParam().type);
  for (double r : s.cornerRadii) EXPECT_DOUBLE_EQ(r, GetParam().radius);
  EXPECT_EQ(doc.history().steps().back().name,
            std::u16string(GetParam().name, GetParam().name + std::strlen(GetParam().name)));
}

INSTANTIATE_TEST_SUITE_P(
    Geometry, RectangleCorners,
    ::testing::Values(
        RectangleCase{"Fillet", [](Document& d, const std::vector<ShapeId>& s) { fillet(d, s, 2); },
                      CornerType::Round, 2},
        RectangleCase{"Scallop",
                      [](Document& d, const std::vector<ShapeId>& s) { scallop(d, s, 3); },
                      CornerType::Scallop, 3},
        RectangleCase{"Chamfer",
                      [](Document& d, const std::vector<ShapeId>& s) { chamfer(d, s, 1.5, 1.5); },
                      CornerType::Chamfer, 1.5},
        // At most half the shorter side (10 mm high).
        RectangleCase{"Fillet",
                      [](Document& d, const std::vector<ShapeId>& s) { fillet(d, s, 40); },
                      CornerType::Round, 5},
        RectangleCase{"Scallop",
                      [](Document& d, const std::vector<ShapeId>& s) { scallop(d, s, 0); },
                      CornerType::Scallop, 0}));

TEST_F(Corners, RadiusIsInTheDocumentUnit) {
  const ShapeId id = rectangle();
  doc.setUnit(kUnitInch);
  fillet(doc, {id}, 0.1);
  EXPECT_DOUBLE_EQ(shape(id).cornerRadii[2], 2.54);
}

TEST_F(Corners, UnequalChamferMakesARectangleACurve) {
  const ShapeId id = rectangle();
  chamfer(doc, {id}, 1, 2);
  const Shape& s = shape(id);
  EXPECT_EQ(s.kind, ShapeKind::Curve);
  ASSERT_EQ(s.path.subPaths.size(), 1u);
  EXPECT_EQ(s.path.subPaths[0].segments.size(), 8u);
  EXPECT_EQ(*s.path.bounds(), (Rect{0, 0, 20, 10}));
}

TEST_F(Corners, PolygonsAndCurvesGetTheirCornersAndBecomeCurves) {
  const ShapeId id = triangle();
  fillet(doc, {id}, 2);
  const Shape& s = shape(id);
  EXPECT_EQ(s.kind, ShapeKind::Curve);
  EXPECT_EQ(s.path.subPaths[0].segments.size(), 6u);  // three sides, three arcs
  const Rect b = *s.path.bounds();
  EXPECT_EQ(b.left, 0);  // the sides stay; the sharp tips are rounded off
  EXPECT_LT(b.right, 30);
  EXPECT_LT(b.top, 30);
  // A filleted outline has no sharp node left, so a further chamfer finds nothing to cut.
  const Path rounded = s.path;
  chamfer(doc, {id}, 0.5, 0.5);
  EXPECT_EQ(shape(id).path, rounded);
}

TEST_F(Corners, RangeTreatsEveryShapeAndAGroupItsMembers) {
  const ShapeId r = rectangle();
  const ShapeId t = triangle();
  const ShapeId e = createEllipse(doc, layer(), 50, 50, 60, 60);
  const ShapeId inner = createRectangle(doc, layer(), 70, 70, 80, 80);
  const ShapeId nested = groupShapes(doc, {inner});
  const ShapeId group = groupShapes(doc, {e, nested});
  const std::size_t steps = doc.history().steps().size();
  scallop(doc, {r, t, group}, 1);
  EXPECT_EQ(shape(r).cornerType, CornerType::Scallop);
  EXPECT_EQ(shape(t).kind, ShapeKind::Curve);
  EXPECT_EQ(shape(inner).cornerType, CornerType::Scallop);  // at any depth
  EXPECT_EQ(shape(e).kind, ShapeKind::Ellipse);             // passed over inside the group
  EXPECT_EQ(doc.history().steps().size(), steps + 1);       // one undo step
  doc.undo();
  EXPECT_EQ(shape(r).cornerType, CornerType::Round);
  EXPECT_EQ(shape(t).kind, ShapeKind::Polygon);
}

TEST_F(Corners, RefusalsChangeNothing) {
  const ShapeId r = rectangle();
  const ShapeId e = createEllipse(doc, layer(), 50, 50, 60, 60);
  const ShapeId text = createArtisticText(doc, layer(), 0, 0, u"abc", TextStyle{});
  const ShapeId onlyEllipse = groupShapes(doc, {createEllipse(doc, layer(), 0, 0, 1, 1)});
  const ShapeId locked = rectangle();
  doc.content().edit(locked).locked = true;
  const std::size_t steps = doc.history().steps().size();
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
      fillet(doc, c.shapes, c.radius);
      ADD_FAILURE() << "no refusal";
    } catch (const HostError& error) {
      EXPECT_EQ(error.code(), c.code) << error.what();
    }
  }
  EXPECT_EQ(shape(r).cornerRadii[0], 0);
  EXPECT_EQ(doc.history().steps().size(), steps);
}

}  // namespace
}  // namespace hostsim::geometry
