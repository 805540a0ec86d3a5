#include <gtest/gtest.h>

#include "hostsim/geometry/combine.h"
#include "hostsim/geometry/conversion.h"
#include "hostsim/geometry/ungroup.h"
#include "hostsim/model/creation.h"
#include "hostsim/model/host_error.h"

namespace hostsim::geometry {
namespace {

using namespace model;

class Combine : public ::testing::Test {
 protected:
  Document doc{1, u"Combine"};
  LayerId layer() const { return doc.activeLayer(); }
  const Shape& shape(ShapeId id) const { return doc.content().shape(id); }
  std::vector<ShapeId> onLayer() const {
    return doc.content().children({ContainerRef::Kind::Layer, layer()});
  }
};

TEST_F(Combine, ModulesBecomeOneCurveWithTheFirstFill) {
  std::vector<ShapeId> modules;
  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 3; ++y) {
      if ((x + y) % 2 == 0) modules.push_back(createRectangle(doc, layer(), x, -y, x + 1, -y - 1));
    }
  }
  doc.content().edit(modules[0]).fill = Fill::solid(Colour::cmyk(0, 0, 0, 100));
  doc.content().edit(modules[1]).fill = Fill::solid(Colour::rgb(255, 0, 0));
  const ShapeId curve = combine(doc, modules);
  EXPECT_EQ(curve, modules[0]);
  EXPECT_EQ(onLayer(), std::vector<ShapeId>{curve});
  const Shape& s = shape(curve);
  EXPECT_EQ(s.kind, ShapeKind::Curve);
  EXPECT_EQ(s.path.subPaths.size(), 5u);
  EXPECT_EQ(s.fill, Fill::solid(Colour::cmyk(0, 0, 0, 100)));
  EXPECT_EQ(doc.content().bounds(curve), (Rect{0, -3, 3, 0}));
  EXPECT_EQ(doc.selection(), std::vector<ShapeId>{curve});
  EXPECT_EQ(doc.undo(), u"Combine");
  EXPECT_EQ(onLayer(), modules);
  EXPECT_EQ(shape(modules[0]).kind, ShapeKind::Rectangle);
}

TEST_F(Combine, MixedShapesAndGroupsGiveAllTheirCurves) {
  const ShapeId e = createEllipse(doc, layer(), 0, 0, 10, 10);
  const ShapeId t = createArtisticText(doc, layer(), 20, 0, u"O", TextStyle{});
  const ShapeId r = createRectangle(doc, layer(), 40, 0, 50, 10);
  const ShapeId g = groupShapes(doc, {r});
  const ShapeId curve = combine(doc, {g, e, t, e});
  EXPECT_EQ(curve, g);  // the group's record becomes the curve
  const Shape& s = shape(curve);
  EXPECT_EQ(s.kind, ShapeKind::Curve);
  EXPECT_TRUE(s.members.empty());
  EXPECT_FALSE(doc.content().exists(r));
  EXPECT_EQ(s.path.subPaths.size(), 4u);  // rectangle, ellipse, and the O's two contours
  EXPECT_EQ(onLayer(), std::vector<ShapeId>{curve});
}

TEST_F(Combine, RefusalsChangeNothing) {
  const ShapeId r = createRectangle(doc, layer(), 0, 0, 1, 1);
  const ShapeId guide = createGuideline(doc, 1, 0, 0, 0);
  const ShapeId locked = createRectangle(doc, layer(), 0, 0, 1, 1);
  doc.content().edit(locked).locked = true;
  const ShapeId blank = createArtisticText(doc, layer(), 0, 0, u" ", TextStyle{});
  EXPECT_THROW(combine(doc, {}), HostError);
  EXPECT_THROW(combine(doc, {r, guide}), HostError);
  EXPECT_THROW(combine(doc, {r, locked}), HostError);
  EXPECT_THROW(combine(doc, {blank}), HostError);
  EXPECT_EQ(shape(r).kind, ShapeKind::Rectangle);
  EXPECT_TRUE(doc.content().exists(guide));
}

// The text plug-in's way with a dimension: convert, select, ungroup all, combine.
TEST_F(Combine, DimensionEndsAsOneCurve) {
  const ShapeId d = createDimension(doc, layer(), 0, 0, 30, 0);
  convertToCurves(doc, {d});
  doc.select({d});
  const auto parts = ungroupAll(doc, doc.selection());
  ASSERT_EQ(parts.size(), 2u);
  const ShapeId curve = combine(doc, parts);
  EXPECT_EQ(onLayer(), std::vector<ShapeId>{curve});
  EXPECT_EQ(shape(curve).kind, ShapeKind::Curve);
  EXPECT_GT(shape(curve).path.subPaths.size(), 1u);
}

}  // namespace
}  // namespace hostsim::geometry
