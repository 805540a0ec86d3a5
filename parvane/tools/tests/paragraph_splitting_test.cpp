// SplitParagraphs against the simulated host: every text of the active page (in groups and
// PowerClip contents, selected or not) broken apart and made artistic over three passes,
// texts of other pages and texts of other types left alone, and a host error mid-way.
#include <algorithm>

#include "parvane/tools/text_shapes.h"
#include "tool_fixture.h"

namespace {

using hostsim::model::ShapeId;
using hostsim::model::ShapeKind;
using Calls = std::vector<std::string>;

// Helpers that make texts on the fixture's layer and read back every text of a page through the
// model.
class ParagraphSplitting : public ToolFixture {
 protected:
  // Makes a paragraph frame from x 20 to 190 and 40 units tall below top; the default top of 250
  // keeps it on an A4-sized page.
  ShapeId Paragraph(const std::u16string& contents, double top = 250) {
    return hostsim::model::CreateParagraphText(Doc(), Layer(), 20, top, 190, top - 40, contents,
                                               {});
  }
  // Makes artistic text anchored at a single point, with no frame.
  ShapeId Artistic(const std::u16string& contents, double y = 100) {
    return hostsim::model::CreateArtisticText(Doc(), Layer(), 20, y, contents, {});
  }
  // The texts of the page and inside its groups and PowerClips, as (type, contents), in
  // page order.
  std::vector<std::pair<int, std::u16string>> Texts(std::size_t page = 1) const {
    // The page's top-level shapes are walked depth first, so the pairs come out in page order.
    std::vector<std::pair<int, std::u16string>> texts;
    for (ShapeId id : Doc().Content().PageShapes(page)) AddTexts(id, texts);
    return texts;
  }
  // A shape's group members are visited before its PowerClip contents, and both are walked at any
  // depth.
  void AddTexts(ShapeId id, std::vector<std::pair<int, std::u16string>>& texts) const {
    const auto& s = Shape(id);
    if (s.kind == ShapeKind::Text) texts.emplace_back(s.text.type, s.text.contents);
    for (ShapeId member : s.members) AddTexts(member, texts);
    for (ShapeId inside : s.clipContents) AddTexts(inside, texts);
  }
  // std::count returns the iterator difference type, narrowed here to long.
  static long Count(const Calls& calls, const std::string& call) {
    return std::count(calls.begin(), calls.end(), call);
  }
  using Texts_ = std::vector<std::pair<int, std::u16string>>;
};

// Only a rectangle is selected, yet both texts of page 1 are split, because the tool reads the
// active page and not the selection. Page 2's text stays as it is because page 1 is made active
// again before the run.
TEST_F(ParagraphSplitting, EveryTextOfTheActivePageIsSplitAndTheSelectionOnlyStartsIt) {
  Paragraph(u"first\rsecond\rthird");
  Artistic(u"one\rtwo");
  const ShapeId rectangle = Rectangle(0, 50, 50, 0);
  Select({rectangle});
  // Page 2 is activated only so its text goes onto that page's own layer.
  Doc().Content().AddPage(210, 297);
  Doc().ActivatePage(2);
  hostsim::model::CreateParagraphText(Doc(), Doc().ActiveLayer(), 20, 250, 190, 210,
                                      u"elsewhere\rstays", {});
  Doc().ActivatePage(1);

  plugin_->SplitParagraphs();
  // Both texts end as type 0 pieces, one per line. The artistic "one\rtwo" is broken into lines
  // even though it was already artistic.
  EXPECT_EQ(Texts(),
            (Texts_{{0, u"first"}, {0, u"second"}, {0, u"third"}, {0, u"one"}, {0, u"two"}}));
  // Page 2's paragraph keeps type 1 and its line break.
  EXPECT_EQ(Texts(2), (Texts_{{1, u"elsewhere\rstays"}}));
  EXPECT_EQ(Shape(rectangle).kind, ShapeKind::Rectangle);
  EXPECT_TRUE(desktop::MessageBoxes().empty());
  EXPECT_EQ(Doc().History().Steps().back().name, u"拆段落");
  ExpectBracketClosed(3);
}

TEST_F(ParagraphSplitting, ThreePassesEachOverThePageAsTheLastLeftIt) {
  Select({Paragraph(u"a\rb\rc")});
  const auto calls = CallsOf([&] { plugin_->SplitParagraphs(); });
  // Each pass reads the active page again, once, so pieces made by one pass are seen by the next.
  EXPECT_EQ(Count(calls, "HostApplication.GetActivePage()"), 3);
  // Pass 1 breaks the one text and converts it; its two new pieces are found by pass 2,
  // which converts them; pass 3 finds three artistic texts and converts nothing.
  EXPECT_EQ(Count(calls, "HostShape.BreakApart()"), 1 + 3 + 3);
  EXPECT_EQ(Count(calls, "HostText.ConvertToArtistic()"), 1 + 2);
  // After the three passes only the three one-line artistic texts remain, in their original order.
  EXPECT_EQ(Texts(), (Texts_{{0, u"a"}, {0, u"b"}, {0, u"c"}}));
}

// The tool runs all three passes even when there is nothing to split, each inside the one bracket.
TEST_F(ParagraphSplitting, WithoutTextsThreeEmptyPassesStillOpenAndCloseTheBracket) {
  Select({Rectangle(0, 50, 50, 0)});
  // One pass over a page holding one plain shape. The page's shapes go into a new range, the
  // single item's type and its empty PowerClip are checked, and the collected range turns out
  // empty, so nothing is treated.
  const Calls pass = {"HostApplication.GetActivePage()",
                      "HostPage.GetShapes()",
                      "HostApplication.CreateShapeRange()",
                      "HostShapes.GetCount()",
                      "HostShapes.GetItem(1)",
                      "HostShape.GetType()",
                      "HostShape.GetPowerClip()",
                      "HostShapes.GetCount()",
                      "HostShapeRange.GetShapes()",
                      "HostShapes.GetCount()"};
  // No selection range appears after the checks: this tool never consults the selection.
  EXPECT_CALLS(CallsOf([&] { plugin_->SplitParagraphs(); }),
               Checks() + BracketOpen("拆段落") + pass + pass + pass + BracketClose());
}

// Collection goes down through a PowerClip's contents and then a group's members to reach the
// text.
TEST_F(ParagraphSplitting, ATextInAGroupInsideAPowerClipIsFoundAndTreated) {
  const ShapeId text = Paragraph(u"deep");
  const ShapeId group = Group({text, Rectangle(0, 50, 50, 0)});
  const ShapeId owner = Rectangle(0, 280, 200, 0);
  hostsim::model::PutInPowerClip(Doc(), owner, {group});
  Select({owner});
  // Every level builds a new range, and a found text is added by its id. Each nested range is
  // merged into its parent with AddRange on the way back up. The last three calls are the treating
  // loop's count, shapes and first item.
  const Calls collect = {
      "HostApplication.GetActivePage()", "HostPage.GetShapes()",
      "HostApplication.CreateShapeRange()", "HostShapes.GetCount()", "HostShapes.GetItem(1)",
      "HostShape.GetType()", "HostShape.GetPowerClip()", "HostPowerClip.GetShapes()",
      // the PowerClip's contents: one group
      "HostApplication.CreateShapeRange()", "HostShapes.GetCount()", "HostShapes.GetItem(1)",
      "HostShape.GetType()", "HostShape.GetShapes()",
      // the group's members: the text, then a rectangle
      "HostApplication.CreateShapeRange()", "HostShapes.GetCount()", "HostShapes.GetItem(1)",
      "HostShape.GetType()", "HostShapeRange.Add(shape " + std::to_string(text) + ")",
      "HostShape.GetPowerClip()", "HostShapes.GetCount()", "HostShapes.GetItem(2)",
      "HostShape.GetType()", "HostShape.GetPowerClip()", "HostShapes.GetCount()",
      "HostShapeRange.AddRange(HostShapeRange)", "HostShape.GetPowerClip()",
      "HostShapes.GetCount()", "HostShapeRange.AddRange(HostShapeRange)", "HostShapes.GetCount()",
      "HostShapeRange.GetShapes()", "HostShapes.GetCount()", "HostShapes.GetItem(1)"};
  // A paragraph is broken apart, its type read again, and then converted. The artistic sequence
  // below is the same without the conversion.
  const Calls paragraph = {"HostShape.GetText()",    "HostText.GetTextType()",
                           "HostShape.BreakApart()", "HostShape.GetText()",
                           "HostText.GetTextType()", "HostText.ConvertToArtistic()",
                           "HostShapes.GetCount()"};
  const Calls artistic = {"HostShape.GetText()", "HostText.GetTextType()", "HostShape.BreakApart()",
                          "HostShape.GetText()", "HostText.GetTextType()", "HostShapes.GetCount()"};
  // Pass 1 meets the text as a paragraph. Passes 2 and 3 find it already artistic, so they only
  // break it.
  EXPECT_CALLS(CallsOf([&] { plugin_->SplitParagraphs(); }),
               Checks() + BracketOpen("拆段落") + collect + paragraph + collect + artistic +
                   collect + artistic + BracketClose());
  // Type 0 is what the converted text ends with.
  EXPECT_EQ(Shape(text).text.type, 0);
}

TEST_F(ParagraphSplitting, ATextOfAnotherTypeIsNeitherBrokenNorConverted) {
  const ShapeId odd = Paragraph(u"x\ry");
  // Edit gives writable access to the model shape, so its type can be set to 5, which is neither
  // paragraph nor artistic.
  Doc().Content().Edit(odd).text.type = 5;
  Select({odd});
  const auto calls = CallsOf([&] { plugin_->SplitParagraphs(); });
  EXPECT_EQ(Count(calls, "HostShape.BreakApart()"), 0);
  EXPECT_EQ(Count(calls, "HostText.GetTextType()"), 6);  // twice in each pass
  EXPECT_EQ(Texts(), (Texts_{{5, u"x\ry"}}));
}

// Calls CollectTextShapes directly on the active page's shapes. A PowerClip's contents and a
// group's members stand in the place of their owner, so page order is kept.
TEST_F(ParagraphSplitting, CollectingKeepsTheOrderTextsAreMetIn) {
  const ShapeId first = Artistic(u"1");
  const ShapeId clipped = Artistic(u"3");
  const ShapeId owner = Rectangle(0, 280, 200, 0);
  hostsim::model::PutInPowerClip(Doc(), owner, {clipped});
  const ShapeId inGroup = Artistic(u"5");
  Group({inGroup, Rectangle(0, 10, 10, 0)});
  const ShapeId last = Artistic(u"6");
  HostShapeRangePtr texts = CollectTextShapes(app_->GetActivePage()->GetShapes());
  std::vector<ShapeId> ids;
  // The host collection is indexed from 1.
  for (LONG i = 1; i <= texts->GetCount(); ++i)
    ids.push_back(static_cast<ShapeId>(texts->GetShapes()->GetItem(i)->GetId()));
  EXPECT_EQ(ids, (std::vector<ShapeId>{first, clipped, inGroup, last}));
}

// A host error is shown as its error text, object and message; a thrown exception is shown as one
// fixed message.
TEST_F(ParagraphSplitting, AFailureEndsTheToolAfterTheBracketClosesAndKeepsWhatWasDone) {
  const struct {
    hostsim::com::FailureKind kind;
    std::u16string shown;
  } failures[] = {
      {hostsim::com::FailureKind::HostError, u"Unspecified error,HostShape,The text is busy"},
      {hostsim::com::FailureKind::Exception, u"未知错误在[段落拆单]中"}};
  for (const auto& failure : failures) {
    SCOPED_TRACE(static_cast<int>(failure.kind));
    // Page 1 is emptied so that each turn starts with only its two paragraphs.
    for (ShapeId id : Doc().Content().PageShapes(1)) Doc().Content().Remove(id);
    const ShapeId one = Paragraph(u"a\rb", 250);
    const ShapeId two = Paragraph(u"c\rd", 150);
    Select({one});
    SetUnits(4);
    // Index 1 fails the second BreakApart, which is two's. By then one has already been broken and
    // converted.
    session_->Failures().Add({"HostShape.BreakApart", 1, E_FAIL, "The text is busy", failure.kind});
    // Starts true, so the check fails if no box ever appears.
    bool bracketOpenWhenShown = true;
    desktop::ScriptMessageBoxAnswer([&](const desktop::MessageBoxRecord&) {
      bracketOpenWhenShown = Doc().History().GroupOpen();
      return IDOK;
    });
    plugin_->SplitParagraphs();
    EXPECT_FALSE(bracketOpenWhenShown);
    ExpectBracketClosed(4);
    ExpectFailureBox(failure.shown);
    // one was split into its first line and converted before the failure, and the tool keeps that
    // work.
    EXPECT_EQ(Shape(one).text.contents, u"a");
    EXPECT_EQ(Shape(one).text.type, 0);
    EXPECT_EQ(Shape(two).text.contents, u"c\rd");
    EXPECT_EQ(Shape(two).text.type, 1);
    // Clears the recorded boxes so the next turn's ExpectFailureBox sees only its own.
    desktop::ClearMessageBoxes();
  }
}

}  // namespace
