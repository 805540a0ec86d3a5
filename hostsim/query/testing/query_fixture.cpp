/*
 * Builds the shared test drawing in its constructor, one shape after another, on the document's
 * active layer and then on a second page. The order matters: group and PowerClip members must
 * exist before the call that moves them, and an inner container must be filled before it is placed
 * in an outer one. It also sets the name, lock, curve path and object data that the query tests
 * read back.
 */
#include "query_fixture.h"

#include "hostsim/model/creation.h"

namespace hostsim::query::testing {

using namespace model;

namespace {

// Artistic text always starts at x = 10, so only its height differs.
ShapeId Text(Document& doc, LayerId layer, double y, const std::u16string& contents) {
  return CreateArtisticText(doc, layer, 10, y, contents, TextStyle{});
}

}  // namespace

Drawing::Drawing() {
  const LayerId layer = doc.ActiveLayer();
  // Made bottom-up in page order; grouping and clipping move shapes out of the layer later.
  r1 = CreateRectangle(doc, layer, 0, 0, 10, 10);
  doc.Content().Edit(r1).name = u"r1";
  e1 = CreateEllipse(doc, layer, 20, 0, 30, 10);
  t1 = Text(doc, layer, 20, u"first");
  t2 = CreateParagraphText(doc, layer, 0, 40, 50, 30, u"para", TextStyle{});
  r2 = CreateRectangle(doc, layer, 0, 50, 10, 60);
  e2 = CreateEllipse(doc, layer, 20, 50, 30, 60);
  t3 = Text(doc, layer, 70, u"deep");
  // g2 is grouped first because g1 takes g2 as one of its members.
  g2 = GroupShapes(doc, {e2, t3});
  g1 = GroupShapes(doc, {t2, r2, g2});
  p1 = CreateRectangle(doc, layer, 100, 100, 200, 200);
  t4 = Text(doc, layer, 150, u"clipped");
  p2 = CreateEllipse(doc, layer, 120, 120, 180, 180);
  t5 = Text(doc, layer, 140, u"clipped twice");
  t6 = Text(doc, layer, 130, u"grouped in a clip");
  g3 = GroupShapes(doc, {t6});
  // p2 receives its contents before p2 itself goes into p1. This gives the two PowerClip levels.
  PutInPowerClip(doc, p2, {t5, g3});
  PutInPowerClip(doc, p1, {t4, p2});
  d1 = CreateDimension(doc, layer, 0, 250, 50, 250);
  t7 = Text(doc, layer, 90, u"locked");
  doc.Content().Edit(t7).locked = true;
  c1 = CreateRectangle(doc, layer, 60, 60, 70, 70);
  // Turns the rectangle into a curve with the same outline, so @type reads "curve" and @com.type
  // reads 3.
  doc.Content().Edit(c1).kind = ShapeKind::Curve;
  doc.Content().Edit(c1).path.subPaths = {Path::Rectangle(Rect{60, 60, 70, 70})};
  // The field is declared on the document before c1 gets a value for it.
  doc.AddField(u"Text", u"0");
  doc.Content().Edit(c1).objectData[u"Text"] = u"ostrabel_abc";
  u1 = CreateGuideline(doc, 1, 0, 100, 0);

  // The result is used as a one-based page number, which is why the pages vector is indexed with
  // second - 1.
  const std::size_t second = doc.Content().AddPage(210, 297);
  const LayerId layer2 = doc.Content().Pages()[second - 1].layers.back();
  t8 = Text(doc, layer2, 20, u"second page");
  e3 = CreateEllipse(doc, layer2, 0, 0, 5, 5);
  u2 = CreateGuideline(doc, second, 50, 0, 90);
  // Leaves nothing selected once the fixture is built.
  doc.ClearSelection();
}

}  // namespace hostsim::query::testing
