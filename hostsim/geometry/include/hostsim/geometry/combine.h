// Combine: one curve holding the sub-paths of all given shapes, in their order, with the
// first shape's fill and outline. The first shape becomes that curve (keeping its id); the
// others are deleted, and the curve becomes the selection.
#pragma once

#include <vector>

#include "hostsim/model/document.h"

namespace hostsim::geometry {

// Shapes listed twice or lying inside another listed shape count once. Groups give the
// curves of their members at any depth; the first drawing member gives the fill. Throws
// model::HostError, before anything changes, for an empty list, a deleted or locked shape,
// a bitmap or guideline, or shapes that draw nothing. One undo step unless an action group
// is open.
model::ShapeId Combine(model::Document& doc, const std::vector<model::ShapeId>& shapes);

}  // namespace hostsim::geometry
