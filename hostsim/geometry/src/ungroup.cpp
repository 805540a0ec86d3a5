#include "hostsim/geometry/ungroup.h"

#include <algorithm>
#include <unordered_set>

#include "checks.h"

namespace hostsim::geometry {

namespace {

using model::ShapeId;
using model::ShapeKind;

void requireUnlockedGroups(const model::Document& doc, ShapeId id) {
  const model::Shape& s = doc.content().shape(id);
  if (s.kind != ShapeKind::Group) return;
  unlockedShape(doc, id);
  for (ShapeId member : s.members) requireUnlockedGroups(doc, member);
}

// Moves `shapes` into `container` so that they stand, in order, where index `at` is now.
void placeAt(model::Document& doc, const std::vector<ShapeId>& shapes,
             const model::ContainerRef& container, std::size_t at) {
  const auto& children = doc.content().children(container);
  const std::vector<ShapeId> above(
      children.begin() + static_cast<std::ptrdiff_t>(std::min(at, children.size())),
      children.end());
  for (ShapeId id : shapes) doc.content().move(id, container);
  for (ShapeId id : above) doc.content().move(id, container);
}

void dissolve(model::Document& doc, ShapeId group, std::vector<ShapeId>& remaining) {
  const auto container = *doc.content().parentOf(group);
  const std::vector<ShapeId> members = doc.content().shape(group).members;
  placeAt(doc, members, container, indexInParent(doc, group));
  doc.content().remove(group);
  for (ShapeId member : members) {
    if (doc.content().shape(member).kind == ShapeKind::Group) {
      dissolve(doc, member, remaining);
    } else {
      remaining.push_back(member);
    }
  }
}

}  // namespace

std::vector<ShapeId> ungroupAll(model::Document& doc, const std::vector<ShapeId>& shapes) {
  for (ShapeId id : shapes) requireUnlockedGroups(doc, id);
  const auto& selection = doc.selection();
  const std::unordered_set<ShapeId> selected(selection.begin(), selection.end());
  std::vector<ShapeId> freed;
  std::vector<ShapeId> toSelect;
  model::Document::Change change(doc, u"UngroupAll");
  for (ShapeId id : shapes) {
    if (!doc.content().exists(id)) continue;  // a group inside a group dissolved before
    if (doc.content().shape(id).kind != ShapeKind::Group) {
      freed.push_back(id);
      continue;
    }
    const std::size_t from = freed.size();
    dissolve(doc, id, freed);
    if (selected.count(id) != 0)
      toSelect.insert(toSelect.end(), freed.begin() + static_cast<std::ptrdiff_t>(from),
                      freed.end());
  }
  doc.pruneSelection();
  doc.addToSelection(toSelect);
  // A member listed beside its group comes out once.
  std::unordered_set<ShapeId> seen;
  std::vector<ShapeId> remaining;
  for (ShapeId id : freed) {
    if (seen.insert(id).second) remaining.push_back(id);
  }
  return remaining;
}

}  // namespace hostsim::geometry
