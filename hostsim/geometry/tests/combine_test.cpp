/*
 * Covers Combine, which merges shapes into one curve held in the first listed shape's record,
 * along with its refusals and the chain used on a dimension. The cases check the resulting kind,
 * subpath count, layer contents and, where shown, undo and selection.
 */
#include <gtest/gtest.h>

#include "hostsim/geometry/combine.h"
#include "hostsim/geometry/conversion.h"
#include "hostsim/geometry/ungroup.h"
#include "hostsim/model/creation.h"
#include "hostsim/model/host_error.h"

namespace hostsim::geometry {
namespace {

using namespace model;

class CombineTest : public ::testing::Test {
 protected:
  Document doc_{1, u"Combine"};
  LayerId Layer() const { return doc_.ActiveLayer(); }
  const Shape& GetShape(ShapeId id) const { return doc_.Content().GetShape(id); }
  std::vector<ShapeId> OnLayer() const {
    return doc_.Content().Children({ContainerRef::Kind::Layer, Layer()});
  }
};

TEST_F(CombineTest, ModulesBecomeOneCurveWithTheFirstFill) {
  std::vector<ShapeId> modules;
  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 3; ++y) {
      // Takes the cells of a 3 x 3 grid where x + y is even, five in all, running downwards from y
      // = 0, so the union spans 0..3 by -3..0.
      if ((x + y) % 2 == 0) modules.push_back(CreateRectangle(doc_, Layer(), x, -y, x + 1, -y - 1));
    }
  }
  doc_.Content().Edit(modules[0]).fill = Fill::Solid(Colour::Cmyk(0, 0, 0, 100));
  // modules[1] gets a different fill, which must not survive; the first shape's fill wins.
  doc_.Content().Edit(modules[1]).fill = Fill::Solid(Colour::Rgb(255, 0, 0));
  const ShapeId curve = Combine(doc_, modules);
  EXPECT_EQ(curve, modules[0]);
  EXPECT_EQ(OnLayer(), std::vector<ShapeId>{curve});
  const Shape& s = GetShape(curve);
  EXPECT_EQ(s.kind, ShapeKind::Curve);
  EXPECT_EQ(s.path.subPaths.size(), 5u);
  EXPECT_EQ(s.fill, Fill::Solid(Colour::Cmyk(0, 0, 0, 100)));
  EXPECT_EQ(doc_.Content().Bounds(curve), (Rect{0, -3, 3, 0}));
  EXPECT_EQ(doc_.Selection(), std::vector<ShapeId>{curve});
  EXPECT_EQ(doc_.Undo(), u"Combine");
  // Undo brings all five modules back, with the first one a rectangle again.
  EXPECT_EQ(OnLayer(), modules);
  EXPECT_EQ(GetShape(modules[0]).kind, ShapeKind::Rectangle);
}

TEST_F(CombineTest, MixedShapesAndGroupsGiveAllTheirCurves) {
  const ShapeId e = CreateEllipse(doc_, Layer(), 0, 0, 10, 10);
  const ShapeId t = CreateArtisticText(doc_, Layer(), 20, 0, u"O", TextStyle{});
  const ShapeId r = CreateRectangle(doc_, Layer(), 40, 0, 50, 10);
  const ShapeId g = GroupShapes(doc_, {r});
  // e is listed twice but counts once. The group's rectangle adds one subpath, and "O" adds its
  // two contours.
  const ShapeId curve = Combine(doc_, {g, e, t, e});
  EXPECT_EQ(curve, g);  // the group's record becomes the curve
  const Shape& s = GetShape(curve);
  EXPECT_EQ(s.kind, ShapeKind::Curve);
  EXPECT_TRUE(s.members.empty());
  EXPECT_FALSE(doc_.Content().Exists(r));
  EXPECT_EQ(s.path.subPaths.size(), 4u);  // rectangle, ellipse, and the O's two contours
  EXPECT_EQ(OnLayer(), std::vector<ShapeId>{curve});
}

TEST_F(CombineTest, RefusalsChangeNothing) {
  const ShapeId r = CreateRectangle(doc_, Layer(), 0, 0, 1, 1);
  const ShapeId guide = CreateGuideline(doc_, 1, 0, 0, 0);
  const ShapeId locked = CreateRectangle(doc_, Layer(), 0, 0, 1, 1);
  doc_.Content().Edit(locked).locked = true;
  const ShapeId blank = CreateArtisticText(doc_, Layer(), 0, 0, u" ", TextStyle{});
  EXPECT_THROW(Combine(doc_, {}), HostError);
  // A guideline cannot be combined. A locked shape and a blank text with no outline are refused
  // too, and r keeps its kind.
  EXPECT_THROW(Combine(doc_, {r, guide}), HostError);
  EXPECT_THROW(Combine(doc_, {r, locked}), HostError);
  EXPECT_THROW(Combine(doc_, {blank}), HostError);
  EXPECT_EQ(GetShape(r).kind, ShapeKind::Rectangle);
  EXPECT_TRUE(doc_.Content().Exists(guide));
}

// The text plug-in's way with a dimension: convert, select, ungroup all, combine.
TEST_F(CombineTest, DimensionEndsAsOneCurve) {
  const ShapeId d = CreateDimension(doc_, Layer(), 0, 0, 30, 0);
  // Conversion turns the dimension into a group of its line and label, which UngroupAll then frees
  // as two parts.
  ConvertToCurves(doc_, {d});
  doc_.Select({d});
  const auto parts = UngroupAll(doc_, doc_.Selection());
  ASSERT_EQ(parts.size(), 2u);
  const ShapeId curve = Combine(doc_, parts);
  EXPECT_EQ(OnLayer(), std::vector<ShapeId>{curve});
  EXPECT_EQ(GetShape(curve).kind, ShapeKind::Curve);
  // The label brings several contours, so the curve has more than one subpath.
  EXPECT_GT(GetShape(curve).path.subPaths.size(), 1u);
}

}  // namespace
}  // namespace hostsim::geometry
