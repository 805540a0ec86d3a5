// "kqm_delcurve" through the host's command event: only curves made from texts go.
#include <algorithm>

#include "command_fixture.h"
#include "failing_page.h"
#include "delete_curves.h"
#include "restore_text.h"

namespace {

using hostsim::model::ShapeKind;

// Adds nothing to CommandFixture. Most tests here go through SendCommand, and the last one calls
// the two command functions directly.
class DeleteCurvesTest : public CommandFixture {};

TEST_F(DeleteCurvesTest, AfterRestoringDeletesEveryCurveThatKeepsAText) {
  AddPages(2);
  const ShapeId plain = Text(u"plain");
  const ShapeId grouped = Text(u"grouped", 2);
  const ShapeId partner = Rectangle(2);
  hostsim::model::GroupShapes(Doc(), {grouped, partner});
  const ShapeId clipped = Text(u"clipped");
  const ShapeId owner = Rectangle();
  hostsim::model::PutInPowerClip(Doc(), owner, {clipped});
  const ShapeId ellipse =
      hostsim::model::CreateEllipse(Doc(), DrawingLayer(Doc()), 130, 280, 180, 240);
  ConvertAll();
  Doc().ClearSelection();
  // Restoring leaves each converted curve in place next to the text rebuilt from it, so the delete
  // has to tell the two apart. Clearing the selection afterwards puts every page, including page
  // 2, in its scope.
  SendCommand(u"kqm_totext");
  Doc().ClearSelection();

  SendCommand(u"kqm_delcurve");

  // The deleted curves come from page 1, from a group on page 2 and from inside a PowerClip, so
  // the delete reaches into groups and PowerClip contents on every page.
  for (ShapeId id : {plain, grouped, clipped}) EXPECT_FALSE(Exists(id)) << id;
  // Curves that never were texts, and the rebuilt texts, stay.
  EXPECT_TRUE(Exists(ellipse));
  EXPECT_EQ(Shape(ellipse).kind, ShapeKind::Curve);
  EXPECT_TRUE(Exists(owner));
  EXPECT_TRUE(Exists(partner));
  // Three texts are left, the ones rebuilt from plain, grouped and clipped, so the delete spares
  // the texts that restoring made.
  EXPECT_EQ(ShapesOfKind(ShapeKind::Text).size(), 3u);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(DeleteCurvesTest, ASelectionWithoutSuchCurvesDeletesNothing) {
  AddPages(2);
  const ShapeId here = Text(u"here");
  const ShapeId there = Text(u"there", 2);
  const ShapeId rectangle = Rectangle();
  ConvertAll();
  // Only the rectangle is selected, so the converted curves on both pages are outside the scope
  // and the whole shape list must come out unchanged.
  Doc().Select({rectangle});
  const auto before = AllShapes();
  SendCommand(u"kqm_delcurve");
  EXPECT_EQ(AllShapes(), before);
  EXPECT_TRUE(Exists(here));
  EXPECT_TRUE(Exists(there));
}

TEST_F(DeleteCurvesTest, ASelectedCurveGoesAndTheOthersStay) {
  const ShapeId chosen = Text(u"chosen");
  const ShapeId other = Text(u"other");
  ConvertAll();
  // With a selection, only the selected curve is a candidate; the other converted curve stays even
  // though it also carries its text.
  Doc().Select({chosen});
  SendCommand(u"kqm_delcurve");
  EXPECT_FALSE(Exists(chosen));
  EXPECT_TRUE(Exists(other));
}

TEST_F(DeleteCurvesTest, CurvesWithoutATextValueAreNeverDeleted) {
  const ShapeId emptied = Text(u"emptied");
  const ShapeId rectangle = Rectangle();
  ConvertAll();
  // Emptying the curve's "Text" value makes it count as having no text, like the rectangle that
  // never had one, so neither is deleted.
  Doc().Content().Edit(emptied).objectData[u"Text"] = u"";
  Doc().ClearSelection();
  SendCommand(u"kqm_delcurve");
  EXPECT_TRUE(Exists(emptied));
  EXPECT_TRUE(Exists(rectangle));
}

TEST_F(DeleteCurvesTest, IsOneUndoStepNamedApartFromItsCaption) {
  Text(u"gone");
  ConvertAll();
  Doc().ClearSelection();
  SendCommand(u"kqm_delcurve");
  // The undo step's name differs from the caption the session registers for kqm_delcurve. The
  // keep-alive count back at zero shows that what the command took has been released.
  EXPECT_EQ(UndoNames().back(), u"删除曲线");
  EXPECT_EQ(session_->KeepAliveCount(), 0);
}

// Both commands on converted curves take the keep-alive object once and hold it until the
// bracket has closed the undo group.
TEST_F(DeleteCurvesTest, BothCurveCommandsHoldTheKeepAliveObjectUntilTheBracketIsClosed) {
  // Both command functions are called directly on a wrapped application instead of through
  // SendCommand, so the wrapper can watch the undo groups as they end.
  const struct {
    const char* name;
    void (*command)(HostApplication&);
  } commands[] = {{"delete curves", ostrabel::DeleteOldCurves},
                  {"restore text", ostrabel::RestoreText}};
  for (const auto& c : commands) {
    SCOPED_TRACE(c.name);
    Text(u"kept");
    ConvertAll();
    Doc().ClearSelection();
    std::vector<int> heldAtGroupEnds;
    // The wrapper runs the lambda each time an undo group ends and records how many keep-alive
    // references are held at that moment.
    const HostApplicationPtr watched =
        WatchingGroupEnds(app_, [&] { heldAtGroupEnds.push_back(session_->KeepAliveCount()); });
    // Calls from this round's setup are dropped, so the GetKeepAliveObject count below covers only
    // the command itself.
    ClearCalls();
    c.command(*watched);
    // Exactly one group end is seen, and it happens while one reference is held, so the release
    // comes after the group closes.
    EXPECT_EQ(heldAtGroupEnds, std::vector<int>{1});
    EXPECT_EQ(session_->KeepAliveCount(), 0);
    EXPECT_EQ(Calls("HostApplication.GetKeepAliveObject").size(), 1u);
  }
}

}  // namespace
