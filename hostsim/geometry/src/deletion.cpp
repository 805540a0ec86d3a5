/*
 * Deletes shapes inside one recorded Change, looking every id up first, skipping ids already gone
 * and then pruning the selection.
 */
#include "hostsim/geometry/deletion.h"

namespace hostsim::geometry {

void DeleteShapes(model::Document& doc, const std::vector<model::ShapeId>& shapes) {
  for (model::ShapeId id : shapes) doc.Content().GetShape(id);
  model::Document::Change change(doc, u"Delete");
  for (model::ShapeId id : shapes) {
    if (doc.Content().Exists(id)) doc.Content().Remove(id);
  }
  doc.PruneSelection();
}

}  // namespace hostsim::geometry
