/*
 * Dissolves groups, nested ones included, into their members at the place each group held in its
 * parent container, all inside one undo change. UngroupAll first checks every listed group and
 * each group nested in it for locks, before anything is changed. It then dissolves groups
 * recursively and collects the freed non-group shapes in order; listed shapes that are not groups
 * pass through as they are. Members freed from groups that were selected take their place in the
 * selection, and the returned list drops repeats.
 */
#include "hostsim/geometry/ungroup.h"

#include <algorithm>
#include <unordered_set>

#include "checks.h"

namespace hostsim::geometry {

namespace {

using model::ShapeId;
using model::ShapeKind;

// Recurses through groups only, so a non-group shape, listed or nested, is not checked here.
void RequireUnlockedGroups(const model::Document& doc, ShapeId id) {
  const model::Shape& s = doc.Content().GetShape(id);
  if (s.kind != ShapeKind::Group) return;
  UnlockedShape(doc, id);
  for (ShapeId member : s.members) RequireUnlockedGroups(doc, member);
}

// Moves `shapes` into `container` so that they stand, in order, where index `at` is now.
void PlaceAt(model::Document& doc, const std::vector<ShapeId>& shapes,
             const model::ContainerRef& container, std::size_t at) {
  const auto& children = doc.Content().Children(container);
  // Copies the children from index `at` upwards before any Move changes the list; an `at` past the
  // end leaves this copy empty.
  const std::vector<ShapeId> above(
      children.begin() + static_cast<std::ptrdiff_t>(std::min(at, children.size())),
      children.end());
  for (ShapeId id : shapes) doc.Content().Move(id, container);
  // The shapes that stood above are moved again after the new ones, so they stay above them.
  for (ShapeId id : above) doc.Content().Move(id, container);
}

void Dissolve(model::Document& doc, ShapeId group, std::vector<ShapeId>& remaining) {
  const auto container = *doc.Content().ParentOf(group);
  // The members are copied because the group record is removed below.
  const std::vector<ShapeId> members = doc.Content().GetShape(group).members;
  // Placing happens before Remove, while IndexInParent can still find the group.
  PlaceAt(doc, members, container, IndexInParent(doc, group));
  doc.Content().Remove(group);
  for (ShapeId member : members) {
    // A nested group is dissolved in the slot it now holds. For example, outer {a, inner{b, c}}
    // becomes a, inner, and then a, b, c.
    if (doc.Content().GetShape(member).kind == ShapeKind::Group) {
      Dissolve(doc, member, remaining);
    } else {
      remaining.push_back(member);
    }
  }
}

}  // namespace

std::vector<ShapeId> UngroupAll(model::Document& doc, const std::vector<ShapeId>& shapes) {
  for (ShapeId id : shapes) RequireUnlockedGroups(doc, id);
  const auto& selection = doc.Selection();
  const std::unordered_set<ShapeId> selected(selection.begin(), selection.end());
  std::vector<ShapeId> freed;
  std::vector<ShapeId> toSelect;
  model::Document::Change change(doc, u"UngroupAll");
  for (ShapeId id : shapes) {
    // The Exists check skips a shape that is already gone.
    if (!doc.Content().Exists(id)) continue;  // a group inside a group dissolved before
    if (doc.Content().GetShape(id).kind != ShapeKind::Group) {
      freed.push_back(id);
      continue;
    }
    // Marks where this group's freed members begin in `freed`.
    const std::size_t from = freed.size();
    Dissolve(doc, id, freed);
    if (selected.count(id) != 0)
      toSelect.insert(toSelect.end(), freed.begin() + static_cast<std::ptrdiff_t>(from),
                      freed.end());
  }
  // Pruning runs before adding, so the new members join the selection that remains.
  doc.PruneSelection();
  doc.AddToSelection(toSelect);
  // A member listed beside its group comes out once.
  std::unordered_set<ShapeId> seen;
  std::vector<ShapeId> remaining;
  for (ShapeId id : freed) {
    // For example, {outer, loose, a} frees a, b, c, loose, a and returns a, b, c, loose.
    if (seen.insert(id).second) remaining.push_back(id);
  }
  return remaining;
}

}  // namespace hostsim::geometry
