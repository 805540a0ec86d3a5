#include <gtest/gtest.h>

#include "hostsim/geometry/conversion.h"
#include "hostsim/geometry/corners.h"
#include "hostsim/geometry/text_outlines.h"
#include "hostsim/model/creation.h"
#include "hostsim/model/host_error.h"

namespace hostsim::geometry {
namespace {

using namespace model;

class Conversion : public ::testing::Test {
 protected:
  Document doc{1, u"Conversion"};
  LayerId layer() const { return doc.activeLayer(); }
  const Shape& shape(ShapeId id) const { return doc.content().shape(id); }
  Rect box(ShapeId id) const { return doc.content().bounds(id); }
};

TEST_F(Conversion, RectanglesAndEllipsesBecomeCurvesOverTheSameArea) {
  const ShapeId r = createRectangle(doc, layer(), 0, 0, 20, 10, {50, 50, 50, 50});
  const ShapeId e = createEllipse(doc, layer(), 30, 0, 50, 10);
  doc.content().edit(r).objectData[u"Text"] = u"kept";
  doc.content().edit(e).fill = Fill::solid(Colour::rgb(1, 2, 3));
  const Rect rectBox = box(r), ellipseBox = box(e);
  prepareEllipseForCurves(doc, e);
  convertToCurves(doc, {r, e});
  EXPECT_EQ(shape(r).kind, ShapeKind::Curve);
  EXPECT_EQ(shape(e).kind, ShapeKind::Curve);
  EXPECT_EQ(shape(r).path.subPaths[0].segments.size(), 8u);  // rounded corners came along
  EXPECT_EQ(box(r), rectBox);
  EXPECT_NEAR(box(e).right, ellipseBox.right, 1e-9);
  EXPECT_NEAR(box(e).top, ellipseBox.top, 1e-9);
  EXPECT_EQ(shape(r).objectData.at(u"Text"), u"kept");
  EXPECT_EQ(shape(e).fill, Fill::solid(Colour::rgb(1, 2, 3)));
  EXPECT_EQ(doc.history().steps().back().name, u"ConvertToCurves");
}

TEST_F(Conversion, ScallopedRectangleKeepsItsCorners) {
  const ShapeId r = createRectangle(doc, layer(), 0, 0, 20, 10);
  scallop(doc, {r}, 2);
  convertToCurves(doc, {r});
  // The corner at (20, 10) is cut inwards: the curve passes 2 mm from it on the diagonal.
  const Shape& s = shape(r);
  ASSERT_EQ(s.kind, ShapeKind::Curve);
  const PathSegment& corner = s.path.subPaths[0].segments[1];
  EXPECT_EQ(corner.kind, PathSegment::Kind::Cubic);
  EXPECT_EQ(corner.end, (Point{20, 8}));
}

TEST_F(Conversion, TextBecomesTheCurveOfItsGlyphs) {
  const ShapeId t =
      createArtisticText(doc, layer(), 10, 50, u"Hi 汉", TextStyle{u"Arial", 20, 2052});
  doc.content().edit(t).objectData[u"Font"] = u"Arial";
  const Shape text = shape(t);
  convertToCurves(doc, {t});
  const Shape& s = shape(t);
  EXPECT_EQ(s.kind, ShapeKind::Curve);
  EXPECT_EQ(s.fill, text.fill);
  EXPECT_EQ(s.objectData.at(u"Font"), u"Arial");
  EXPECT_TRUE(s.text.contents.empty());
  EXPECT_GE(s.path.subPaths.size(), 5u);  // H, i (two), and the Chinese character's strokes
  // The glyphs start at the text's left and sit on its baseline (y = 50), within one em.
  const Rect ink = *s.path.bounds();
  const double em = 20 * 25.4 / 72;
  EXPECT_NEAR(ink.left, 10, 0.2 * em);
  EXPECT_NEAR(ink.bottom, 50 - 0.2 * em, 0.2 * em);
  EXPECT_LT(ink.top, 50 + em);
  doc.undo();
  EXPECT_EQ(shape(t), text);
}

TEST_F(Conversion, DimensionBecomesAGroupOfItsLineAndLabel) {
  const ShapeId d = createDimension(doc, layer(), 0, 100, 40, 100);
  convertToCurves(doc, {d});
  const Shape& g = shape(d);
  ASSERT_EQ(g.kind, ShapeKind::Group);
  ASSERT_EQ(g.members.size(), 2u);
  const Shape& line = shape(g.members[0]);
  const Shape& label = shape(g.members[1]);
  EXPECT_EQ(line.kind, ShapeKind::Curve);
  EXPECT_FALSE(line.path.subPaths[0].closed);
  EXPECT_EQ(line.fill.kind, FillKind::None);
  EXPECT_EQ(label.kind, ShapeKind::Curve);
  EXPECT_EQ(label.fill.kind, FillKind::Uniform);
  EXPECT_GT(label.path.subPaths.size(), 5u);  // "40.000"
  EXPECT_GE(label.path.bounds()->left, 20 - 1e-9);
}

TEST_F(Conversion, GroupsConvertTheirMembersAndLeaveBitmaps) {
  const ShapeId r = createRectangle(doc, layer(), 0, 0, 5, 5);
  const ShapeId c = createRectangle(doc, layer(), 10, 0, 15, 5);
  convertToCurves(doc, {c});
  const Path curve = shape(c).path;
  static const std::uint8_t dib[] = {40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0,   0, 1, 0, 24,
                                     0,  0, 0, 0, 0, 4, 0, 0, 0, 0, 0,   0, 0, 0, 0,
                                     0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 0, 0};
  const ShapeId b = pasteDib(doc, layer(), dib);
  const ShapeId g = groupShapes(doc, {r, c, b});
  convertToCurves(doc, {g});
  EXPECT_EQ(shape(r).kind, ShapeKind::Curve);
  EXPECT_EQ(shape(c).path, curve);  // curves stay as they are
  EXPECT_EQ(shape(b).kind, ShapeKind::Bitmap);
  EXPECT_EQ(shape(g).kind, ShapeKind::Group);
}

TEST_F(Conversion, RefusalsChangeNothing) {
  const ShapeId empty = createArtisticText(doc, layer(), 0, 0, u"  ", TextStyle{});
  const ShapeId locked = createArtisticText(doc, layer(), 0, 0, u"x", TextStyle{});
  doc.content().edit(locked).locked = true;
  const ShapeId guide = createGuideline(doc, 1, 0, 0, 0);
  const ShapeId r = createRectangle(doc, layer(), 0, 0, 5, 5);
  const std::size_t steps = doc.history().steps().size();
  EXPECT_THROW(convertToCurves(doc, {r, empty}), HostError);
  EXPECT_THROW(convertToCurves(doc, {r, locked}), HostError);
  EXPECT_THROW(convertToCurves(doc, {r, guide}), HostError);
  EXPECT_THROW(prepareEllipseForCurves(doc, r), HostError);
  EXPECT_EQ(shape(r).kind, ShapeKind::Rectangle);
  EXPECT_EQ(doc.history().steps().size(), steps);
}

TEST_F(Conversion, ParagraphBecomesArtisticOnItsFirstBaseline) {
  const ShapeId p =
      createParagraphText(doc, layer(), 10, 80, 90, 40, u"one\ntwo", TextStyle{u"Arial", 12, 1033});
  const Shape before = shape(p);
  convertToArtistic(doc, p);
  const Shape& s = shape(p);
  EXPECT_EQ(s.text.type, kArtisticText);
  EXPECT_EQ(s.text.contents, u"one\ntwo");
  EXPECT_DOUBLE_EQ(firstBaseline(s.box, s.text).y, firstBaseline(before.box, before.text).y);
  EXPECT_DOUBLE_EQ(s.box.left, 10);
  const Shape artistic = s;
  convertToArtistic(doc, p);  // already artistic: nothing changes
  EXPECT_EQ(shape(p), artistic);
  const ShapeId r = createRectangle(doc, layer(), 0, 0, 1, 1);
  EXPECT_THROW(convertToArtistic(doc, r), HostError);
}

}  // namespace
}  // namespace hostsim::geometry
