// ApplyCorners against the simulated host: a single group's members one by one, everything
// else as one range, the corner types with their undo names, no corner type, and a host
// error that leaves the bracket closed and is reported after it.
#include <windows.h>

#include <hostsim/model/utf.h>

#include <algorithm>
#include <array>

#include "tool_fixture.h"

namespace {

using hostsim::model::CornerType;
using hostsim::model::ShapeId;
using Calls = std::vector<std::string>;

// Fixture with two helpers over ToolFixture: Radii reads the four corner radii the simulated model
// stores for a shape, and All builds the expected array with one radius on every corner.
class CornerTools : public ToolFixture {
 protected:
  // Reads the model itself, so it shows what the host stored rather than what the plugin asked
  // for.
  std::array<double, 4> Radii(ShapeId id) const { return Shape(id).cornerRadii; }
  static std::array<double, 4> All(double r) { return {r, r, r, r}; }
};

// ApplyCorners(0, 2) on a selection that is exactly one group: type 0 carries the undo name
// checked at the end, and 2 is the radius.
TEST_F(CornerTools, OneGroupOfThreeRectanglesTakesTheShapeOperationPerMember) {
  const ShapeId a = Rectangle(0, 20, 20, 0), b = Rectangle(30, 20, 50, 0),
                c = Rectangle(60, 20, 80, 0);
  Select({Group({a, b, c})});
  // CallsOf records only the host calls made inside the lambda, so the expected list begins with
  // the tool's own checks.
  const auto calls = CallsOf([&] { plugin_->ApplyCorners(0, 2); });
  // The order is the shared checks, the selection range, and the bracket opened under the type's
  // undo name. Then comes the walk into the single selected shape: its type is read and, since it
  // is a group, its members are fetched.
  Calls expected = Checks() + Calls{"HostApplication.GetSelectionRange()"} + BracketOpen("圆角") +
                   Calls{"HostShapeRange.GetShapes()", "HostShapes.GetCount()",
                         "HostShapes.GetItem(1)", "HostShape.GetType()", "HostShape.GetShapes()"};
  // The count is read again on every turn because it is the loop bound. Each member then costs its
  // item by 1-based index and one Fillet with the radius and the trailing 1, so three members give
  // three such triples.
  for (int i = 1; i <= 3; ++i) {
    expected =
        expected + Calls{"HostShapes.GetCount()", "HostShapes.GetItem(" + std::to_string(i) + ")",
                         "HostShape.Fillet(2, 1)"};
  }
  // The last count is the loop test that fails at index 4, just before the bracket closes.
  expected = expected + Calls{"HostShapes.GetCount()"} + BracketClose();
  EXPECT_CALLS(calls, expected);
  // Every member ends with radius 2 on all four corners; streaming the id names the shape that
  // fails.
  for (ShapeId id : {a, b, c}) EXPECT_EQ(Radii(id), All(2)) << id;
  EXPECT_TRUE(desktop::MessageBoxes().empty());
  // ASSERT stops the test before back() could be called on an empty history.
  ASSERT_FALSE(Doc().History().Steps().empty());
  EXPECT_EQ(Doc().History().Steps().back().name, u"圆角");
}

// The nested group is one member of the selected group, so it takes a single Scallop and is not
// walked into.
TEST_F(CornerTools, AGroupInsideTheGroupIsGivenTheOperationAsOneShape) {
  const ShapeId inner1 = Rectangle(0, 20, 20, 0), inner2 = Rectangle(30, 20, 50, 0);
  const ShapeId inner = Group({inner1, inner2});
  const ShapeId outer1 = Rectangle(60, 20, 80, 0);
  Select({Group({inner, outer1})});
  // Type 1 is scallop, with radius 3.
  const auto calls = CallsOf([&] { plugin_->ApplyCorners(1, 3); });
  // Two member calls, not three: the inner group is one member.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "HostShape.Scallop(3, 1)"), 2);
  // The selection's shapes, then the outer group's members only.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "HostShape.GetShapes()"), 2);
  // The host spreads the inner group's operation to its members, so all three leaf rectangles end
  // with radius 3 and the scallop type.
  for (ShapeId id : {inner1, inner2, outer1}) {
    EXPECT_EQ(Radii(id), All(3)) << id;
    EXPECT_EQ(Shape(id).cornerType, CornerType::Scallop) << id;
  }
}

// Each case is a selection that is not exactly one group, so the tool applies the corner once to
// the whole range. The table pairs each type index with its undo name, its range call and the type
// the model records.
TEST_F(CornerTools, AnythingButOneGroupTakesOneRangeOperation) {
  struct Case {
    const char* what;
    int cornerType;
    std::u16string undoName;
    std::string operation;
    CornerType result;
  };
  // Chamfer passes the radius twice while fillet and scallop pass it once, and all three end with
  // the same trailing 1.
  const Case cases[] = {
      {"two groups", 0, u"圆角", "HostShapeRange.Fillet(1.5, 1)", CornerType::Round},
      {"a group and a rectangle", 1, u"倒圆角", "HostShapeRange.Scallop(1.5, 1)",
       CornerType::Scallop},
      {"one rectangle", 2, u"斜角", "HostShapeRange.Chamfer(1.5, 1.5, 1)", CornerType::Chamfer},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The rectangles are made anew on every turn, so earlier cases' shapes stay on the page but
    // are not selected.
    const ShapeId a = Rectangle(0, 20, 20, 0), b = Rectangle(30, 20, 50, 0),
                  d = Rectangle(60, 20, 80, 0), e = Rectangle(90, 20, 110, 0);
    std::vector<ShapeId> treated;
    // cornerType picks both the selection and the corner type, so each selection is tried with
    // only one type.
    if (c.cornerType == 0) {
      Select({Group({a, b}), Group({d, e})});
      treated = {a, b, d, e};
    } else if (c.cornerType == 1) {
      Select({Group({a, b}), d});
      treated = {a, b, d};
    } else {
      Select({a});
      treated = {a};
    }
    // Only a one-shape selection makes the tool read its item and type to rule out a single group;
    // with two shapes the count alone decides.
    const Calls singleGroupCheck =
        c.cornerType == 2 ? Calls{"HostShapes.GetItem(1)", "HostShape.GetType()"} : Calls{};
    EXPECT_CALLS(CallsOf([&] { plugin_->ApplyCorners(c.cornerType, 1.5); }),
                 Checks() + Calls{"HostApplication.GetSelectionRange()"} +
                     BracketOpen(hostsim::model::ToUtf8(c.undoName)) +
                     Calls{"HostShapeRange.GetShapes()", "HostShapes.GetCount()"} +
                     singleGroupCheck + Calls{c.operation} + BracketClose());
    // treated lists leaf rectangles, because a group in the range passes the corner on to its
    // members.
    for (ShapeId id : treated) {
      EXPECT_EQ(Radii(id), All(1.5)) << id;
      EXPECT_EQ(Shape(id).cornerType, c.result) << id;
    }
    EXPECT_EQ(Doc().History().Steps().back().name, c.undoName);
  }
}

// Types -1 and 3 fall outside 0..2, so the tool stops after reading the selection: no bracket, no
// box, no change.
TEST_F(CornerTools, WithoutACornerTypeNothingHappensAndNothingIsShown) {
  const ShapeId a = Rectangle(0, 20, 20, 0);
  Select({a});
  for (int type : {-1, 3}) {
    EXPECT_CALLS(CallsOf([&] { plugin_->ApplyCorners(type, 1); }),
                 Checks() + Calls{"HostApplication.GetSelectionRange()"});
  }
  // The rectangle keeps its zero radii, so neither call reached it.
  EXPECT_EQ(Radii(a), All(0));
  EXPECT_TRUE(desktop::MessageBoxes().empty());
  EXPECT_FALSE(Doc().History().GroupOpen());
}

// The document unit is set to 1, yet radius 2 still lands as 2. ExpectBracketClosed is given the
// same 1 that SetUnits set.
TEST_F(CornerTools, TheRadiusIsInMillimetresWhateverTheDocumentUnit) {
  const ShapeId a = Rectangle(0, 20, 20, 0);
  Select({a});
  SetUnits(1);
  plugin_->ApplyCorners(0, 2);
  EXPECT_EQ(Radii(a), All(2));
  ExpectBracketClosed(1);
}

// Failure index 1 makes the second Fillet fail, so the failure counter starts at 0: a is done, b
// fails, and c is never reached.
TEST_F(CornerTools, AHostErrorOnTheSecondMemberEndsTheToolWithTheBracketClosedFirst) {
  const ShapeId a = Rectangle(0, 20, 20, 0), b = Rectangle(30, 20, 50, 0),
                c = Rectangle(60, 20, 80, 0);
  Select({Group({a, b, c})});
  SetUnits(1);
  session_->Failures().Add({"HostShape.Fillet", 1, E_FAIL, "The shape takes no fillet"});
  bool closedWhenShown = false;
  // The scripted answer records, at the moment the box appears, that the undo group is closed and
  // batch mode is off. This proves the report comes only after the bracket has closed.
  desktop::ScriptMessageBoxAnswer([&](const desktop::MessageBoxRecord&) {
    closedWhenShown = !Doc().History().GroupOpen() && !session_->App().BatchMode();
    return IDOK;
  });
  const auto calls = CallsOf([&] { plugin_->ApplyCorners(0, 2); });
  EXPECT_TRUE(closedWhenShown);
  ExpectBracketClosed(1);
  ExpectFailureBox(u"Unspecified error,HostShape,The shape takes no fillet");
  EXPECT_EQ(Radii(a), All(2));  // treated before the failure, and kept
  // b's Fillet failed, and c was never reached.
  EXPECT_EQ(Radii(b), All(0));
  EXPECT_EQ(Radii(c), All(0));
  // The error path closes the bracket exactly once, not a second time on the way out.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "HostDocument.EndActionGroup()"), 1);
  EXPECT_EQ(Doc().History().Steps().back().name, u"圆角");
}

// GetSelection fails on its first call, index 0, which happens before any bracket opens.
TEST_F(CornerTools, AHostErrorInTheChecksIsReportedWithoutABracket) {
  Select({Rectangle(0, 20, 20, 0)});
  session_->Failures().Add({"HostApplication.GetSelection", 0, E_FAIL, "busy"});
  // The recorded calls end at the failing one, with no bracket open or close after it.
  EXPECT_CALLS(CallsOf([&] { plugin_->ApplyCorners(0, 2); }),
               Calls{"HostApplication.GetDocuments()", "HostDocuments.GetCount()",
                     "HostApplication.GetSelection()"});
  ExpectFailureBox(u"Unspecified error,HostApplication,busy");
}

}  // namespace
