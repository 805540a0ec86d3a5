/*
 * Computes the bounding box of a list of shapes in the document unit. Without outlines it defers
 * to the model's own box. With outlines, AddOutlined walks groups down to their drawing members
 * and widens each member's bounds by half its outline width. It folds the results into one
 * optional rectangle, which stays empty only when no member was found.
 */
#include "hostsim/geometry/bounds.h"

#include <optional>

#include "hostsim/model/host_error.h"

namespace hostsim::geometry {

namespace {

void Unite(std::optional<model::Rect>& box, const model::Rect& r) {
  box = box ? box->United(r) : r;
}

void AddOutlined(const model::Document& doc, model::ShapeId id, std::optional<model::Rect>& box) {
  const model::Shape& s = doc.Content().GetShape(id);
  if (s.kind == model::ShapeKind::Group) {
    for (model::ShapeId member : s.members) AddOutlined(doc, member, box);
    return;
  }
  model::Rect r = doc.Content().Bounds(id);
  // An outline type of 0 adds nothing. Otherwise, bounds from 0 to 10 with an outline 2 wide
  // become -1 to 11.
  if (s.outline.type != 0) {
    const double half = s.outline.width / 2;
    r = model::Rect{r.left - half, r.bottom - half, r.right + half, r.top + half};
  }
  Unite(box, r);
}

}  // namespace

model::BoxInUnits BoundingBox(const model::Document& doc, const std::vector<model::ShapeId>& shapes,
                              bool useOutline) {
  if (!useOutline) return model::BoundingBox(doc, shapes);
  if (shapes.empty()) throw model::HostError(E_FAIL, "There are no shapes");
  std::optional<model::Rect> box;
  for (model::ShapeId id : shapes) AddOutlined(doc, id, box);
  // Reached when every listed shape is a group with no drawing members at any depth.
  if (!box) throw model::HostError(E_FAIL, "The group has no members");
  return {doc.FromInternal(box->left), doc.FromInternal(box->bottom),
          doc.FromInternal(box->Width()), doc.FromInternal(box->Height())};
}

}  // namespace hostsim::geometry
