// The host's searches over a shape collection (FindShapes) and its expression evaluation on
// one shape (Evaluate).
#pragma once

#include <string_view>
#include <vector>

#include "hostsim/query/query.h"

namespace hostsim::query {

// The shapes of `collection` (a page's, a layer's, a group's, a PowerClip's or the
// selection's, in their order) that match all given filters, in collection order; with
// `recursive` a group is followed by its matching members at any depth. PowerClip contents
// are never searched. Filters: `name` when not empty (exact), `type` when not 0 (a type code
// of ShapeKind), `query` when not empty (a condition).
// Throws model::HostError for a type that is no shape type, a query that does not parse or
// does not give true or false, or a deleted shape in the collection.
std::vector<model::ShapeId> FindShapes(const model::Document& doc,
                                       const std::vector<model::ShapeId>& collection,
                                       std::u16string_view name, int type, bool recursive,
                                       std::u16string_view query);

// The value of `expression` on one shape (HostShape::Evaluate). Throws model::HostError as
// Query::parse does, and for a deleted shape.
QueryValue EvaluateOnShape(const model::Document& doc, model::ShapeId shape,
                           std::u16string_view expression);

}  // namespace hostsim::query
