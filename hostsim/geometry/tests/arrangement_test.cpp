// Ungrouping, deleting and outlined bounding boxes.
#include <gtest/gtest.h>

#include "hostsim/geometry/bounds.h"
#include "hostsim/geometry/deletion.h"
#include "hostsim/geometry/ungroup.h"
#include "hostsim/model/creation.h"
#include "hostsim/model/host_error.h"
#include "hostsim/model/units.h"

namespace hostsim::geometry {
namespace {

using namespace model;
using Ids = std::vector<ShapeId>;

// Each test gets a fresh document. Shapes go on its active layer, and OnLayer lists that layer's
// direct children from bottom to top.
class Arrangement : public ::testing::Test {
 protected:
  Document doc_{1, u"Arrangement"};
  LayerId Layer() const { return doc_.ActiveLayer(); }
  // Each call makes a 1 x 1 rectangle at x, created above the previous shapes.
  ShapeId Box(double x) { return CreateRectangle(doc_, Layer(), x, 0, x + 1, 1); }
  Ids OnLayer() const { return doc_.Content().Children({ContainerRef::Kind::Layer, Layer()}); }
};

TEST_F(Arrangement, UngroupAllDissolvesNestedGroupsInPlace) {
  const ShapeId bottom = Box(0);
  const ShapeId a = Box(1), b = Box(2), c = Box(3);
  const ShapeId inner = GroupShapes(doc_, {b, c});
  const ShapeId outer = GroupShapes(doc_, {a, inner});
  const ShapeId top = Box(4);
  const ShapeId loose = Box(5);
  doc_.Select({outer});
  // outer gives a, then inner gives b and c; loose passes through, and the second a is dropped as
  // a repeat.
  EXPECT_EQ(UngroupAll(doc_, {outer, loose, a}), (Ids{a, b, c, loose}));
  EXPECT_FALSE(doc_.Content().Exists(outer));
  EXPECT_FALSE(doc_.Content().Exists(inner));
  // The three members take outer's single slot, between bottom and top.
  EXPECT_EQ(OnLayer(),
            (Ids{bottom, a, b, c, top, loose}));  // the members stand where the group stood
  // Only outer was selected, so loose does not join the selection.
  EXPECT_EQ(doc_.Selection(), (Ids{a, b, c}));
  EXPECT_EQ(doc_.Undo(), u"UngroupAll");
  EXPECT_EQ(OnLayer(), (Ids{bottom, outer, top, loose}));
  // A single undo brings back both groups and outer's member list.
  EXPECT_EQ(doc_.Content().GetShape(outer).members, (Ids{a, inner}));
}

TEST_F(Arrangement, UngroupAllInsidePowerClipStaysThere) {
  const ShapeId owner = CreateRectangle(doc_, Layer(), 0, 0, 50, 50);
  const ShapeId a = Box(1), b = Box(2);
  const ShapeId g = GroupShapes(doc_, {a, b});
  PutInPowerClip(doc_, owner, {g});
  UngroupAll(doc_, {g});
  // The freed members stay in the power clip's container, not on the layer.
  EXPECT_EQ(doc_.Content().Children({ContainerRef::Kind::PowerClip, owner}), (Ids{a, b}));
}

TEST_F(Arrangement, UngroupAllRefusesALockedGroup) {
  const ShapeId inner = GroupShapes(doc_, {Box(1)});
  const ShapeId outer = GroupShapes(doc_, {inner});
  doc_.Content().Edit(inner).locked = true;
  // A lock on a nested group refuses the whole call before anything changes.
  EXPECT_THROW(UngroupAll(doc_, {outer}), HostError);
  EXPECT_TRUE(doc_.Content().Exists(outer));
}

TEST_F(Arrangement, DeleteTakesMembersAndPowerClipContentsAlong) {
  const ShapeId owner = CreateRectangle(doc_, Layer(), 0, 0, 50, 50);
  const ShapeId clipped = Box(1);
  PutInPowerClip(doc_, owner, {clipped});
  const ShapeId member = Box(2);
  const ShapeId g = GroupShapes(doc_, {member});
  const ShapeId locked = Box(3);
  doc_.Content().Edit(locked).locked = true;
  const ShapeId kept = Box(4);
  doc_.Select({owner, kept});
  // owner takes its clipped content and g takes its member. member is also listed on its own, and
  // the locked shape is deleted as well.
  DeleteShapes(doc_, {owner, g, member, locked});
  EXPECT_EQ(OnLayer(), Ids{kept});
  EXPECT_FALSE(doc_.Content().Exists(clipped));
  EXPECT_FALSE(doc_.Content().Exists(member));
  EXPECT_EQ(doc_.Selection(), Ids{kept});
  EXPECT_EQ(doc_.Undo(), u"Delete");
  EXPECT_EQ(OnLayer(), (Ids{owner, g, locked, kept}));
  // The unknown id 999 refuses the whole call, so kept survives.
  EXPECT_THROW(DeleteShapes(doc_, {kept, 999}), HostError);
  EXPECT_TRUE(doc_.Content().Exists(kept));
}

TEST_F(Arrangement, BoundingBoxWithOutlineGrowsByHalfTheWidth) {
  const ShapeId a = CreateRectangle(doc_, Layer(), 0, 0, 10, 10);
  const ShapeId b = CreateRectangle(doc_, Layer(), 20, 0, 30, 10);
  doc_.Content().Edit(a).outline.width = 2;
  doc_.Content().Edit(b).outline.type = 0;
  const ShapeId g = GroupShapes(doc_, {a, b});
  const BoxInUnits plain = BoundingBox(doc_, {g}, false);
  EXPECT_DOUBLE_EQ(plain.x, 0);
  EXPECT_DOUBLE_EQ(plain.width, 30);
  const BoxInUnits outlined = BoundingBox(doc_, {g}, true);
  // a spans 0..10 and grows by half its width of 2, that is 1 on each side; this gives x and y of
  // -1 and a height of 12.
  EXPECT_DOUBLE_EQ(outlined.x, -1);
  EXPECT_DOUBLE_EQ(outlined.y, -1);
  EXPECT_DOUBLE_EQ(outlined.width, 31);  // b has no outline
  EXPECT_DOUBLE_EQ(outlined.height, 12);
  doc_.SetUnit(kUnitCentimetre);
  // The 31 mm width reads as 3.1 in centimetres.
  EXPECT_DOUBLE_EQ(BoundingBox(doc_, {g}, true).width, 3.1);
  // An empty list is refused.
  EXPECT_THROW(BoundingBox(doc_, {}, true), HostError);
}

}  // namespace
}  // namespace hostsim::geometry
