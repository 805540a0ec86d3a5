#include <gtest/gtest.h>

#include "hostsim/geometry/break_apart.h"
#include "hostsim/geometry/text_outlines.h"
#include "hostsim/model/creation.h"
#include "hostsim/model/host_error.h"

namespace hostsim::geometry {
namespace {

using namespace model;

class BreakApart : public ::testing::Test {
 protected:
  Document doc{1, u"Break"};
  LayerId layer() const { return doc.activeLayer(); }
  const Shape& shape(ShapeId id) const { return doc.content().shape(id); }
  const std::vector<ShapeId>& onLayer() const {
    return doc.content().children({ContainerRef::Kind::Layer, layer()});
  }
  static constexpr double kEm = 10 * 25.4 / 72;
};

TEST_F(BreakApart, ArtisticTextGivesOneTextALineWhereTheLineWas) {
  const ShapeId below = createRectangle(doc, layer(), 0, 0, 1, 1);
  const ShapeId t = createArtisticText(doc, layer(), 5, 100, u"one\r\n\ntwo\nthree",
                                       TextStyle{u"SimHei", 10, 2052});
  const ShapeId above = createRectangle(doc, layer(), 0, 0, 1, 1);
  doc.content().edit(t).objectData[u"Text"] = u"x";
  const auto pieces = breakApart(doc, t);
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0], t);
  const std::u16string lines[] = {u"one", u"two", u"three"};
  const double baselines[] = {100, 100 - 2 * 1.2 * kEm,
                              100 - 3 * 1.2 * kEm};  // the empty line keeps its room
  for (std::size_t k = 0; k < 3; ++k) {
    const Shape& s = shape(pieces[k]);
    EXPECT_EQ(s.text.contents, lines[k]);
    EXPECT_EQ(s.text.type, kArtisticText);
    EXPECT_EQ(s.text.fontName, u"SimHei");
    EXPECT_EQ(s.objectData.at(u"Text"), u"x");
    EXPECT_NEAR(firstBaseline(s.box, s.text).y, baselines[k], 1e-9);
    EXPECT_DOUBLE_EQ(s.box.left, 5);
  }
  EXPECT_EQ(onLayer(), (std::vector<ShapeId>{below, t, pieces[1], pieces[2], above}));
  EXPECT_EQ(doc.history().steps().back().name, u"BreakApart");
  doc.undo();
  EXPECT_EQ(onLayer(), (std::vector<ShapeId>{below, t, above}));
  EXPECT_EQ(shape(t).text.contents, u"one\r\n\ntwo\nthree");
}

TEST_F(BreakApart, ParagraphTextGivesParagraphTextsStackedInItsFrame) {
  const ShapeId p = createParagraphText(doc, layer(), 0, 100, 80, 50, u"first\nsecond",
                                        TextStyle{u"SimHei", 10, 2052});
  const auto pieces = breakApart(doc, p);
  ASSERT_EQ(pieces.size(), 2u);
  const Shape& a = shape(pieces[0]);
  const Shape& b = shape(pieces[1]);
  EXPECT_EQ(a.text.type, kParagraphText);
  EXPECT_EQ(b.text.type, kParagraphText);
  EXPECT_EQ(a.text.contents, u"first");
  EXPECT_EQ(b.text.contents, u"second");
  EXPECT_DOUBLE_EQ(a.box.top, 100);
  EXPECT_NEAR(b.box.top, 100 - 1.2 * kEm, 1e-9);
  EXPECT_DOUBLE_EQ(b.box.bottom, 50);  // the last one keeps the frame's bottom
  EXPECT_DOUBLE_EQ(b.box.right, 80);
}

TEST_F(BreakApart, OneLineOrOneSubPathIsNothingToBreak) {
  const ShapeId t = createArtisticText(doc, layer(), 0, 0, u"single\n", TextStyle{});
  const ShapeId c = createRectangle(doc, layer(), 0, 0, 1, 1);
  doc.content().edit(c).kind = ShapeKind::Curve;
  doc.content().edit(c).path.subPaths = {Path::rectangle({0, 0, 1, 1})};
  const std::size_t steps = doc.history().steps().size();
  EXPECT_EQ(breakApart(doc, t), std::vector<ShapeId>{t});
  EXPECT_EQ(breakApart(doc, c), std::vector<ShapeId>{c});
  EXPECT_EQ(shape(t).text.contents, u"single\n");
  EXPECT_EQ(doc.history().steps().size(), steps);
}

TEST_F(BreakApart, CurveGivesOneCurveASubPath) {
  const ShapeId c = createRectangle(doc, layer(), 0, 0, 1, 1);
  {
    Document::Change change(doc, u"Test");
    Shape& s = doc.content().edit(c);
    s.kind = ShapeKind::Curve;
    s.path.subPaths = {Path::rectangle({0, 0, 1, 1}), Path::rectangle({2, 0, 3, 1}),
                       Path::rectangle({4, 0, 5, 1})};
    s.fill = Fill::solid(Colour::rgb(9, 9, 9));
  }
  const auto pieces = breakApart(doc, c);
  ASSERT_EQ(pieces.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) {
    const Shape& s = shape(pieces[k]);
    EXPECT_EQ(s.kind, ShapeKind::Curve);
    EXPECT_EQ(s.fill, Fill::solid(Colour::rgb(9, 9, 9)));
    EXPECT_EQ(doc.content().bounds(pieces[k]).left, 2.0 * static_cast<double>(k));
  }
}

TEST_F(BreakApart, RefusesShapesThatCannotBreakAndLockedOnes) {
  const ShapeId r = createRectangle(doc, layer(), 0, 0, 1, 1);
  const ShapeId t = createArtisticText(doc, layer(), 0, 0, u"a\nb", TextStyle{});
  doc.content().edit(t).locked = true;
  EXPECT_THROW(breakApart(doc, r), HostError);
  try {
    breakApart(doc, t);
    ADD_FAILURE() << "a locked text broke apart";
  } catch (const HostError& e) {
    EXPECT_EQ(e.code(), E_ACCESSDENIED);
  }
  EXPECT_EQ(shape(t).text.contents, u"a\nb");
}

}  // namespace
}  // namespace hostsim::geometry
