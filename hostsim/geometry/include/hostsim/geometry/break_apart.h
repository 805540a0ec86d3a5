// BreakApart: a text of several lines (artistic) or paragraphs (paragraph text) becomes one
// text a line or paragraph, each drawn where it was; a curve of several sub-paths becomes one
// curve a sub-path. Empty lines give no text. The shape itself keeps the first piece; the
// others are new shapes right above it, with its name, object data, fill and outline.
#pragma once

#include <vector>

#include "hostsim/model/document.h"

namespace hostsim::geometry {

// The pieces, the shape first; just the shape when there is nothing to break. Throws
// model::HostError for a deleted or locked shape or one that is neither text nor curve.
// One undo step unless an action group is open.
std::vector<model::ShapeId> BreakApart(model::Document& doc, model::ShapeId shape);

// Each of `shapes` in turn (a shape listed twice breaks once), the pieces of all of them in
// order, as one undo step. Throws model::HostError as above before anything changes.
std::vector<model::ShapeId> BreakApart(model::Document& doc,
                                       const std::vector<model::ShapeId>& shapes);

}  // namespace hostsim::geometry
