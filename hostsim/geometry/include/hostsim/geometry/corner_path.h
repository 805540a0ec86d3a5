// Corner cutting and rounding on curves: every sharp node of a path (where the direction
// turns by more than half a degree, short of a full reversal) is replaced by an arc or a cut.
#pragma once

#include "hostsim/model/path.h"

namespace hostsim::geometry {

enum class CornerStyle {
  Fillet,   // a circular arc of radius a, tangent to both sides
  Scallop,  // a circular arc of radius a about the corner, cut inwards
  Chamfer,  // a straight cut, a along the side entering the corner and b along the side leaving it
};

// The path with its corners treated. Distances are in the path's unit; each side of a corner
// gives up at most half its length, so neighbouring corners never overlap (a fillet then
// uses the radius that fits). The ends of open sub-paths are no corners.
// Precondition: a and b are finite and not below 0.
model::Path CutCorners(const model::Path& path, CornerStyle style, double a, double b);

}  // namespace hostsim::geometry
