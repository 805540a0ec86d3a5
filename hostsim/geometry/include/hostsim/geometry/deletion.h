// Delete: shapes go with their members and PowerClip contents.
#pragma once

#include <vector>

#include "hostsim/model/document.h"

namespace hostsim::geometry {

// Locked shapes are deleted too: locking guards a shape's geometry and look, and the
// text plug-in deletes the curves it locked again. Shapes inside another listed shape go
// with it. Throws model::HostError, before anything changes, for a shape already deleted.
// One undo step unless an action group is open.
void DeleteShapes(model::Document& doc, const std::vector<model::ShapeId>& shapes);

}  // namespace hostsim::geometry
