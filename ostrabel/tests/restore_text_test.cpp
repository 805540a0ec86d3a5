// "kqm_totext" through the host's command event: texts rebuilt from the curves that
// "kqm_tocurse" made, in the selection or on every page, with their colours swapped.
#include <hostsim/model/colour.h>
#include <hostsim/model/fill.h>
#include <hostsim/model/utf.h>

#include <gmock/gmock.h>

#include <algorithm>

#include "command_fixture.h"
#include "failing_page.h"
#include "restore_text.h"

namespace {

using hostsim::model::Colour;
using hostsim::model::Fill;
using hostsim::model::ShapeKind;

// The fill a curve carries after kqm_totext has handled it, whether or not a text could be rebuilt
// from it. Tests compare against it to see which curves were handled.
const Colour kMarked = Colour::Cmyk(0, 100, 100, 0);

class RestoreTextTest : public CommandFixture {
 protected:
  // The texts of the document that were not there before.
  std::vector<ShapeId> NewTexts() const { return ShapesOfKind(ShapeKind::Text); }

  // The shape's bounds as the host model reports them, in document units.
  hostsim::model::Rect Box(ShapeId id) const { return doc_->Content().Bounds(id); }
};

TEST_F(RestoreTextTest, AnArtisticTextComesBackInTheCurvesBoxWithItsColour) {
  const ShapeId curve = Text(u"Hello", 1, 30);
  ConvertAll();
  // The curve's fill is changed after conversion. The rebuilt text then shows it takes the curve's
  // current fill, while the curve itself turns kMarked.
  Doc().Content().Edit(curve).fill = Fill::Solid(Colour::Rgb(0, 128, 255));
  const auto box = Box(curve);
  Doc().ClearSelection();

  SendCommand(u"kqm_totext");

  const auto texts = NewTexts();
  ASSERT_EQ(texts.size(), 1u);
  const auto& text = Shape(texts[0]);
  EXPECT_EQ(text.text.type, 0);
  EXPECT_EQ(text.text.contents, u"Hello");
  EXPECT_EQ(text.text.fontName, u"Arial");
  EXPECT_EQ(text.text.languageId, 2052);
  EXPECT_EQ(text.fill, Fill::Solid(Colour::Rgb(0, 128, 255)));
  const auto rebuilt = Box(texts[0]);
  // Left, bottom, width and height all match, so the new text is both moved and scaled into the
  // curve's box.
  EXPECT_NEAR(rebuilt.left, box.left, 1e-6);
  EXPECT_NEAR(rebuilt.bottom, box.bottom, 1e-6);
  EXPECT_NEAR(rebuilt.Width(), box.Width(), 1e-6);
  EXPECT_NEAR(rebuilt.Height(), box.Height(), 1e-6);
  EXPECT_EQ(Shape(curve).kind, ShapeKind::Curve);
  EXPECT_EQ(Shape(curve).fill, Fill::Solid(kMarked));
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(RestoreTextTest, AParagraphTextGetsAFrameFourMillimetresLargerEachWay) {
  const ShapeId curve = Paragraph(u"Some words");
  ConvertAll();
  Doc().SetUnit(1);  // the command works in millimetres whatever the document says
  const auto box = Box(curve);
  SendCommand(u"kqm_totext");
  const auto texts = NewTexts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(Shape(texts[0]).text.type, 1);
  EXPECT_EQ(Shape(texts[0]).text.contents, u"Some words");
  EXPECT_FLOAT_EQ(static_cast<float>(Shape(texts[0]).text.fontSize), 12);
  const auto frame = Box(texts[0]);
  // The frame is 4 larger than the curve's box in both directions: a box 50 wide and 10 high gives
  // a frame 54 wide and 14 high.
  EXPECT_NEAR(frame.Width(), box.Width() + 4.0, 1e-6);
  EXPECT_NEAR(frame.Height(), box.Height() + 4.0, 1e-6);
  // After the command the document's unit reads 3, not the 1 set just before.
  EXPECT_EQ(Doc().Unit(), 3);
}

// Only "0" stands for artistic text: every other kind, read as its leading integer, gives a
// paragraph text with its grown frame.
TEST_F(RestoreTextTest, AnyTextTypeButZeroGivesParagraphText) {
  struct {
    const char16_t* stored;
    int type;
  } cases[] = {{u"0", 0}, {u"1", 1}, {u"2", 1}, {u"-1", 1}, {u"7x", 1}, {u"00", 0}, {u"abc", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(hostsim::model::ToUtf8(c.stored));
    const ShapeId curve = Text(u"kind");
    ConvertAll();
    Doc().Content().Edit(curve).objectData[u"TextType"] = c.stored;
    const auto box = Box(curve);
    Doc().ClearSelection();
    SendCommand(u"kqm_totext");
    const auto texts = NewTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(Shape(texts[0]).text.type, c.type);
    // Only paragraph text has the 4 added to its width; artistic text keeps the curve's width.
    EXPECT_NEAR(Box(texts[0]).Width(), box.Width() + (c.type == 1 ? 4.0 : 0.0), 1e-6);
    // Page 1 is emptied after each case, so the next case starts from a single text and NewTexts
    // again finds exactly one.
    const std::vector<ShapeId> onPage = Doc().Content().PageShapes(1);
    for (ShapeId id : onPage) Doc().Content().Remove(id);
  }
}

TEST_F(RestoreTextTest, WithASelectionOnlyTheSelectedCurveIsRebuilt) {
  const ShapeId first = Text(u"first");
  const ShapeId second = Text(u"second");
  Text(u"third");
  ConvertAll();
  // The selection also holds a fresh rectangle, which is not a converted curve and so gives no
  // text.
  Doc().Select({second, Rectangle()});
  SendCommand(u"kqm_totext");
  const auto texts = NewTexts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(Shape(texts[0]).text.contents, u"second");
  // The unselected curve keeps its own fill, so only curves the command handled are marked.
  EXPECT_NE(Shape(first).fill, Fill::Solid(kMarked));
}

TEST_F(RestoreTextTest, WithNothingSelectedEveryPageIsRebuiltOnItsOwnPage) {
  AddPages(3);
  Text(u"one", 1);
  Text(u"three", 3);
  ConvertAll();
  Doc().ClearSelection();
  Doc().ActivatePage(2);
  SendCommand(u"kqm_totext");
  // Each page that had a curve ends with two shapes, the curve and its new text. The active page 2
  // gets none, so texts are placed on their curve's own page and not on the active one.
  ASSERT_EQ(Doc().Content().PageShapes(1).size(), 2u);
  ASSERT_EQ(Doc().Content().PageShapes(3).size(), 2u);
  EXPECT_TRUE(Doc().Content().PageShapes(2).empty());
  // The state saved under "kqm" brings the active page back.
  EXPECT_EQ(Doc().ActivePage(), 2u);
}

TEST_F(RestoreTextTest, CurvesInGroupsAndPowerClipsAreRebuilt) {
  const ShapeId grouped = Text(u"grouped");
  hostsim::model::GroupShapes(Doc(), {grouped, Rectangle()});
  const ShapeId clipped = Text(u"clipped");
  hostsim::model::PutInPowerClip(Doc(), Rectangle(), {clipped});
  ConvertAll();
  Doc().ClearSelection();
  SendCommand(u"kqm_totext");
  std::vector<std::u16string> contents;
  for (ShapeId id : NewTexts()) contents.push_back(Shape(id).text.contents);
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::u16string>{u"clipped", u"grouped"}));
  // The new texts lie on the active layer, not inside the group or the PowerClip.
  for (ShapeId id : NewTexts())
    EXPECT_EQ(Doc().Content().ParentOf(id)->kind, hostsim::model::ContainerRef::Kind::Layer);
}

// Nothing stops a curve from being rebuilt again: two runs on one curve make two texts.
TEST_F(RestoreTextTest, RunningTwiceGivesTwoTextsForEachCurve) {
  Text(u"again");
  ConvertAll();
  SendCommand(u"kqm_totext");
  Doc().ClearSelection();
  SendCommand(u"kqm_totext");
  EXPECT_EQ(NewTexts().size(), 2u);
}

TEST_F(RestoreTextTest, StoredValuesAreReadAsTheyStand) {
  const ShapeId comma = Text(u"comma");
  const ShapeId bare = Text(u"bare");
  ConvertAll();
  // "12,5" reaches the host as size 12, so reading stops at the comma.
  Doc().Content().Edit(comma).objectData[u"Size"] = u"12,5";
  // Sent on its own, this Text value reaches the host as empty contents, and "0 artistic" still
  // counts as artistic text.
  Doc().Content().Edit(bare).objectData[u"Text"] = u"ostrabel_";
  Doc().Content().Edit(bare).objectData[u"TextType"] = u"0 artistic";
  Doc().ClearSelection();
  ClearCalls();
  SendCommand(u"kqm_totext");
  // The size is what the text is made with; fitting it into the curve's box scales it after.
  EXPECT_THAT(Calls("HostLayer.CreateArtisticText"),
              ::testing::UnorderedElementsAre(
                  ::testing::HasSubstr("\"comma\", 2052, 1, \"Arial\", 12, 0, 0, 0, 0)"),
                  ::testing::HasSubstr("\"\", 2052, 1, \"Arial\", 24, 0, 0, 0, 0)")));
  // Both curves still produce a text despite the odd stored values.
  EXPECT_EQ(NewTexts().size(), 2u);
}

TEST_F(RestoreTextTest, CharactersTheCodePageCannotHoldDoNotComeBack) {
  Text(u"字ก");  // the Thai letter is not in GBK
  ConvertAll();
  SendCommand(u"kqm_totext");
  const auto texts = NewTexts();
  ASSERT_EQ(texts.size(), 1u);
  // The text passes through the GBK code page: the character it holds survives, and the one it
  // lacks comes back as "?".
  EXPECT_EQ(Shape(texts[0]).text.contents, u"字?");
}

TEST_F(RestoreTextTest, ACurveTheHostCannotRebuildStaysMarkedAndTheOthersGoOn) {
  const ShapeId broken = Text(u"broken");
  const ShapeId fine = Text(u"fine");
  ConvertAll();
  Doc().Content().Edit(broken).objectData[u"Size"] = u"none";  // no size the host accepts
  Doc().ClearSelection();
  SendCommand(u"kqm_totext");
  const auto texts = NewTexts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(Shape(texts[0]).text.contents, u"fine");
  // The curve that failed is marked just like the one that succeeded, so the mark says nothing
  // about success. The run carries on past the failure.
  EXPECT_EQ(Shape(broken).fill, Fill::Solid(kMarked));
  EXPECT_EQ(Shape(fine).fill, Fill::Solid(kMarked));
}

TEST_F(RestoreTextTest, IsOneUndoStepNamedAfterIt) {
  Text(u"undo");
  ConvertAll();
  SendCommand(u"kqm_totext");
  // The undo step takes the caption that the session registers for kqm_totext.
  EXPECT_EQ(UndoNames().back(), u"还原文字");
  EXPECT_EQ(session_->KeepAliveCount(), 0);
  // The keep-alive object is fetched once for the whole run, and by the end no reference is held.
  EXPECT_EQ(Calls("HostApplication.GetKeepAliveObject").size(), 1u);
}

TEST_F(RestoreTextTest, WithoutDocumentDoesNothing) {
  // Closing the fixture's document leaves the host with no active document.
  Model().CloseDocument(Doc().Id());
  ClearCalls();
  SendCommand(u"kqm_totext");
  // The command stops right after asking for the active document; no other host call follows.
  EXPECT_EQ(Calls("Host"), std::vector<std::string>{"HostApplication.GetActiveDocument()"});
}

}  // namespace
