/*
 * Checks the banded region type and the Win32 region calls built on it. Combining two regions
 * yields disjoint rectangles grouped into horizontal bands. The tests read the rectangles back
 * with Rects and compare them field by field with Same, so each expected list fixes both the
 * pieces and their order. Other tests cover regions that do not meet, empty operands, touching
 * pieces merging and zero-area rectangles. The handle API is then checked for combining, hit
 * testing, bounding boxes, the round trip through RGNDATA, offsetting and refusing bad handles or
 * operation codes.
 */
#include <gtest/gtest.h>
#include <suite_testing/case_name.h>
#include <wingdi.h>

#include <vector>

#include "../src/region.h"

namespace {

using gdi::Region;

std::vector<RECT> Rects(const Region& r) {
  return r.Rects();
}

// Compares two lists in order and field by field, because RECT is a plain struct with no equality
// operator. Two lists that cover the same area but are split or ordered differently count as
// different.
bool Same(const std::vector<RECT>& a, const std::vector<RECT>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].left != b[i].left || a[i].top != b[i].top || a[i].right != b[i].right ||
        a[i].bottom != b[i].bottom)
      return false;
  }
  return true;
}

// One row of the combine table: the operation applied to squares A and B, and the exact banded
// list it must produce.
struct CombineCase {
  const char* name;
  Region::Op op;
  std::vector<RECT> expected;
};

class RegionCombine : public ::testing::TestWithParam<CombineCase> {};

// Two overlapping squares: A = (0,0)-(4,4), B = (2,2)-(6,6).
TEST_P(RegionCombine, GivesBandedDisjointRectangles) {
  Region a(RECT{0, 0, 4, 4});
  Region b(RECT{2, 2, 6, 6});
  // For Or the result splits at y = 2 and y = 4. Band 0-2 holds only A's span 0..4, band 2-4 holds
  // the joined span 0..6, and band 4-6 holds only B's span 2..6. For Xor the middle band keeps
  // 0..2 and 4..6, because 2..4 lies in both squares.
  Region r = Region::Combine(a, b, GetParam().op);
  EXPECT_TRUE(Same(Rects(r), GetParam().expected)) << GetParam().name;
}

// Diff keeps A less B: the whole top band, plus the part of the middle band left of x = 2. A ends
// at y = 4, so nothing lies below that.
INSTANTIATE_TEST_SUITE_P(
    Table, RegionCombine,
    ::testing::Values(CombineCase{"And", Region::Op::And, {{2, 2, 4, 4}}},
                      CombineCase{"Or", Region::Op::Or, {{0, 0, 4, 2}, {0, 2, 6, 4}, {2, 4, 6, 6}}},
                      CombineCase{"Xor",
                                  Region::Op::Xor,
                                  {{0, 0, 4, 2}, {0, 2, 2, 4}, {4, 2, 6, 4}, {2, 4, 6, 6}}},
                      CombineCase{"Diff", Region::Op::Diff, {{0, 0, 4, 2}, {0, 2, 2, 4}}}),
    suite_testing::CaseName());

// Regions that do not meet, and empty sides: A = (0,0)-(2,2), B = (5,0)-(7,2).
TEST(Region, ApartAndEmptySidesCombineAsSetsDo) {
  const Region a(RECT{0, 0, 2, 2});
  const Region b(RECT{5, 0, 7, 2});
  const Region none;
  EXPECT_TRUE(Region::Combine(a, b, Region::Op::And).Empty());
  // Subtracting a region that lies apart returns A unchanged, checked through Region's own
  // equality.
  EXPECT_EQ(Region::Combine(a, b, Region::Op::Diff), a);
  // Pieces in the same band come out side by side, the left one first, for both Or and Xor.
  EXPECT_TRUE(Same(Rects(Region::Combine(a, b, Region::Op::Or)), {{0, 0, 2, 2}, {5, 0, 7, 2}}));
  EXPECT_TRUE(Same(Rects(Region::Combine(a, b, Region::Op::Xor)), {{0, 0, 2, 2}, {5, 0, 7, 2}}));
  // An empty operand acts as the empty set: Or and Xor return the other side, while Diff from
  // empty and And with empty are empty.
  EXPECT_EQ(Region::Combine(none, b, Region::Op::Or), b);
  EXPECT_EQ(Region::Combine(a, none, Region::Op::Xor), a);
  EXPECT_TRUE(Region::Combine(none, b, Region::Op::Diff).Empty());
  EXPECT_TRUE(Region::Combine(a, none, Region::Op::And).Empty());
  // Touching edges do not overlap.
  EXPECT_TRUE(Region::Combine(a, Region(RECT{2, 0, 4, 2}), Region::Op::And).Empty());
}

TEST(Region, TouchingPiecesMergeSoEqualAreasCompareEqual) {
  Region left(RECT{0, 0, 2, 2});
  Region right(RECT{2, 0, 4, 2});
  Region joined = Region::Combine(left, right, Region::Op::Or);
  // Equality compares areas, so this passes only if the two touching squares merged into one
  // rectangle, which also makes the region SIMPLEREGION.
  EXPECT_EQ(joined, Region(RECT{0, 0, 4, 2}));
  EXPECT_EQ(joined.Complexity(), SIMPLEREGION);
}

TEST(Region, EmptyRectanglesMakeEmptyRegions) {
  // Left equals right here, so the rectangle has no width and the region is empty.
  EXPECT_TRUE(Region(RECT{3, 3, 3, 9}).Empty());
  EXPECT_EQ(Region().Complexity(), NULLREGION);
  // Subtracting a region from itself leaves an empty region.
  Region hole =
      Region::Combine(Region(RECT{0, 0, 2, 2}), Region(RECT{0, 0, 2, 2}), Region::Op::Diff);
  EXPECT_TRUE(hole.Empty());
}

TEST(RegionApi, WindowMinusHintBoxLeavesAFrameOfFourPieces) {
  // A full-screen window less a hint box in a corner region.
  HRGN window = CreateRectRgn(0, 0, 100, 80);
  HRGN hint = CreateRectRgn(10, 10, 30, 20);
  HRGN result = CreateRectRgn(0, 0, 0, 0);
  // The hole (10,10)-(30,20) splits the window into bands: one above it, one band with pieces left
  // and right of it, and one below it. That is four rectangles, so the result is COMPLEXREGION.
  EXPECT_EQ(CombineRgn(result, window, hint, RGN_DIFF), COMPLEXREGION);
  // Right and bottom edges are exclusive. (10,10) is the hole's first pixel, so it is outside the
  // result; (30,10) lies just past the hole, so it is inside.
  EXPECT_FALSE(PtInRegion(result, 10, 10));
  EXPECT_TRUE(PtInRegion(result, 30, 10));
  EXPECT_TRUE(PtInRegion(result, 9, 15));
  RECT box{};
  EXPECT_EQ(GetRgnBox(result, &box), COMPLEXREGION);
  EXPECT_EQ(box.right, 100);
  // The first call, with no buffer, returns the size needed; the second call fills the buffer and
  // returns the same byte count.
  DWORD size = GetRegionData(result, 0, nullptr);
  std::vector<char> buffer(size);
  auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
  ASSERT_EQ(GetRegionData(result, size, data), size);
  EXPECT_EQ(data->rdh.nCount, 4u);
  // Building a region from the serialized data must give a region equal to the one it came from.
  HRGN rebuilt = ExtCreateRegion(nullptr, size, data);
  EXPECT_TRUE(EqualRgn(rebuilt, result));
  for (HRGN r : {window, hint, result, rebuilt}) DeleteObject(r);
}

TEST(RegionApi, UnionOffsetAndBadHandles) {
  HRGN a = CreateRectRgn(0, 0, 2, 2);
  HRGN b = CreateRectRgn(5, 0, 7, 2);
  // a is both destination and first source; the union of two rectangles that lie apart is complex.
  EXPECT_EQ(CombineRgn(a, a, b, RGN_OR), COMPLEXREGION);
  // Offsetting by (10, 1) moves the pieces to (10,1)-(12,3) and (15,1)-(17,3). So (15,1) is inside
  // and the old corner (5,0) is not.
  EXPECT_EQ(OffsetRgn(a, 10, 1), COMPLEXREGION);
  EXPECT_TRUE(PtInRegion(a, 15, 1));
  EXPECT_FALSE(PtInRegion(a, 5, 0));
  // A handle value never returned by a create call, and an unknown operation code, each make
  // CombineRgn return ERROR.
  EXPECT_EQ(CombineRgn(a, a, reinterpret_cast<HRGN>(0x42), RGN_OR), ERROR);
  EXPECT_EQ(CombineRgn(a, a, b, 99), ERROR);
  DeleteObject(a);
  DeleteObject(b);
}

}  // namespace
