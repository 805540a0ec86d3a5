#include "hostsim/geometry/bounds.h"

#include <optional>

#include "hostsim/model/host_error.h"

namespace hostsim::geometry {

namespace {

void unite(std::optional<model::Rect>& box, const model::Rect& r) {
  box = box ? box->united(r) : r;
}

void addOutlined(const model::Document& doc, model::ShapeId id, std::optional<model::Rect>& box) {
  const model::Shape& s = doc.content().shape(id);
  if (s.kind == model::ShapeKind::Group) {
    for (model::ShapeId member : s.members) addOutlined(doc, member, box);
    return;
  }
  model::Rect r = doc.content().bounds(id);
  if (s.outline.type != 0) {
    const double half = s.outline.width / 2;
    r = model::Rect{r.left - half, r.bottom - half, r.right + half, r.top + half};
  }
  unite(box, r);
}

}  // namespace

model::BoxInUnits boundingBox(const model::Document& doc, const std::vector<model::ShapeId>& shapes,
                              bool useOutline) {
  if (!useOutline) return model::boundingBox(doc, shapes);
  if (shapes.empty()) throw model::HostError(E_FAIL, "There are no shapes");
  std::optional<model::Rect> box;
  for (model::ShapeId id : shapes) addOutlined(doc, id, box);
  if (!box) throw model::HostError(E_FAIL, "The group has no members");
  return {doc.fromInternal(box->left), doc.fromInternal(box->bottom),
          doc.fromInternal(box->width()), doc.fromInternal(box->height())};
}

}  // namespace hostsim::geometry
