/*
 * Creates the fixture drawing used by the query tests. Its shapes are made bottom-up on the active
 * layer, then grouped and placed in PowerClips so that two levels of nesting result. A second page
 * follows with its own text, ellipse and guideline. The member ids record each shape for the
 * assertions, and the name, lock state, curve path and object-data field are set here so that
 * tests can query them.
 */
#include "query_fixture.h"

#include "hostsim/model/creation.h"

namespace hostsim::query::testing {

using namespace model;

namespace {

// Places artistic text at x = 10, so only y and the contents vary.
ShapeId text(Document& doc, LayerId layer, double y, const std::u16string& contents) {
  return createArtisticText(doc, layer, 10, y, contents, TextStyle{});
}

}  // namespace

Drawing::Drawing() {
  const LayerId layer = doc.activeLayer();
  // Made bottom-up in page order; grouping and clipping move shapes out of the layer later.
  r1 = createRectangle(doc, layer, 0, 0, 10, 10);
  doc.content().edit(r1).name = u"r1";
  e1 = createEllipse(doc, layer, 20, 0, 30, 10);
  t1 = text(doc, layer, 20, u"first");
  t2 = createParagraphText(doc, layer, 0, 40, 50, 30, u"para", TextStyle{});
  r2 = createRectangle(doc, layer, 0, 50, 10, 60);
  e2 = createEllipse(doc, layer, 20, 50, 30, 60);
  t3 = text(doc, layer, 70, u"deep");
  // g2 must exist before g1, which takes g2 as a member.
  g2 = groupShapes(doc, {e2, t3});
  g1 = groupShapes(doc, {t2, r2, g2});
  p1 = createRectangle(doc, layer, 100, 100, 200, 200);
  t4 = text(doc, layer, 150, u"clipped");
  p2 = createEllipse(doc, layer, 120, 120, 180, 180);
  t5 = text(doc, layer, 140, u"clipped twice");
  t6 = text(doc, layer, 130, u"grouped in a clip");
  g3 = groupShapes(doc, {t6});
  // The inner clip is filled before p2 goes into p1. Reversing the two calls would change which
  // shapes p2 holds.
  putInPowerClip(doc, p2, {t5, g3});
  putInPowerClip(doc, p1, {t4, p2});
  d1 = createDimension(doc, layer, 0, 250, 50, 250);
  t7 = text(doc, layer, 90, u"locked");
  doc.content().edit(t7).locked = true;
  c1 = createRectangle(doc, layer, 60, 60, 70, 70);
  // Changes the kind to curve and gives it a rectangle path that matches its old bounds.
  doc.content().edit(c1).kind = ShapeKind::Curve;
  doc.content().edit(c1).path.subPaths = {Path::rectangle(Rect{60, 60, 70, 70})};
  // The field is added to the document before c1 stores its value.
  doc.addField(u"Text", u"0");
  doc.content().edit(c1).objectData[u"Text"] = u"ostrabel_abc";
  u1 = createGuideline(doc, 1, 0, 100, 0);

  // The returned page number is one-based, as the second - 1 index shows.
  const std::size_t second = doc.content().addPage(210, 297);
  const LayerId layer2 = doc.content().pages()[second - 1].layers.back();
  t8 = text(doc, layer2, 20, u"second page");
  e3 = createEllipse(doc, layer2, 0, 0, 5, 5);
  u2 = createGuideline(doc, second, 50, 0, 90);
  // Ends the setup with an empty selection.
  doc.clearSelection();
}

}  // namespace hostsim::query::testing
