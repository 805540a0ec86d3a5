// The shape collector against the simulated host: pages, the selection, groups, PowerClip
// contents at any depth, guidelines and pages that fail.
#include <hostsim/com/objects.h>
#include <hostsim/model/creation.h>

#include <algorithm>

#include "failing_page.h"
#include "host_fixture.h"
#include "shape_collector.h"

namespace {

using hostsim::model::ShapeId;
using hostsim_testing::CallDifference;
using ostrabel::CollectShapes;
using ostrabel::Scope;

// The query most tests collect with. The FindShapes calls show the collector adds its own clause
// that keeps guidelines out.
constexpr const char* kTexts = "@com.type = 6";

class ShapeCollectorTest : public HostFixture {
 protected:
  // Each test starts on a version 18 host with a fresh document.
  void SetUp() override {
    StartHost(18);
    doc_ = &NewDocument();
  }

  // An artistic text at 10, 10 on the given page's drawing layer.
  ShapeId Text(std::size_t page = 1, const std::u16string& contents = u"Text") {
    return hostsim::model::CreateArtisticText(*doc_, DrawingLayer(*doc_, page), 10, 10, contents,
                                              {});
  }
  ShapeId Rectangle(std::size_t page = 1) {
    return hostsim::model::CreateRectangle(*doc_, DrawingLayer(*doc_, page), 0, 50, 50, 0);
  }
  // Adds pages until there are `total`; it never removes any.
  void AddPages(std::size_t total) {
    while (doc_->Content().Pages().size() < total) doc_->Content().AddPage(210, 297);
  }

  std::vector<ShapeId> Collect(Scope scope, const char* query = kTexts) {
    return Ids(CollectShapes(*app_, scope, query));
  }
  static std::vector<ShapeId> Ids(const HostShapeRangePtr& range) {
    // Sorting and dropping repeats lets results be compared as sets of ids.
    auto ids = hostsim::com::TargetsOf(range).shapes;
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
  }
  static std::vector<ShapeId> Sorted(std::vector<ShapeId> ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
  }

  hostsim::model::Document* doc_ = nullptr;
};

TEST_F(ShapeCollectorTest, FindsTheTextsOfEveryPageAndKeepsTheActivePage) {
  AddPages(3);
  const ShapeId a = Text(1), b = Text(2), c = Text(3);
  Rectangle(1);
  Rectangle(3);
  doc_->ActivatePage(2);
  ClearCalls();
  // One text from each page is found, and the rectangles are left out.
  EXPECT_EQ(Collect(Scope::AllPages), Sorted({a, b, c}));
  EXPECT_EQ(doc_->ActivePage(), 2u);
  // Pages are searched without being activated; the one activation brings page 2 back.
  EXPECT_EQ(Calls("HostPage.Activate").size(), 1u);
}

TEST_F(ShapeCollectorTest, AsksTheHostWithTheGuidelineClauseAdded) {
  Text();
  ClearCalls();
  Collect(Scope::AllPages);
  const auto finds = Calls("HostShapes.FindShapes");
  // One page gets three searches: the query with the guideline clause added, PowerClip owners,
  // then a search with 7 and no query. The third argument -1 asks for a recursive search, and the
  // query text must match exactly, double space included.
  ASSERT_EQ(finds.size(), 3u);
  EXPECT_EQ(finds[0],
            "HostShapes.FindShapes(\"\", 0, -1, \"@com.type = 6 and  @com.type <> 'guideline'\")");
  EXPECT_EQ(finds[1], "HostShapes.FindShapes(\"\", 0, -1, \"!@com.powerclip.IsNull\")");
  EXPECT_EQ(finds[2], "HostShapes.FindShapes(\"\", 7, -1, \"\")");
  // Four ranges are created for this one-page run.
  EXPECT_EQ(Calls("HostApplication.CreateShapeRange").size(), 4u);
}

TEST_F(ShapeCollectorTest, NeverGivesAGuideline) {
  hostsim::model::CreateGuideline(*doc_, 1, 0, 100, 0);
  hostsim::model::CreateGuideline(*doc_, 1, 50, 0, 90);
  Rectangle();
  // Even a query for guidelines alone gives nothing, and the or-query gives only the rectangle.
  EXPECT_TRUE(Collect(Scope::AllPages, "@type = 'guideline'").empty());
  EXPECT_EQ(Collect(Scope::AllPages, "@type = 'rectangle' or @type = 'guideline'").size(), 1u);
}

TEST_F(ShapeCollectorTest, FindsTextsInsideGroups) {
  const ShapeId inner = Text();
  const ShapeId group = hostsim::model::GroupShapes(*doc_, {inner, Rectangle()});
  // The outer group holds the inner group and a second text, so texts are found at any group
  // depth.
  const ShapeId outer = hostsim::model::GroupShapes(*doc_, {group, Text()});
  (void)outer;
  const auto found = Collect(Scope::AllPages);
  // Two texts: `inner` and the outer group's own text.
  EXPECT_EQ(found.size(), 2u);
  EXPECT_TRUE(std::count(found.begin(), found.end(), inner));
}

// On a host whose page searches stay out of groups, the members are found by the collector's
// own walk through the groups, nested groups and groups inside PowerClip contents included.
TEST_F(ShapeCollectorTest, ItsOwnGroupWalkFindsMembersWhereThePageSearchStopsAtGroups) {
  const ShapeId top = Text(1, u"top");
  const ShapeId inner = Text(1, u"inner");
  const ShapeId group = hostsim::model::GroupShapes(*doc_, {inner, Rectangle()});
  const ShapeId nested = Text(1, u"nested");
  hostsim::model::GroupShapes(*doc_, {group, nested});
  const ShapeId owner = Rectangle();
  const ShapeId clippedMember = Text(1, u"clipped member");
  const ShapeId clippedGroup = hostsim::model::GroupShapes(*doc_, {clippedMember, Rectangle()});
  hostsim::model::PutInPowerClip(*doc_, owner, {clippedGroup});

  // The wrapper makes page searches non-recursive: the page's calls below carry 0 where normal
  // runs pass -1.
  const HostApplicationPtr shallow = WithShallowPageSearches(app_);
  ClearCalls();
  const auto found = Ids(CollectShapes(*shallow, Scope::AllPages, kTexts));
  EXPECT_EQ(found, Sorted({top, inner, nested, clippedMember}));
  // The page's three searches (kept shallow), the PowerClip contents' three, then one search
  // of each group's members: the page's outer group and the group inside the contents.
  const std::string texts =
      R"(HostShapes.FindShapes("", 0, -1, "@com.type = 6 and  @com.type <> 'guideline'"))";
  // An empty result from CallDifference means the recorded searches match this list. The direct
  // page search after it, asked with VARIANT_TRUE, still returns only `top`, so the members came
  // from the collector's own group walk.
  EXPECT_EQ(
      CallDifference(
          Calls("HostShapes.FindShapes"),
          {R"(HostShapes.FindShapes("", 0, 0, "@com.type = 6 and  @com.type <> 'guideline'"))",
           R"(HostShapes.FindShapes("", 0, 0, "!@com.powerclip.IsNull"))",
           R"(HostShapes.FindShapes("", 7, 0, ""))",
           R"(HostShapes.FindShapes("", 0, -1, "!@com.powerclip.IsNull"))", texts,
           R"(HostShapes.FindShapes("", 7, -1, ""))", texts, texts}),
      "");
  // The page's own searches find no member: the host asked stayed at the page's top level.
  EXPECT_EQ(Ids(shallow->GetActiveDocument()->GetPages()->GetItem(1)->GetShapes()->FindShapes(
                u"", 0, VARIANT_TRUE, kTexts)),
            std::vector<ShapeId>{top});
}

TEST_F(ShapeCollectorTest, FindsATextTwoPowerClipLevelsDown) {
  const ShapeId outer = Rectangle();
  const ShapeId middle = Rectangle();
  const ShapeId deep = Text(1, u"deep");
  const ShapeId shallow = Text(1, u"shallow");
  hostsim::model::PutInPowerClip(*doc_, middle, {deep});
  hostsim::model::PutInPowerClip(*doc_, outer, {middle, shallow});
  ClearCalls();
  // `deep` sits two PowerClip levels down, inside `middle`, which is itself inside `outer`.
  EXPECT_EQ(Collect(Scope::AllPages), Sorted({deep, shallow}));
  // Each level's container: the next level's containers added, its findings taken out of the
  // result and added again, its groups added; then the next level takes the containers' place.
  const std::string add = "HostShapeRange.AddRange(HostShapeRange)";
  const std::string remove = "HostShapeRange.RemoveRange(HostShapeRange)";
  const std::string clear = "HostShapeRange.RemoveAll()";
  std::vector<std::string> changes;
  for (const auto& call : Calls("HostShapeRange."))
    if (call == add || call == remove || call == clear) changes.push_back(call);
  // The page's searches add three ranges, then each of the two PowerClip levels repeats these
  // seven changes.
  const std::vector<std::string> level = {add, remove, add, add, clear, add, clear};
  std::vector<std::string> expected = {add, add, add};  // the page's three searches
  for (int i = 0; i < 2; ++i) expected.insert(expected.end(), level.begin(), level.end());
  EXPECT_EQ(CallDifference(changes, expected), "");
}

TEST_F(ShapeCollectorTest, SearchesGroupsInsidePowerClipContents) {
  const ShapeId owner = Rectangle();
  const ShapeId member = Text();
  const ShapeId group = hostsim::model::GroupShapes(*doc_, {member, Rectangle()});
  // The member is found through the group inside the PowerClip contents.
  hostsim::model::PutInPowerClip(*doc_, owner, {group});
  EXPECT_EQ(Collect(Scope::AllPages), std::vector<ShapeId>{member});
}

TEST_F(ShapeCollectorTest, SelectionScopeLooksOnlyAtTheSelection) {
  AddPages(2);
  const ShapeId alone = Text();
  const ShapeId chosen = Text();
  const ShapeId member = Text();
  const ShapeId group = hostsim::model::GroupShapes(*doc_, {member, Rectangle()});
  const ShapeId owner = Rectangle();
  const ShapeId clipped = Text();
  hostsim::model::PutInPowerClip(*doc_, owner, {clipped});
  Text(2);
  // The selection holds a text, a group and a PowerClip owner. The group member and the clipped
  // text are found, but the unselected texts are not, and the pages are never asked for.
  doc_->Select({chosen, group, owner});
  const auto found = Collect(Scope::Selection);
  EXPECT_EQ(found, Sorted({chosen, member, clipped}));
  EXPECT_FALSE(std::count(found.begin(), found.end(), alone));
  EXPECT_TRUE(Calls("HostDocument.GetPages").empty());
}

TEST_F(ShapeCollectorTest, APageTheHostCannotSearchIsLeftOut) {
  AddPages(3);
  const ShapeId a = Text(1), c = Text(3);
  Text(2);
  doc_->ActivatePage(3);
  // The wrapper makes page 2's search fail. That page's text is left out, the other pages are
  // still searched, and page 3 stays active.
  const HostApplicationPtr troubled = WithFailingPage(app_, 2);
  EXPECT_EQ(Ids(CollectShapes(*troubled, Scope::AllPages, kTexts)), Sorted({a, c}));
  EXPECT_EQ(doc_->ActivePage(), 3u);
}

TEST_F(ShapeCollectorTest, WithoutDocumentRaisesTheHostError) {
  // With no document, both scopes throw the host's _com_error instead of returning an empty range.
  Model().CloseDocument(doc_->Id());
  for (Scope scope : {Scope::AllPages, Scope::Selection})
    EXPECT_THROW(CollectShapes(*app_, scope, kTexts), _com_error);
}

}  // namespace
