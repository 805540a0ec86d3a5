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

constexpr char16_t kNotGuideline[] = u" and  @com.type <> 'guideline'";

class FindShapes : public ::testing::Test {
 protected:
  Drawing d;
  Ids page(std::size_t index) const { return d.doc.content().pageShapes(index); }
  Ids clip(ShapeId owner) const {
    return d.doc.content().children({ContainerRef::Kind::PowerClip, owner});
  }
  Ids find(const Ids& in, std::u16string_view query, int type = 0, bool recursive = true) const {
    return findShapes(d.doc, in, u"", type, recursive, query);
  }
};

TEST_F(FindShapes, EachQueryOfTheTextCommandsOnAPage) {
  EXPECT_EQ(find(page(1), u"@type = 'ellipse'"), (Ids{d.e1, d.e2}));
  EXPECT_EQ(find(page(1), u"@type = 'dimension'"), (Ids{d.d1}));
  EXPECT_EQ(find(page(1), u"@com.type = 6"), (Ids{d.t1, d.t2, d.t3, d.t7}));
  EXPECT_EQ(find(page(1), std::u16string(u"@com.type = 6") + kNotGuideline),
            (Ids{d.t1, d.t2, d.t3, d.t7}));
  EXPECT_EQ(find(page(1), u"@com.ObjectData('Text').value.tostring().Length() > 0"), (Ids{d.c1}));
  EXPECT_EQ(find(page(1), u"!@com.powerclip.IsNull"), (Ids{d.p1}));
  EXPECT_EQ(find(page(1), u"", 7), (Ids{d.g1, d.g2}));
  EXPECT_EQ(find(page(2), u"@com.type = 6"), (Ids{d.t8}));
}

TEST_F(FindShapes, GuidelinesAreFoundOnlyUntilExcluded) {
  EXPECT_EQ(find(page(1), u"@type = 'guideline'"), (Ids{d.u1}));
  const Ids rest = find(page(1), u"@com.type <> 'guideline'");
  EXPECT_EQ(std::count(rest.begin(), rest.end(), d.u1), 0);
  EXPECT_EQ(rest.size(), 13u);  // 8 top-level shapes besides the guideline, 5 group members
}

TEST_F(FindShapes, RecursionEntersGroupsButNeverPowerClips) {
  EXPECT_EQ(find(page(1), u"@type = 'ellipse'", 0, false), (Ids{d.e1}));
  EXPECT_EQ(find(page(1), u"@com.type = 6", 0, true).size(), 4u);  // t4, t5, t6 lie in PowerClips
  EXPECT_EQ(find(clip(d.p1), u"!@com.powerclip.IsNull"), (Ids{d.p2}));
  EXPECT_EQ(find(clip(d.p1), u"@com.type = 6"), (Ids{d.t4}));
  EXPECT_EQ(find(clip(d.p2), u"@com.type = 6"), (Ids{d.t5, d.t6}));  // t6 is a member of g3
}

TEST_F(FindShapes, FiltersCombine) {
  EXPECT_EQ(findShapes(d.doc, page(1), u"r1", 0, true, u""), (Ids{d.r1}));
  EXPECT_EQ(findShapes(d.doc, page(1), u"r1", 2, true, u""), Ids{});
  EXPECT_EQ(find(page(1), u"@com.locked", 6), (Ids{d.t7}));
  EXPECT_EQ(find(page(1), u"", 1), (Ids{d.r1, d.r2, d.p1}));
  EXPECT_EQ(find(Ids{}, u"@com.type = 6"), Ids{});
}

TEST_F(FindShapes, RefusesBadArgumentsWithHostErrors) {
  EXPECT_THROW(find(page(1), u"", 8), model::HostError);
  EXPECT_THROW(find(page(1), u"", -1), model::HostError);
  EXPECT_THROW(find(page(1), u"@com.type"), model::HostError);  // no condition
  EXPECT_THROW(find(Ids{}, u"@com.type = = 6"),
               model::HostError);  // fails even with nothing to search
  const ShapeId gone = d.r1;
  d.doc.content().remove(gone);
  EXPECT_THROW(find(Ids{gone}, u""), model::HostError);
}

// The text plug-in's collector: every page, then PowerClip contents level by level, then the
// members of every group met on the way.
Ids collect(const model::Document& doc, std::u16string_view condition) {
  const std::u16string q = std::u16string(condition) + kNotGuideline;
  Ids result, containers, groups;
  auto search = [&](const Ids& in) {
    for (ShapeId id : findShapes(doc, in, u"", 0, true, q)) result.push_back(id);
    for (ShapeId id : findShapes(doc, in, u"", 0, true, u"!@com.powerclip.IsNull"))
      containers.push_back(id);
    for (ShapeId id : findShapes(doc, in, u"", 7, true, u"")) groups.push_back(id);
  };
  for (std::size_t p = 1; p <= doc.content().pages().size(); ++p)
    search(doc.content().pageShapes(p));
  while (!containers.empty()) {
    const Ids level = std::exchange(containers, {});
    for (ShapeId c : level) search(doc.content().children({ContainerRef::Kind::PowerClip, c}));
  }
  for (ShapeId g : groups) {
    for (ShapeId id : findShapes(doc, doc.content().shape(g).members, u"", 0, true, q))
      result.push_back(id);
  }
  return result;
}

TEST_F(FindShapes, CollectorReachesTextsTwoPowerClipLevelsDeepOnEveryPage) {
  const Ids texts = collect(d.doc, u"@com.type = 6");
  const std::set<ShapeId> found(texts.begin(), texts.end());
  EXPECT_EQ(found, (std::set<ShapeId>{d.t1, d.t2, d.t3, d.t4, d.t5, d.t6, d.t7, d.t8}));
  const Ids ellipses = collect(d.doc, u"@type = 'ellipse'");
  EXPECT_EQ(std::set<ShapeId>(ellipses.begin(), ellipses.end()),
            (std::set<ShapeId>{d.e1, d.e2, d.p2, d.e3}));
  EXPECT_EQ(collect(d.doc, u"@com.ObjectData('Text').value.tostring().Length() > 0"), (Ids{d.c1}));
  EXPECT_EQ(collect(d.doc, u"@type = 'guideline'"), Ids{});
}

}  // namespace
}  // namespace hostsim::query
