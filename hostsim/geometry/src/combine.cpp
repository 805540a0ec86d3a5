/*
 * Merges several shapes into one curve that reuses the record of the first outermost shape.
 * Outermost drops repeats and shapes nested under another listed shape. Gather then walks groups
 * depth first, appending every leaf outline to one path and keeping the first leaf's fill and
 * outline. All checks run before the Change opens, so a refusal leaves the document untouched.
 * After that, the other shapes and the first shape's own members are removed, and its record is
 * rewritten as a curve.
 */
#include "hostsim/geometry/combine.h"

#include <algorithm>
#include <optional>

#include "checks.h"
#include "hostsim/geometry/outline_paths.h"
#include "hostsim/model/host_error.h"

namespace hostsim::geometry {

namespace {

using model::ShapeId;
using model::ShapeKind;

struct Style {
  model::Fill fill;
  model::Outline outline;
};

// The listed shapes in order, each once, without those inside another listed shape. One bit
// an id (a document's ids are small and dense) marks the shapes listed and those taken.
std::vector<ShapeId> Outermost(const model::Document& doc, const std::vector<ShapeId>& shapes) {
  for (ShapeId id : shapes) doc.Content().GetShape(id);
  // Combine reaches here only with a non-empty list, so max_element can be dereferenced; the
  // largest id plus one sizes both bit vectors.
  const std::size_t ids = *std::max_element(shapes.begin(), shapes.end()) + std::size_t{1};
  std::vector<bool> listed(ids);
  for (ShapeId id : shapes) listed[id] = true;
  std::vector<bool> taken(ids);
  std::vector<ShapeId> result;
  result.reserve(shapes.size());
  for (ShapeId id : shapes) {
    bool inside = false;
    // Climbs every container up to the layer, so a shape two groups below a listed group is
    // dropped too.
    for (auto p = doc.Content().ParentOf(id); p && p->kind != model::ContainerRef::Kind::Layer;
         p = doc.Content().ParentOf(p->id)) {
      inside = inside || (p->id < ids && listed[p->id]);
    }
    // For the list {5, 7, 5} with 7 inside group 5, the result is {5}.
    if (inside || taken[id]) continue;
    taken[id] = true;
    result.push_back(id);
  }
  return result;
}

void Gather(const model::Document& doc, ShapeId id, model::Path& all, std::optional<Style>& style) {
  const model::Shape& s = UnlockedShape(doc, id);
  if (s.kind == ShapeKind::Group) {
    for (ShapeId member : s.members) Gather(doc, member, all, style);
    return;
  }
  if (!HasOutline(s.kind)) Refuse(s.kind, "cannot be combined");
  AppendShapeOutline(s, all);
  if (!style) style = Style{s.fill, s.outline};
}

}  // namespace

ShapeId Combine(model::Document& doc, const std::vector<ShapeId>& shapes) {
  if (shapes.empty()) throw model::HostError(E_INVALIDARG, "There are no shapes to combine");
  const std::vector<ShapeId> list = Outermost(doc, shapes);
  model::Path all;
  all.subPaths.reserve(list.size());
  std::optional<Style> style;
  for (ShapeId id : list) Gather(doc, id, all, style);
  if (all.subPaths.empty() || !style)
    throw model::HostError(E_FAIL, "The shapes draw nothing to combine");

  const ShapeId first = list.front();
  model::Document::Change change(doc, u"Combine");
  // Last first: shapes made in order then leave their container from its end.
  for (std::size_t i = list.size(); i-- > 1;) doc.Content().Remove(list[i]);
  // Copied before the loop, which removes the very shapes this list names.
  const auto members = doc.Content().GetShape(first).members;
  for (ShapeId member : members) doc.Content().Remove(member);
  model::Shape& curve = doc.Content().Edit(first);
  curve.kind = ShapeKind::Curve;
  curve.path = std::move(all);
  curve.text = model::TextData{};
  curve.cornerRadii = {};
  curve.cornerType = model::CornerType::Round;
  curve.fill = style->fill;
  curve.outline = style->outline;
  doc.PruneSelection();
  doc.Select({first});
  return first;
}

}  // namespace hostsim::geometry
