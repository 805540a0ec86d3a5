/*
 * Covers ConvertToCurves, PrepareEllipseForCurves and ConvertToArtistic on a fresh document. A
 * converted shape keeps its id, fill and objectData while its kind changes. Text and dimensions
 * are traced to glyph outlines, and groups convert their members. Refused calls leave both shapes
 * and history untouched.
 */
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
  Document doc_{1, u"Conversion"};
  LayerId Layer() const { return doc_.ActiveLayer(); }
  const Shape& GetShape(ShapeId id) const { return doc_.Content().GetShape(id); }
  Rect Box(ShapeId id) const { return doc_.Content().Bounds(id); }
};

TEST_F(Conversion, RectanglesAndEllipsesBecomeCurvesOverTheSameArea) {
  const ShapeId r = CreateRectangle(doc_, Layer(), 0, 0, 20, 10, {50, 50, 50, 50});
  const ShapeId e = CreateEllipse(doc_, Layer(), 30, 0, 50, 10);
  doc_.Content().Edit(r).objectData[u"Text"] = u"kept";
  doc_.Content().Edit(e).fill = Fill::Solid(Colour::Rgb(1, 2, 3));
  const Rect rectBox = Box(r), ellipseBox = Box(e);
  // Only an ellipse can be prepared; a rectangle is refused in the refusal case.
  PrepareEllipseForCurves(doc_, e);
  ConvertToCurves(doc_, {r, e});
  EXPECT_EQ(GetShape(r).kind, ShapeKind::Curve);
  EXPECT_EQ(GetShape(e).kind, ShapeKind::Curve);
  // The eight segments are four sides and four rounded corners.
  EXPECT_EQ(GetShape(r).path.subPaths[0].segments.size(), 8u);  // rounded corners came along
  EXPECT_EQ(Box(r), rectBox);
  // The ellipse's curve is checked within a tolerance, while the rectangle's bounds must match
  // exactly.
  EXPECT_NEAR(Box(e).right, ellipseBox.right, 1e-9);
  EXPECT_NEAR(Box(e).top, ellipseBox.top, 1e-9);
  EXPECT_EQ(GetShape(r).objectData.at(u"Text"), u"kept");
  EXPECT_EQ(GetShape(e).fill, Fill::Solid(Colour::Rgb(1, 2, 3)));
  EXPECT_EQ(doc_.History().Steps().back().name, u"ConvertToCurves");
}

TEST_F(Conversion, ScallopedRectangleKeepsItsCorners) {
  const ShapeId r = CreateRectangle(doc_, Layer(), 0, 0, 20, 10);
  Scallop(doc_, {r}, 2);
  ConvertToCurves(doc_, {r});
  // The corner at (20, 10) is cut inwards: the curve passes 2 mm from it on the diagonal.
  const Shape& s = GetShape(r);
  ASSERT_EQ(s.kind, ShapeKind::Curve);
  const PathSegment& corner = s.path.subPaths[0].segments[1];
  EXPECT_EQ(corner.kind, PathSegment::Kind::Cubic);
  EXPECT_EQ(corner.end, (Point{20, 8}));
}

TEST_F(Conversion, TextBecomesTheCurveOfItsGlyphs) {
  const ShapeId t =
      CreateArtisticText(doc_, Layer(), 10, 50, u"Hi 汉", TextStyle{u"Arial", 20, 2052});
  doc_.Content().Edit(t).objectData[u"Font"] = u"Arial";
  const Shape text = GetShape(t);
  ConvertToCurves(doc_, {t});
  const Shape& s = GetShape(t);
  EXPECT_EQ(s.kind, ShapeKind::Curve);
  EXPECT_EQ(s.fill, text.fill);
  EXPECT_EQ(s.objectData.at(u"Font"), u"Arial");
  EXPECT_TRUE(s.text.contents.empty());
  EXPECT_GE(s.path.subPaths.size(), 5u);  // H, i (two), and the Chinese character's strokes
  // The glyphs start at the text's left and sit on its baseline (y = 50), within one em.
  const Rect ink = *s.path.Bounds();
  const double em = 20 * 25.4 / 72;
  EXPECT_NEAR(ink.left, 10, 0.2 * em);
  // The ink bottom must lie between about 47.18 and 50. It may go a little below the baseline at
  // 50, but not above it.
  EXPECT_NEAR(ink.bottom, 50 - 0.2 * em, 0.2 * em);
  EXPECT_LT(ink.top, 50 + em);
  doc_.Undo();
  // Undo restores the whole text shape, contents included.
  EXPECT_EQ(GetShape(t), text);
}

TEST_F(Conversion, DimensionBecomesAGroupOfItsLineAndLabel) {
  // The dimension runs 40 mm along y = 100.
  const ShapeId d = CreateDimension(doc_, Layer(), 0, 100, 40, 100);
  ConvertToCurves(doc_, {d});
  const Shape& g = GetShape(d);
  ASSERT_EQ(g.kind, ShapeKind::Group);
  ASSERT_EQ(g.members.size(), 2u);
  const Shape& line = GetShape(g.members[0]);
  const Shape& label = GetShape(g.members[1]);
  EXPECT_EQ(line.kind, ShapeKind::Curve);
  // The line is open and unfilled, while the label's glyphs are filled.
  EXPECT_FALSE(line.path.subPaths[0].closed);
  EXPECT_EQ(line.fill.kind, FillKind::None);
  EXPECT_EQ(label.kind, ShapeKind::Curve);
  EXPECT_EQ(label.fill.kind, FillKind::Uniform);
  EXPECT_GT(label.path.subPaths.size(), 5u);  // "40.000"
  // The label starts no further left than 20, the middle of the 0..40 span.
  EXPECT_GE(label.path.Bounds()->left, 20 - 1e-9);
}

TEST_F(Conversion, GroupsConvertTheirMembersAndLeaveBitmaps) {
  const ShapeId r = CreateRectangle(doc_, Layer(), 0, 0, 5, 5);
  const ShapeId c = CreateRectangle(doc_, Layer(), 10, 0, 15, 5);
  ConvertToCurves(doc_, {c});
  const Path curve = GetShape(c).path;
  static const std::uint8_t dib[] = {40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0,   0, 1, 0, 24,
                                     0,  0, 0, 0, 0, 4, 0, 0, 0, 0, 0,   0, 0, 0, 0,
                                     0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 0, 0};
  // Adds a bitmap shape so the group holds one shape that cannot be converted.
  const ShapeId b = PasteDib(doc_, Layer(), dib);
  const ShapeId g = GroupShapes(doc_, {r, c, b});
  ConvertToCurves(doc_, {g});
  EXPECT_EQ(GetShape(r).kind, ShapeKind::Curve);
  // The shape that is already a curve keeps its path. The bitmap stays a bitmap and the group
  // stays a group.
  EXPECT_EQ(GetShape(c).path, curve);  // curves stay as they are
  EXPECT_EQ(GetShape(b).kind, ShapeKind::Bitmap);
  EXPECT_EQ(GetShape(g).kind, ShapeKind::Group);
}

TEST_F(Conversion, RefusalsChangeNothing) {
  const ShapeId empty = CreateArtisticText(doc_, Layer(), 0, 0, u"  ", TextStyle{});
  const ShapeId locked = CreateArtisticText(doc_, Layer(), 0, 0, u"x", TextStyle{});
  doc_.Content().Edit(locked).locked = true;
  const ShapeId guide = CreateGuideline(doc_, 1, 0, 0, 0);
  const ShapeId r = CreateRectangle(doc_, Layer(), 0, 0, 5, 5);
  const std::size_t steps = doc_.History().Steps().size();
  // Each list starts with r, and r is still a rectangle afterwards, so every refusal comes before
  // any change.
  EXPECT_THROW(ConvertToCurves(doc_, {r, empty}), HostError);
  EXPECT_THROW(ConvertToCurves(doc_, {r, locked}), HostError);
  EXPECT_THROW(ConvertToCurves(doc_, {r, guide}), HostError);
  EXPECT_THROW(PrepareEllipseForCurves(doc_, r), HostError);
  EXPECT_EQ(GetShape(r).kind, ShapeKind::Rectangle);
  EXPECT_EQ(doc_.History().Steps().size(), steps);
}

TEST_F(Conversion, ParagraphBecomesArtisticOnItsFirstBaseline) {
  const ShapeId p = CreateParagraphText(doc_, Layer(), 10, 80, 90, 40, u"one\ntwo",
                                        TextStyle{u"Arial", 12, 1033});
  const Shape before = GetShape(p);
  ConvertToArtistic(doc_, p);
  const Shape& s = GetShape(p);
  EXPECT_EQ(s.text.type, kArtisticText);
  EXPECT_EQ(s.text.contents, u"one\ntwo");
  // The first baseline stays where the paragraph had it, and the left edge stays at 10.
  EXPECT_DOUBLE_EQ(FirstBaseline(s.box, s.text).y, FirstBaseline(before.box, before.text).y);
  EXPECT_DOUBLE_EQ(s.box.left, 10);
  const Shape artistic = s;
  // A second call on text that is already artistic leaves the shape equal to before.
  ConvertToArtistic(doc_, p);  // already artistic: nothing changes
  EXPECT_EQ(GetShape(p), artistic);
  const ShapeId r = CreateRectangle(doc_, Layer(), 0, 0, 1, 1);
  EXPECT_THROW(ConvertToArtistic(doc_, r), HostError);
}

}  // namespace
}  // namespace hostsim::geometry
