/*
 * Tests AlignToShape. Each alignment code moves one shape, or the union of several shapes taken as
 * one box, against the target's bounds, and the target stays where it is. Codes outside the
 * accepted set throw HostError with E_INVALIDARG and move nothing. UnionBounds reads back where
 * the shapes ended up.
 */
#include <gtest/gtest.h>

#include "hostsim/model/creation.h"
#include "hostsim/model/host_error.h"
#include "hostsim/model/placement.h"

namespace hostsim::model {
namespace {

class Alignment : public ::testing::Test {
 protected:
  Document doc_{1, u"Test"};
  // Layer() is the layer every shape in these tests is created on.
  LayerId Layer() const { return doc_.ActiveLayer(); }
};

// The host's alignment codes: 1 left, 2 right, 3 horizontal centre, 4 top, 8 bottom,
// 12 vertical centre, one of each direction at most.
TEST_F(Alignment, EachCodeLinesTheBoxUpWithTheTarget) {
  // The centre codes split the difference. Code 3 puts x at 150 ± 5, so 145 to 155. Code 12 puts y
  // at 200 ± 10, so 190 to 210.
  const struct {
    int alignment;
    // y grows upward. Code 4 (top) puts the box's upper edge on the target's 300, giving 280 to
    // 300, and code 8 puts its lower edge on 100.
    Rect moved;  // the 10 x 20 box at the origin, lined up with (100, 100)-(200, 300)
  } cases[] = {
      {1, {100, 0, 110, 20}},        {2, {190, 0, 200, 20}},        {3, {145, 0, 155, 20}},
      {4, {0, 280, 10, 300}},        {8, {0, 100, 10, 120}},        {12, {0, 190, 10, 210}},
      {1 | 4, {100, 280, 110, 300}}, {2 | 8, {190, 100, 200, 120}}, {3 | 12, {145, 190, 155, 210}},
  };
  for (const auto& c : cases) {
    // Each pass makes a fresh target and a fresh shape, so no case starts from an earlier move.
    const ShapeId target = CreateRectangle(doc_, Layer(), 100, 100, 200, 300);
    const ShapeId shape = CreateRectangle(doc_, Layer(), 0, 0, 10, 20);
    AlignToShape(doc_, {shape}, target, c.alignment);
    EXPECT_EQ(UnionBounds(doc_, {shape}), c.moved) << c.alignment;
    EXPECT_EQ(UnionBounds(doc_, {target}), (Rect{100, 100, 200, 300})) << c.alignment;
  }
}

TEST_F(Alignment, ARangeMovesAsOneBox) {
  const ShapeId target = CreateRectangle(doc_, Layer(), 100, 100, 200, 300);
  const ShapeId a = CreateRectangle(doc_, Layer(), 0, 0, 10, 10);
  const ShapeId b = CreateRectangle(doc_, Layer(), 20, 5, 30, 40);
  // Together a and b span (0, 0) to (30, 40). Right plus top moves that box by (170, 260), so a
  // lands at 170 to 180 and b at 190 to 200, with their gap kept.
  AlignToShape(doc_, {a, b}, target, 2 | 4);
  EXPECT_EQ(UnionBounds(doc_, {a}), (Rect{170, 260, 180, 270}));
  EXPECT_EQ(UnionBounds(doc_, {b}), (Rect{190, 265, 200, 300}));
}

TEST_F(Alignment, CodesWithoutADirectionOrWithOtherBitsAreRefused) {
  const ShapeId target = CreateRectangle(doc_, Layer(), 100, 100, 200, 300);
  const ShapeId shape = CreateRectangle(doc_, Layer(), 0, 0, 10, 20);
  // 0 has no direction and 16 lies outside the known bits. 1 | 16 is refused despite its valid
  // direction, and -1 sets every bit.
  for (int alignment : {0, 16, 1 | 16, -1}) {
    try {
      AlignToShape(doc_, {shape}, target, alignment);
      ADD_FAILURE() << alignment << " was taken";
    } catch (const HostError& e) {
      EXPECT_EQ(e.Code(), E_INVALIDARG) << alignment;
    }
  }
  // A refused code throws before anything moves, so the box is still at the origin.
  EXPECT_EQ(UnionBounds(doc_, {shape}), (Rect{0, 0, 10, 20}));
}

}  // namespace
}  // namespace hostsim::model
