// UngroupAll: every group among the shapes, and every group inside them, is dissolved; its
// members take its place in its container, in their order.
#pragma once

#include <vector>

#include "hostsim/model/document.h"

namespace hostsim::geometry {

// The shapes that remain, in order: those that were no groups, and the members in place of
// each group. Members of a selected group join the selection. Throws model::HostError,
// before anything changes, for a deleted shape or a locked group. One undo step unless an
// action group is open.
std::vector<model::ShapeId> UngroupAll(model::Document& doc,
                                       const std::vector<model::ShapeId>& shapes);

}  // namespace hostsim::geometry
