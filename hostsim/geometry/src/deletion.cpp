#include "hostsim/geometry/deletion.h"

namespace hostsim::geometry {

void deleteShapes(model::Document& doc, const std::vector<model::ShapeId>& shapes) {
  for (model::ShapeId id : shapes) doc.content().shape(id);
  model::Document::Change change(doc, u"Delete");
  for (model::ShapeId id : shapes) {
    if (doc.content().exists(id)) doc.content().remove(id);
  }
  doc.pruneSelection();
}

}  // namespace hostsim::geometry
