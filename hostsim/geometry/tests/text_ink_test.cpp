/*
 * Checks that converting a text to curves keeps its ink where it was. FreeType draws the text's
 * lines into one raster, and the resulting curve is filled into a second raster over the same
 * area. The two must overlap by more than 0.98. The cases cover artistic and paragraph text, CJK
 * characters, and both line-break forms.
 */
#include <gtest/gtest.h>
#include <suite_testing/case_name.h>

#include "hostsim/geometry/conversion.h"
#include "hostsim/model/creation.h"
#include "raster.h"

namespace hostsim::geometry {
namespace {

using namespace model;

// 20 pixels a millimetre: each pixel is 0.05 mm square.
constexpr double kPixelsPerMm = 20;

struct InkCase {
  const char16_t* contents;
  int textType;
};

class TextInk : public ::testing::TestWithParam<InkCase> {};

// The host draws a text with its first baseline 0.8 em below the top of its box, further
// lines 1.2 em apart: the curves made from it must put ink in the same places.
TEST_P(TextInk, CurvesFromATextInkWhereTheTextDoes) {
  Document doc{1, u"Ink"};
  const TextStyle style{u"Arial", 24, 2052};
  const ShapeId id =
      GetParam().textType == kArtisticText
          ? CreateArtisticText(doc, doc.ActiveLayer(), 10, 100, GetParam().contents, style)
          : CreateParagraphText(doc, doc.ActiveLayer(), 10, 120, 150, 60, GetParam().contents,
                                style);
  const Shape text = doc.Content().GetShape(id);
  // The 24 pt size in millimetres: 24 × 25.4 / 72 ≈ 8.467 mm.
  const double em = 24 * 25.4 / 72;
  // Spans from 5 mm left of the box to 8 em right of its edge, and from 5 mm above down to 4 em
  // below. This holds two lines with descenders; anything wider is cut off the same way in both
  // rasters.
  const Rect area{text.box.left - 5, text.box.top - 4 * em, text.box.left + 8 * em,
                  text.box.top + 5};

  testing::Raster drawn(area, kPixelsPerMm);
  double baseline = text.box.top - 0.8 * em;
  // Page y runs upwards, so each further baseline is lower by 1.2 em.
  for (auto line : SplitLines(text.text.contents)) {
    testing::RenderText(drawn, std::u16string(line), em, {text.box.left, baseline});
    baseline -= 1.2 * em;
  }

  // The id stays the same through conversion; afterwards it must name a Curve.
  ConvertToCurves(doc, {id});
  const Shape& curve = doc.Content().GetShape(id);
  ASSERT_EQ(curve.kind, ShapeKind::Curve);
  testing::Raster converted(area, kPixelsPerMm);
  testing::FillPath(converted, curve.path);

  // Requires enough ink that the overlap ratio means something.
  EXPECT_GT(drawn.InkCount(), 2000u);
  EXPECT_GT(testing::Overlap(drawn, converted), 0.98);
}

INSTANTIATE_TEST_SUITE_P(Geometry, TextInk,
                         ::testing::Values(InkCase{u"Hello", kArtisticText},
                                           InkCase{u"Ab 汉字", kArtisticText},
                                           InkCase{u"Ab\n二维码", kArtisticText},
                                           InkCase{u"Para\r\ngraph", kParagraphText}),
                         suite_testing::CaseNameFrom(&InkCase::contents));

}  // namespace
}  // namespace hostsim::geometry
