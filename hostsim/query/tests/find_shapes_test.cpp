/*
 * Tests FindShapes on the fixture drawing. It takes a list of shapes, a name filter, a type code,
 * a recursion flag and a query, and returns the matches. The fixture's Find helper fills in an
 * empty name filter and recursion unless told otherwise. The tests cover how the filters combine,
 * how recursion enters groups but never PowerClip contents, and which arguments raise HostError.
 * Collect shows how a caller reaches every shape: it searches each page, then walks PowerClip
 * contents level by level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "hostsim/model/host_error.h"
#include "hostsim/query/find_shapes.h"
#include "query_fixture.h"

namespace hostsim::query {
namespace {

using model::ContainerRef;
using model::ShapeId;
using testing::Drawing;
using Ids = std::vector<ShapeId>;

// Starts with a space, so appending it to a condition keeps the words apart.
constexpr char16_t kNotGuideline[] = u" and  @com.type <> 'guideline'";

class FindShapesTest : public ::testing::Test {
 protected:
  Drawing d_;
  Ids Page(std::size_t index) const { return d_.doc.Content().PageShapes(index); }
  Ids Clip(ShapeId owner) const {
    return d_.doc.Content().Children({ContainerRef::Kind::PowerClip, owner});
  }
  Ids Find(const Ids& in, std::u16string_view query, int type = 0, bool recursive = true) const {
    return FindShapes(d_.doc, in, u"", type, recursive, query);
  }
};

TEST_F(FindShapesTest, EachQueryOfTheTextCommandsOnAPage) {
  EXPECT_EQ(Find(Page(1), u"@type = 'ellipse'"), (Ids{d_.e1, d_.e2}));
  EXPECT_EQ(Find(Page(1), u"@type = 'dimension'"), (Ids{d_.d1}));
  EXPECT_EQ(Find(Page(1), u"@com.type = 6"), (Ids{d_.t1, d_.t2, d_.t3, d_.t7}));
  EXPECT_EQ(Find(Page(1), std::u16string(u"@com.type = 6") + kNotGuideline),
            (Ids{d_.t1, d_.t2, d_.t3, d_.t7}));
  EXPECT_EQ(Find(Page(1), u"@com.ObjectData('Text').value.tostring().Length() > 0"), (Ids{d_.c1}));
  EXPECT_EQ(Find(Page(1), u"!@com.powerclip.IsNull"), (Ids{d_.p1}));
  // With an empty query only the type filter applies. Type 7 gives the two groups that sit on the
  // page itself.
  EXPECT_EQ(Find(Page(1), u"", 7), (Ids{d_.g1, d_.g2}));
  EXPECT_EQ(Find(Page(2), u"@com.type = 6"), (Ids{d_.t8}));
}

TEST_F(FindShapesTest, GuidelinesAreFoundOnlyUntilExcluded) {
  EXPECT_EQ(Find(Page(1), u"@type = 'guideline'"), (Ids{d_.u1}));
  const Ids rest = Find(Page(1), u"@com.type <> 'guideline'");
  EXPECT_EQ(std::count(rest.begin(), rest.end(), d_.u1), 0);
  // Eight top-level shapes besides the guideline (r1, e1, t1, g1, p1, d1, t7, c1) plus five group
  // members (t2, r2, g2, e2, t3) make 13.
  EXPECT_EQ(rest.size(), 13u);  // 8 top-level shapes besides the guideline, 5 group members
}

TEST_F(FindShapesTest, RecursionEntersGroupsButNeverPowerClips) {
  EXPECT_EQ(Find(Page(1), u"@type = 'ellipse'", 0, false), (Ids{d_.e1}));
  EXPECT_EQ(Find(Page(1), u"@com.type = 6", 0, true).size(), 4u);  // t4, t5, t6 lie in PowerClips
  EXPECT_EQ(Find(Clip(d_.p1), u"!@com.powerclip.IsNull"), (Ids{d_.p2}));
  EXPECT_EQ(Find(Clip(d_.p1), u"@com.type = 6"), (Ids{d_.t4}));
  EXPECT_EQ(Find(Clip(d_.p2), u"@com.type = 6"), (Ids{d_.t5, d_.t6}));  // t6 is a member of g3
}

TEST_F(FindShapesTest, FiltersCombine) {
  EXPECT_EQ(FindShapes(d_.doc, Page(1), u"r1", 0, true, u""), (Ids{d_.r1}));
  // r1 passes the name filter but is not of type 2, so nothing matches.
  EXPECT_EQ(FindShapes(d_.doc, Page(1), u"r1", 2, true, u""), Ids{});
  EXPECT_EQ(Find(Page(1), u"@com.locked", 6), (Ids{d_.t7}));
  // p1 counts as a rectangle, while c1 no longer does once it has been turned into a curve.
  EXPECT_EQ(Find(Page(1), u"", 1), (Ids{d_.r1, d_.r2, d_.p1}));
  EXPECT_EQ(Find(Ids{}, u"@com.type = 6"), Ids{});
}

TEST_F(FindShapesTest, RefusesBadArgumentsWithHostErrors) {
  // Type codes run from 0 to 7, so 8 and -1 are both refused.
  EXPECT_THROW(Find(Page(1), u"", 8), model::HostError);
  EXPECT_THROW(Find(Page(1), u"", -1), model::HostError);
  EXPECT_THROW(Find(Page(1), u"@com.type"), model::HostError);  // no condition
  // The query is parsed before any shape is visited, so a syntax error surfaces even when there is
  // no input.
  EXPECT_THROW(Find(Ids{}, u"@com.type = = 6"),
               model::HostError);  // fails even with nothing to search
  const ShapeId gone = d_.r1;
  d_.doc.Content().Remove(gone);
  // An id whose shape has been removed fails even with an empty query.
  EXPECT_THROW(Find(Ids{gone}, u""), model::HostError);
}

// The text plug-in's collector: every page, then PowerClip contents level by level, then the
// members of every group met on the way.
Ids Collect(const model::Document& doc, std::u16string_view condition) {
  // Every search of the collector excludes guidelines by appending kNotGuideline, which is why the
  // final test finds no guideline.
  const std::u16string q = std::u16string(condition) + kNotGuideline;
  Ids result, containers, groups;
  // Each call adds matches, PowerClip containers and groups found in `in` to the three shared
  // lists.
  auto search = [&](const Ids& in) {
    for (ShapeId id : FindShapes(doc, in, u"", 0, true, q)) result.push_back(id);
    for (ShapeId id : FindShapes(doc, in, u"", 0, true, u"!@com.powerclip.IsNull"))
      containers.push_back(id);
    for (ShapeId id : FindShapes(doc, in, u"", 7, true, u"")) groups.push_back(id);
  };
  for (std::size_t p = 1; p <= doc.Content().Pages().size(); ++p)
    search(doc.Content().PageShapes(p));
  while (!containers.empty()) {
    // Empties containers and keeps the current level. The searches below can then fill containers
    // with the next, deeper level until none remain.
    const Ids level = std::exchange(containers, {});
    for (ShapeId c : level) search(doc.Content().Children({ContainerRef::Kind::PowerClip, c}));
  }
  // Groups are visited only after every page and clip level has been searched, so groups met
  // inside clips are included.
  for (ShapeId g : groups) {
    for (ShapeId id : FindShapes(doc, doc.Content().GetShape(g).members, u"", 0, true, q))
      result.push_back(id);
  }
  return result;
}

TEST_F(FindShapesTest, CollectorReachesTextsTwoPowerClipLevelsDeepOnEveryPage) {
  const Ids texts = Collect(d_.doc, u"@com.type = 6");
  // Compared as a set, because a group member found by the recursive search can be found again
  // when its group's members are searched.
  const std::set<ShapeId> found(texts.begin(), texts.end());
  EXPECT_EQ(found, (std::set<ShapeId>{d_.t1, d_.t2, d_.t3, d_.t4, d_.t5, d_.t6, d_.t7, d_.t8}));
  const Ids ellipses = Collect(d_.doc, u"@type = 'ellipse'");
  EXPECT_EQ(std::set<ShapeId>(ellipses.begin(), ellipses.end()),
            (std::set<ShapeId>{d_.e1, d_.e2, d_.p2, d_.e3}));
  EXPECT_EQ(Collect(d_.doc, u"@com.ObjectData('Text').value.tostring().Length() > 0"),
            (Ids{d_.c1}));
  // Only the first page has a guideline, u1, and the appended exclusion removes it.
  EXPECT_EQ(Collect(d_.doc, u"@type = 'guideline'"), Ids{});
}

}  // namespace
}  // namespace hostsim::query
