// GetBoundingBox: the box of shapes in the document unit, bottom-left corner and size.
#pragma once

#include <vector>

#include "hostsim/model/placement.h"

namespace hostsim::geometry {

// Without `useOutline` the box of the geometry (model::boundingBox); with it, each drawn
// outline widens its shape's box by half its width on every side. PowerClip contents never
// widen their owner. Throws model::HostError for an empty list or a deleted shape.
model::BoxInUnits BoundingBox(const model::Document& doc, const std::vector<model::ShapeId>& shapes,
                              bool useOutline);

}  // namespace hostsim::geometry
