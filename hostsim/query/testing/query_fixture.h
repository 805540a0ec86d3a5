// A drawing with every kind of place a shape can be: two pages, groups in groups, PowerClip
// contents two levels deep, guidelines, a locked text and a curve carrying object data.
#pragma once

#include "hostsim/model/document.h"

namespace hostsim::query::testing {

using model::ShapeId;

struct Drawing {
  model::Document doc{1, u"Drawing"};

  // Page 1, in page order: r1, e1, t1, g1 {t2, r2, g2 {e2, t3}}, p1 [t4, p2 [t5, g3 {t6}]],
  // d1, t7 (locked), c1 (object data "Text"), and the guideline u1 on the guides layer.
  ShapeId r1, e1, t1, g1, t2, r2, g2, e2, t3, p1, t4, p2, t5, g3, t6, d1, t7, c1, u1;
  // Page 2: t8, e3 and the guideline u2.
  ShapeId t8, e3, u2;

  Drawing();
};

}  // namespace hostsim::query::testing
