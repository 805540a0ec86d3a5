// "kqm_tocurse" through the host's command event: what becomes a curve, what a curve made
// from a text keeps, the count box, the document fields, failures and the undo step.
#include <hostsim/com/events.h>

#include <winuser.h>

#include <algorithm>

#include "command_fixture.h"
#include "text_to_curves.h"

namespace {

using hostsim::model::ShapeKind;
using hostsim_testing::CallDifference;

// Adds nothing to CommandFixture, so each test starts with a version-18 host, the plug-in loaded
// and one empty document.
class TextToCurvesTest : public CommandFixture {};

// The locked paragraph is still converted and comes back locked, while the unlocked artistic text
// stays unlocked. Four shapes become curves, but the box counts only the two texts.
TEST_F(TextToCurvesTest, ConvertsTextsEllipsesAndDimensionsAndCountsTheTexts) {
  const ShapeId artistic = Text(u"Hello 文字");
  const ShapeId paragraph = Paragraph(u"A paragraph");
  Doc().Content().Edit(paragraph).locked = true;
  const ShapeId ellipse =
      hostsim::model::CreateEllipse(Doc(), DrawingLayer(Doc()), 130, 280, 180, 240);
  hostsim::model::CreateDimension(Doc(), DrawingLayer(Doc()), 20, 40, 120, 40);

  SendCommand(u"kqm_tocurse");

  for (ShapeKind kind :
       {ShapeKind::Text, ShapeKind::Ellipse, ShapeKind::Dimension, ShapeKind::Group})
    EXPECT_TRUE(ShapesOfKind(kind).empty()) << static_cast<int>(kind);
  // The four curves are the two texts, the ellipse and the dimension. No group is left because the
  // dimension's ungrouped parts were combined into one curve.
  EXPECT_EQ(ShapesOfKind(ShapeKind::Curve).size(), 4u);
  EXPECT_EQ(Shape(ellipse).kind, ShapeKind::Curve);
  // Only curves made from texts get object data; the ellipse's curve has none.
  EXPECT_TRUE(Data(ellipse, u"Text").empty());

  EXPECT_EQ(Shape(artistic).kind, ShapeKind::Curve);
  EXPECT_EQ(Data(artistic, u"TextType"), u"0");
  EXPECT_EQ(Data(artistic, u"Font"), u"Arial");
  EXPECT_EQ(Data(artistic, u"Size"), u"24");
  // The stored text is the contents behind the "ostrabel_" prefix, which WithoutPrefix drops when
  // reading back.
  EXPECT_EQ(Data(artistic, u"Text"), u"ostrabel_Hello 文字");
  EXPECT_FALSE(Shape(artistic).locked);

  EXPECT_EQ(Shape(paragraph).kind, ShapeKind::Curve);
  EXPECT_EQ(Data(paragraph, u"TextType"), u"1");
  EXPECT_EQ(Data(paragraph, u"Size"), u"12");
  EXPECT_EQ(Data(paragraph, u"Text"), u"ostrabel_A paragraph");
  EXPECT_TRUE(Shape(paragraph).locked);

  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, u"2 个文本转曲");
  EXPECT_EQ(Boxes()[0].caption, u"http://www.pandrel.example/");
  // kHostWindow is -5, and widening through LONG_PTR keeps the sign, so a handle widened without
  // its sign would not match.
  EXPECT_EQ(Boxes()[0].owner, reinterpret_cast<HWND>(static_cast<LONG_PTR>(kHostWindow)));
  EXPECT_EQ(Boxes()[0].style, static_cast<UINT>(MB_OK));
}

// The steps on each kind in the command's order: the ellipse is prepared, converted and its
// style goes to the document's default style and back; the dimension is converted, selected,
// ungrouped and combined; the selection is cleared before the texts and after them.
TEST_F(TextToCurvesTest, ConvertsEachKindWithItsStepsInOrder) {
  hostsim::model::CreateEllipse(Doc(), DrawingLayer(Doc()), 130, 280, 180, 240);
  hostsim::model::CreateDimension(Doc(), DrawingLayer(Doc()), 20, 40, 120, 40);
  Text(u"t");
  ClearCalls();
  SendCommand(u"kqm_tocurse");
  std::vector<std::string> steps;
  // Keeps, in log order, only the calls that start with one of the prefixes; rfind(prefix, 0) == 0
  // is a starts-with test.
  for (const auto& call : Calls()) {
    for (const char* prefix :
         {"HostShape.PrepareEllipseForCurves", "HostShape.ConvertToCurves", "HostShape.Select",
          "HostDocument.GetAttributeSet", "HostShape.GetAttributeSet", "HostAttributeSet.",
          "HostShapeRange.UngroupAll", "HostShapeRange.Combine", "HostDocument.ClearSelection",
          "HostDataItem.SetValue", "HostDocument.BeginActionGroup",
          "HostDocument.EndActionGroup"}) {
      if (call.rfind(prefix, 0) == 0) steps.push_back(call);
    }
  }
  // CallDifference gives empty text when the lists agree. The four SetValue calls are the fields
  // of the one artistic text "t" at size 24, written as TextType, Font, Size and Text.
  EXPECT_EQ(CallDifference(steps, {R"(HostDocument.BeginActionGroup("文字转曲"))",
                                   "HostShape.PrepareEllipseForCurves()",
                                   "HostShape.ConvertToCurves()",
                                   "HostDocument.GetAttributeSet()",
                                   "HostShape.GetAttributeSet()",
                                   "HostAttributeSet.CopyFrom(attributes of shape 1)",
                                   "HostShape.GetAttributeSet()",
                                   "HostAttributeSet.CopyFrom(document attributes)",
                                   "HostShape.ConvertToCurves()",
                                   "HostShape.Select()",
                                   "HostShapeRange.UngroupAll()",
                                   "HostShapeRange.Combine()",
                                   "HostDocument.ClearSelection()",
                                   "HostShape.ConvertToCurves()",
                                   R"(HostDataItem.SetValue("0"))",
                                   R"(HostDataItem.SetValue("Arial"))",
                                   R"(HostDataItem.SetValue("24"))",
                                   R"(HostDataItem.SetValue("ostrabel_t"))",
                                   "HostDocument.ClearSelection()",
                                   "HostDocument.EndActionGroup()"}),
            "");
}

// A rectangle is not a kind the command converts, so it stays a rectangle, yet the box still
// appears with a count of zero.
TEST_F(TextToCurvesTest, ADocumentWithoutTextsReportsZero) {
  Rectangle();
  SendCommand(u"kqm_tocurse");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, u"0 个文本转曲");
  EXPECT_EQ(Shape(AllShapes().front()).kind, ShapeKind::Rectangle);
}

// A size of 10.5 is stored as "10.5", with no trailing zeros.
TEST_F(TextToCurvesTest, KeepsTheSizeInItsShortestForm) {
  const ShapeId text = Text(u"x", 1, 10.5);
  SendCommand(u"kqm_tocurse");
  EXPECT_EQ(Data(text, u"Size"), u"10.5");
}

// The page-2 text is two PowerClips deep (outer holds middle, which holds deep), and the page-1
// text is inside a group. Both are found only by walking into nested shapes on every page.
TEST_F(TextToCurvesTest, TextsInGroupsAndPowerClipsAreConvertedAndCounted) {
  AddPages(2);
  const ShapeId grouped = Text(u"grouped");
  hostsim::model::GroupShapes(Doc(), {grouped, Rectangle()});
  const ShapeId deep = Text(u"deep", 2);
  const ShapeId middle = Rectangle(2);
  const ShapeId outer = Rectangle(2);
  hostsim::model::PutInPowerClip(Doc(), middle, {deep});
  hostsim::model::PutInPowerClip(Doc(), outer, {middle});

  SendCommand(u"kqm_tocurse");

  for (ShapeId id : {grouped, deep}) {
    EXPECT_EQ(Shape(id).kind, ShapeKind::Curve);
    EXPECT_EQ(Data(id, u"Text").substr(0, 9), u"ostrabel_");
  }
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, u"2 个文本转曲");
}

// After the first run the four fields exist in this order with these defaults. The second run only
// checks each one with HasField, four calls in all, and adds none.
TEST_F(TextToCurvesTest, MakesTheDocumentFieldsOnlyOnce) {
  Text(u"one");
  SendCommand(u"kqm_tocurse");
  const auto fields = Doc().Content().DataFields();
  ASSERT_EQ(fields.size(), 4u);
  EXPECT_EQ(fields[0], (hostsim::model::DataField{u"Font", u"0.000"}));
  EXPECT_EQ(fields[1], (hostsim::model::DataField{u"Size", u"0.000"}));
  EXPECT_EQ(fields[2], (hostsim::model::DataField{u"Text", u"0"}));
  EXPECT_EQ(fields[3], (hostsim::model::DataField{u"TextType", u"0"}));
  Text(u"two");
  ClearCalls();
  SendCommand(u"kqm_tocurse");
  EXPECT_EQ(Calls("HostDataFields.HasField").size(), 4u);
  EXPECT_TRUE(Calls("HostDataFields.AddField").empty());
  EXPECT_EQ(Doc().Content().DataFields().size(), 4u);
}

// The blank text counts toward the 3 even though it stays text with no object data. The text after
// it is still converted, so one refusal does not stop the walk.
TEST_F(TextToCurvesTest, ATextTheHostRefusesIsCountedAndSkipped) {
  const ShapeId before = Text(u"A");
  const ShapeId blank = Text(u"   ");  // draws nothing, so the host will not convert it
  Doc().Content().Edit(blank).locked = true;
  const ShapeId after = Text(u"B");

  SendCommand(u"kqm_tocurse");

  EXPECT_EQ(Shape(before).kind, ShapeKind::Curve);
  EXPECT_EQ(Shape(after).kind, ShapeKind::Curve);
  EXPECT_EQ(Data(after, u"Text"), u"ostrabel_B");
  EXPECT_EQ(Shape(blank).kind, ShapeKind::Text);
  EXPECT_TRUE(Shape(blank).objectData.empty());
  EXPECT_FALSE(Shape(blank).locked);  // unlocked before the failure, and left so
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, u"3 个文本转曲");
}

// A locked dimension is refused and left as it is, but the command goes on and converts the text.
// Dimensions never count in the box.
TEST_F(TextToCurvesTest, ADimensionTheHostRefusesIsSkipped) {
  const ShapeId dimension =
      hostsim::model::CreateDimension(Doc(), DrawingLayer(Doc()), 20, 40, 120, 40);
  Doc().Content().Edit(dimension).locked = true;
  const ShapeId text = Text(u"still");
  SendCommand(u"kqm_tocurse");
  EXPECT_EQ(Shape(dimension).kind, ShapeKind::Dimension);
  EXPECT_EQ(Shape(text).kind, ShapeKind::Curve);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, u"1 个文本转曲");
}

// Unlike a refused text or dimension, a refused ellipse stops the command before the texts and no
// box appears. The undo group, batch mode and notifications are still restored.
TEST_F(TextToCurvesTest, AnEllipseTheHostRefusesEndsTheCommandWithoutABox) {
  const ShapeId ellipse =
      hostsim::model::CreateEllipse(Doc(), DrawingLayer(Doc()), 130, 280, 180, 240);
  Doc().Content().Edit(ellipse).locked = true;
  const ShapeId text = Text(u"untouched");
  SendCommand(u"kqm_tocurse");
  EXPECT_EQ(Shape(text).kind, ShapeKind::Text);
  EXPECT_TRUE(Boxes().empty());
  // The bracket was closed all the same.
  EXPECT_FALSE(Doc().History().GroupOpen());
  EXPECT_FALSE(Model().BatchMode());
  EXPECT_TRUE(Model().Notifications());
}

// Wherever the host fails between the bracket's opening and its closing, the closing starts
// once, no count is shown and nothing leaves the command.
TEST_F(TextToCurvesTest, ClosesTheBracketOnceWhereverTheHostFails) {
  // groupClosed is false only when the notification reset fails, because EndActionGroup is then
  // not reached and the group stays open.
  struct {
    const char* failing;
    bool groupClosed;
  } cases[] = {
      {R"(HostDocument.SaveState("kqm"))", true},            // opening, after the group began
      {"HostDocument.SetDocumentNotifications(0)", true},    // opening, last step
      {"HostDocument.ClearSelection()", true},               // the work
      {"HostDocument.SetDocumentNotifications(-1)", false},  // the closing itself
  };
  // Each case adds a fresh text and arms one failing call. Afterwards an open group is closed and
  // the text removed, so that the next case starts from the same state.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failing);
    const ShapeId text = Text(u"x");
    session_->Failures().Add({c.failing});
    ClearCalls();
    // Calls the command directly on app_ rather than through an event, so any exception it let out
    // would reach EXPECT_NO_THROW.
    EXPECT_NO_THROW(ostrabel::ConvertTextToCurves(*app_));
    EXPECT_EQ(Calls("HostDocument.SetDocumentNotifications(-1)").size(), 1u);
    EXPECT_EQ(Calls("HostDocument.EndActionGroup()").size(), c.groupClosed ? 1u : 0u);
    EXPECT_TRUE(Boxes().empty());
    if (Doc().History().GroupOpen()) Doc().EndActionGroup();
    Doc().Content().Remove(text);
  }
}

// Because the fields already exist the command adds none, so its own step is the only new one. The
// unit set to 1 is left at 3 afterwards, and one undo turns the text back from a curve.
TEST_F(TextToCurvesTest, IsOneUndoStepAndLeavesMillimetres) {
  // The document fields come before the bracket; a document that has them gets one step.
  for (const char16_t* field : {u"Font", u"Size", u"Text", u"TextType"})
    Doc().AddField(field, u"0");
  Doc().SetUnit(1);
  const ShapeId text = Text(u"undo me");
  hostsim::model::CreateEllipse(Doc(), DrawingLayer(Doc()), 130, 280, 180, 240);
  const auto before = UndoNames();
  SendCommand(u"kqm_tocurse");
  auto expected = before;
  expected.push_back(u"文字转曲");
  EXPECT_EQ(UndoNames(), expected);
  EXPECT_EQ(Doc().Unit(), 3);
  EXPECT_EQ(Doc().Undo(), u"文字转曲");
  EXPECT_EQ(Shape(text).kind, ShapeKind::Text);
}

// With no active document the command asks for one once and makes no other host call.
TEST_F(TextToCurvesTest, WithoutDocumentDoesNothing) {
  Model().CloseDocument(Doc().Id());
  ClearCalls();
  SendCommand(u"kqm_tocurse");
  EXPECT_EQ(Calls("Host"), std::vector<std::string>{"HostApplication.GetActiveDocument()"});
  EXPECT_TRUE(Boxes().empty());
}

// Ids are matched exactly and with case, and a command event with two arguments is ignored, so
// none of the three sends reaches the host.
TEST_F(TextToCurvesTest, OtherIdsAndArgumentCountsRunNothing) {
  Text(u"stays");
  ClearCalls();
  SendCommand(u"KQM_TOCURSE");
  SendCommand(u"kqm_tocurse2");
  hostsim::com::SendEvent(*session_, CommandEvent, {_variant_t(u"kqm_tocurse"), _variant_t(u"x")});
  EXPECT_TRUE(Calls("Host").empty());
  EXPECT_EQ(ShapesOfKind(ShapeKind::Text).size(), 1u);
}

}  // namespace
