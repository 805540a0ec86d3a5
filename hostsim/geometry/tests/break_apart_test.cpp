/*
 * Covers BreakApart, which splits multi-line text into one text per line and a multi-subpath curve
 * into one curve per subpath, and refuses other shapes. The fixture builds shapes on the active
 * layer of a fresh document. Baselines are checked through FirstBaseline, so the expected values
 * follow a line step of 1.2 em.
 */
#include <gtest/gtest.h>

#include "hostsim/geometry/break_apart.h"
#include "hostsim/geometry/text_outlines.h"
#include "hostsim/model/creation.h"
#include "hostsim/model/host_error.h"

namespace hostsim::geometry {
namespace {

using namespace model;

class BreakApartTest : public ::testing::Test {
 protected:
  Document doc_{1, u"Break"};
  LayerId Layer() const { return doc_.ActiveLayer(); }
  const Shape& GetShape(ShapeId id) const { return doc_.Content().GetShape(id); }
  const std::vector<ShapeId>& OnLayer() const {
    return doc_.Content().Children({ContainerRef::Kind::Layer, Layer()});
  }
  // The em of a 10 pt font in millimetres, about 3.528 mm, from the same points-to-millimetres
  // factor.
  static constexpr double kEm = 10 * 25.4 / 72;
};

TEST_F(BreakApartTest, ArtisticTextGivesOneTextALineWhereTheLineWas) {
  const ShapeId below = CreateRectangle(doc_, Layer(), 0, 0, 1, 1);
  // "\r\n" counts as one break. The empty line between "one" and "two" gives no piece but keeps
  // its room.
  const ShapeId t = CreateArtisticText(doc_, Layer(), 5, 100, u"one\r\n\ntwo\nthree",
                                       TextStyle{u"SimHei", 10, 2052});
  const ShapeId above = CreateRectangle(doc_, Layer(), 0, 0, 1, 1);
  // The objectData entry must reach every piece.
  doc_.Content().Edit(t).objectData[u"Text"] = u"x";
  const auto pieces = BreakApart(doc_, t);
  ASSERT_EQ(pieces.size(), 3u);
  // The first line keeps the original shape's id.
  EXPECT_EQ(pieces[0], t);
  const std::u16string lines[] = {u"one", u"two", u"three"};
  // One step is 1.2 x 3.528 = 4.233 mm, so "two" sits two steps down at about 91.53 and "three"
  // three steps down at 87.3.
  const double baselines[] = {100, 100 - 2 * 1.2 * kEm,
                              100 - 3 * 1.2 * kEm};  // the empty line keeps its room
  for (std::size_t k = 0; k < 3; ++k) {
    const Shape& s = GetShape(pieces[k]);
    EXPECT_EQ(s.text.contents, lines[k]);
    EXPECT_EQ(s.text.type, kArtisticText);
    EXPECT_EQ(s.text.fontName, u"SimHei");
    EXPECT_EQ(s.objectData.at(u"Text"), u"x");
    EXPECT_NEAR(FirstBaseline(s.box, s.text).y, baselines[k], 1e-9);
    EXPECT_DOUBLE_EQ(s.box.left, 5);
  }
  // The new pieces go right after t and stay below `above`.
  EXPECT_EQ(OnLayer(), (std::vector<ShapeId>{below, t, pieces[1], pieces[2], above}));
  EXPECT_EQ(doc_.History().Steps().back().name, u"BreakApart");
  // Breaking apart is one undo step, and undoing it restores the original text.
  doc_.Undo();
  EXPECT_EQ(OnLayer(), (std::vector<ShapeId>{below, t, above}));
  EXPECT_EQ(GetShape(t).text.contents, u"one\r\n\ntwo\nthree");
}

TEST_F(BreakApartTest, ParagraphTextGivesParagraphTextsStackedInItsFrame) {
  const ShapeId p = CreateParagraphText(doc_, Layer(), 0, 100, 80, 50, u"first\nsecond",
                                        TextStyle{u"SimHei", 10, 2052});
  const auto pieces = BreakApart(doc_, p);
  ASSERT_EQ(pieces.size(), 2u);
  const Shape& a = GetShape(pieces[0]);
  const Shape& b = GetShape(pieces[1]);
  EXPECT_EQ(a.text.type, kParagraphText);
  EXPECT_EQ(b.text.type, kParagraphText);
  EXPECT_EQ(a.text.contents, u"first");
  EXPECT_EQ(b.text.contents, u"second");
  EXPECT_DOUBLE_EQ(a.box.top, 100);
  // The second frame starts one line step lower, at about 95.77.
  EXPECT_NEAR(b.box.top, 100 - 1.2 * kEm, 1e-9);
  EXPECT_DOUBLE_EQ(b.box.bottom, 50);  // the last one keeps the frame's bottom
  EXPECT_DOUBLE_EQ(b.box.right, 80);
}

TEST_F(BreakApartTest, OneLineOrOneSubPathIsNothingToBreak) {
  // A trailing newline makes no second line, so nothing breaks and no history step is added.
  const ShapeId t = CreateArtisticText(doc_, Layer(), 0, 0, u"single\n", TextStyle{});
  const ShapeId c = CreateRectangle(doc_, Layer(), 0, 0, 1, 1);
  doc_.Content().Edit(c).kind = ShapeKind::Curve;
  doc_.Content().Edit(c).path.subPaths = {Path::Rectangle({0, 0, 1, 1})};
  const std::size_t steps = doc_.History().Steps().size();
  EXPECT_EQ(BreakApart(doc_, t), std::vector<ShapeId>{t});
  EXPECT_EQ(BreakApart(doc_, c), std::vector<ShapeId>{c});
  EXPECT_EQ(GetShape(t).text.contents, u"single\n");
  EXPECT_EQ(doc_.History().Steps().size(), steps);
}

TEST_F(BreakApartTest, CurveGivesOneCurveASubPath) {
  const ShapeId c = CreateRectangle(doc_, Layer(), 0, 0, 1, 1);
  {
    Document::Change change(doc_, u"Test");
    Shape& s = doc_.Content().Edit(c);
    s.kind = ShapeKind::Curve;
    s.path.subPaths = {Path::Rectangle({0, 0, 1, 1}), Path::Rectangle({2, 0, 3, 1}),
                       Path::Rectangle({4, 0, 5, 1})};
    s.fill = Fill::Solid(Colour::Rgb(9, 9, 9));
  }
  const auto pieces = BreakApart(doc_, c);
  ASSERT_EQ(pieces.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) {
    const Shape& s = GetShape(pieces[k]);
    EXPECT_EQ(s.kind, ShapeKind::Curve);
    EXPECT_EQ(s.fill, Fill::Solid(Colour::Rgb(9, 9, 9)));
    // Pieces follow subpath order, so their left edges are 0, 2 and 4.
    EXPECT_EQ(doc_.Content().Bounds(pieces[k]).left, 2.0 * static_cast<double>(k));
  }
}

TEST_F(BreakApartTest, RefusesShapesThatCannotBreakAndLockedOnes) {
  const ShapeId r = CreateRectangle(doc_, Layer(), 0, 0, 1, 1);
  const ShapeId t = CreateArtisticText(doc_, Layer(), 0, 0, u"a\nb", TextStyle{});
  doc_.Content().Edit(t).locked = true;
  // A plain rectangle has nothing to break and is refused.
  EXPECT_THROW(BreakApart(doc_, r), HostError);
  try {
    BreakApart(doc_, t);
    ADD_FAILURE() << "a locked text broke apart";
  } catch (const HostError& e) {
    // A lock is refused with access denied, and the text keeps its contents.
    EXPECT_EQ(e.Code(), E_ACCESSDENIED);
  }
  EXPECT_EQ(GetShape(t).text.contents, u"a\nb");
}

}  // namespace
}  // namespace hostsim::geometry
