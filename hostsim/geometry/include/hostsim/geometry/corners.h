// Fillet, Scallop and Chamfer on shapes and shape ranges, with distances in the document unit.
//
// A rectangle stays a rectangle: its four corners take the radius (at most half its shorter
// side) and the corner type; an unequal chamfer makes it a curve first. Curves and polygons
// get every sharp node cut or rounded (see corner_path.h) and are curves afterwards. A group
// stands for the members at any depth that take corners. Whatever else is given, a locked
// shape, a group without such members or a distance below 0 fails with a host error before
// anything changes. Each call is one undo step unless an action group is open.
#pragma once

#include <vector>

#include "hostsim/model/document.h"

namespace hostsim::geometry {

bool TakesCorners(model::ShapeKind kind);

void Fillet(model::Document& doc, const std::vector<model::ShapeId>& shapes, double radius);
void Scallop(model::Document& doc, const std::vector<model::ShapeId>& shapes, double radius);
// `distanceA` along the side entering each corner, `distanceB` along the side leaving it.
void Chamfer(model::Document& doc, const std::vector<model::ShapeId>& shapes, double distanceA,
             double distanceB);

}  // namespace hostsim::geometry
