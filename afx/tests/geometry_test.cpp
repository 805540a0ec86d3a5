/*
 * Tests CPoint, CSize and CRect arithmetic: offsets and differences, rectangles whose right and
 * bottom edges are exclusive, hit testing, moving and resizing, and intersection, union and
 * subtraction, including their empty results.
 */
#include <afx/geometry.h>
#include <gtest/gtest.h>

namespace {

TEST(Geometry, PointsAndSizes) {
  CPoint p(3, 4);
  p += CSize(1, 1);
  EXPECT_EQ(p, CPoint(4, 5));
  EXPECT_EQ(p - CPoint(1, 2), CSize(3, 3));
  EXPECT_EQ(p - CSize(4, 5), CPoint(0, 0));
  EXPECT_EQ(-p, CPoint(-4, -5));
  // The low word becomes x and the high word y, both signed, so -5 survives.
  EXPECT_EQ(CPoint(MAKELPARAM(-5, 300)), CPoint(-5, 300));
  EXPECT_EQ(CSize(2, 3) + CSize(1, 1), CSize(3, 4));
}

TEST(Geometry, RectangleBasics) {
  CRect r(10, 20, 110, 70);
  EXPECT_EQ(r.Width(), 100);
  EXPECT_EQ(r.Height(), 50);
  EXPECT_EQ(r.Size(), CSize(100, 50));
  // Centre: (10 + 110) / 2 = 60 and (20 + 70) / 2 = 45.
  EXPECT_EQ(r.CenterPoint(), CPoint(60, 45));
  r.TopLeft() = CPoint(0, 0);
  EXPECT_EQ(r, CRect(0, 0, 110, 70));
  EXPECT_FALSE(r.IsRectEmpty());
  // Zero width makes a rectangle empty even with a height of 4; null means all four sides are
  // zero.
  EXPECT_TRUE(CRect(5, 5, 5, 9).IsRectEmpty());
  EXPECT_TRUE(CRect().IsRectNull());
  EXPECT_TRUE(CRect(CPoint(1, 2), CSize(3, 4)) == CRect(1, 2, 4, 6));
}

TEST(Geometry, PtInRectIncludesLeftTopOnly) {
  const CRect r(0, 0, 10, 10);
  const struct {
    CPoint p;
    bool inside;
  } cases[] = {
      {{0, 0}, true}, {{9, 9}, true}, {{10, 5}, false}, {{5, 10}, false}, {{-1, 0}, false}};
  // The right and bottom edges lie outside: x = 10 misses a rectangle whose right is 10.
  for (const auto& c : cases) EXPECT_EQ(r.PtInRect(c.p) != 0, c.inside) << c.p.x << "," << c.p.y;
}

TEST(Geometry, MovingAndResizing) {
  CRect r(0, 0, 10, 10);
  r.OffsetRect(5, 5);
  EXPECT_EQ(r, CRect(5, 5, 15, 15));
  r.InflateRect(1, 2);
  EXPECT_EQ(r, CRect(4, 3, 16, 17));
  // Each side moves inward by its own amount: 4 + 1 = 5, 3 + 2 = 5, 16 - 3 = 13, 17 - 4 = 13.
  r.DeflateRect(1, 2, 3, 4);
  EXPECT_EQ(r, CRect(5, 5, 13, 13));
  // Moving keeps the 8 by 8 size.
  r.MoveToXY(0, 100);
  EXPECT_EQ(r, CRect(0, 100, 8, 108));
  CRect flipped(10, 10, 0, 0);
  flipped.NormalizeRect();
  EXPECT_EQ(flipped, CRect(0, 0, 10, 10));
  EXPECT_EQ(CRect(0, 0, 4, 4) + CPoint(1, 1), CRect(1, 1, 5, 5));
}

TEST(Geometry, IntersectUnionSubtract) {
  const CRect a(0, 0, 10, 10);
  CRect r;
  EXPECT_TRUE(r.IntersectRect(&a, CRect(5, 5, 20, 20)));
  EXPECT_EQ(r, CRect(5, 5, 10, 10));
  EXPECT_FALSE(r.IntersectRect(&a, CRect(10, 0, 20, 10)));  // touching edges do not overlap
  // A failed intersection leaves the result all zero.
  EXPECT_TRUE(r.IsRectNull());
  EXPECT_TRUE(r.UnionRect(&a, CRect(20, 20, 30, 30)));
  EXPECT_EQ(r, CRect(0, 0, 30, 30));
  EXPECT_TRUE(r.UnionRect(&a, CRect(50, 50, 50, 60)));  // an empty rectangle adds nothing
  EXPECT_EQ(r, a);
  EXPECT_EQ(a & CRect(-5, 2, 3, 4), CRect(0, 2, 3, 4));
  EXPECT_EQ(a | CRect(-5, 2, 3, 4), CRect(-5, 0, 10, 10));

  // Subtraction shrinks the rectangle only when the other one covers a whole side, and it returns
  // false when nothing is left.
  EXPECT_TRUE(r.SubtractRect(&a, CRect(-1, -1, 11, 4)));  // covers the top side
  EXPECT_EQ(r, CRect(0, 4, 10, 10));
  EXPECT_TRUE(r.SubtractRect(&a, CRect(6, -1, 11, 11)));  // covers the right side
  EXPECT_EQ(r, CRect(0, 0, 6, 10));
  EXPECT_TRUE(r.SubtractRect(&a, CRect(2, 2, 4, 4)));  // a hole leaves the rectangle whole
  EXPECT_EQ(r, a);
  EXPECT_FALSE(r.SubtractRect(&a, CRect(-1, -1, 11, 11)));
}

}  // namespace
