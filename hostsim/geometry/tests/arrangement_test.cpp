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

class Arrangement : public ::testing::Test {
 protected:
  Document doc{1, u"Arrangement"};
  LayerId layer() const { return doc.activeLayer(); }
  ShapeId box(double x) { return createRectangle(doc, layer(), x, 0, x + 1, 1); }
  Ids onLayer() const { return doc.content().children({ContainerRef::Kind::Layer, layer()}); }
};

TEST_F(Arrangement, UngroupAllDissolvesNestedGroupsInPlace) {
  const ShapeId bottom = box(0);
  const ShapeId a = box(1), b = box(2), c = box(3);
  const ShapeId inner = groupShapes(doc, {b, c});
  const ShapeId outer = groupShapes(doc, {a, inner});
  const ShapeId top = box(4);
  const ShapeId loose = box(5);
  doc.select({outer});
  EXPECT_EQ(ungroupAll(doc, {outer, loose, a}), (Ids{a, b, c, loose}));
  EXPECT_FALSE(doc.content().exists(outer));
  EXPECT_FALSE(doc.content().exists(inner));
  EXPECT_EQ(onLayer(),
            (Ids{bottom, a, b, c, top, loose}));  // the members stand where the group stood
  EXPECT_EQ(doc.selection(), (Ids{a, b, c}));
  EXPECT_EQ(doc.undo(), u"UngroupAll");
  EXPECT_EQ(onLayer(), (Ids{bottom, outer, top, loose}));
  EXPECT_EQ(doc.content().shape(outer).members, (Ids{a, inner}));
}

TEST_F(Arrangement, UngroupAllInsidePowerClipStaysThere) {
  const ShapeId owner = createRectangle(doc, layer(), 0, 0, 50, 50);
  const ShapeId a = box(1), b = box(2);
  const ShapeId g = groupShapes(doc, {a, b});
  putInPowerClip(doc, owner, {g});
  ungroupAll(doc, {g});
  EXPECT_EQ(doc.content().children({ContainerRef::Kind::PowerClip, owner}), (Ids{a, b}));
}

TEST_F(Arrangement, UngroupAllRefusesALockedGroup) {
  const ShapeId inner = groupShapes(doc, {box(1)});
  const ShapeId outer = groupShapes(doc, {inner});
  doc.content().edit(inner).locked = true;
  EXPECT_THROW(ungroupAll(doc, {outer}), HostError);
  EXPECT_TRUE(doc.content().exists(outer));
}

TEST_F(Arrangement, DeleteTakesMembersAndPowerClipContentsAlong) {
  const ShapeId owner = createRectangle(doc, layer(), 0, 0, 50, 50);
  const ShapeId clipped = box(1);
  putInPowerClip(doc, owner, {clipped});
  const ShapeId member = box(2);
  const ShapeId g = groupShapes(doc, {member});
  const ShapeId locked = box(3);
  doc.content().edit(locked).locked = true;
  const ShapeId kept = box(4);
  doc.select({owner, kept});
  deleteShapes(doc, {owner, g, member, locked});
  EXPECT_EQ(onLayer(), Ids{kept});
  EXPECT_FALSE(doc.content().exists(clipped));
  EXPECT_FALSE(doc.content().exists(member));
  EXPECT_EQ(doc.selection(), Ids{kept});
  EXPECT_EQ(doc.undo(), u"Delete");
  EXPECT_EQ(onLayer(), (Ids{owner, g, locked, kept}));
  EXPECT_THROW(deleteShapes(doc, {kept, 999}), HostError);
  EXPECT_TRUE(doc.content().exists(kept));
}

TEST_F(Arrangement, BoundingBoxWithOutlineGrowsByHalfTheWidth) {
  const ShapeId a = createRectangle(doc, layer(), 0, 0, 10, 10);
  const ShapeId b = createRectangle(doc, layer(), 20, 0, 30, 10);
  doc.content().edit(a).outline.width = 2;
  doc.content().edit(b).outline.type = 0;
  const ShapeId g = groupShapes(doc, {a, b});
  const BoxInUnits plain = boundingBox(doc, {g}, false);
  EXPECT_DOUBLE_EQ(plain.x, 0);
  EXPECT_DOUBLE_EQ(plain.width, 30);
  const BoxInUnits outlined = boundingBox(doc, {g}, true);
  EXPECT_DOUBLE_EQ(outlined.x, -1);
  EXPECT_DOUBLE_EQ(outlined.y, -1);
  EXPECT_DOUBLE_EQ(outlined.width, 31);  // b has no outline
  EXPECT_DOUBLE_EQ(outlined.height, 12);
  doc.setUnit(kUnitCentimetre);
  EXPECT_DOUBLE_EQ(boundingBox(doc, {g}, true).width, 3.1);
  EXPECT_THROW(boundingBox(doc, {}, true), HostError);
}

}  // namespace
}  // namespace hostsim::geometry
