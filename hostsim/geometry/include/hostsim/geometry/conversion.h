// Turning shapes into curves and paragraph texts into artistic texts. A converted shape keeps
// its id, name, object data, fill, outline and PowerClip contents, so ranges that hold it
// hold the result. Each call is one undo step unless an action group is open.
#pragma once

#include <vector>

#include "hostsim/model/document.h"

namespace hostsim::geometry {

// Our ellipses are always whole (no pie or arc to close), so there is nothing to prepare:
// this only checks that the shape is an unlocked ellipse. Throws model::HostError otherwise.
void PrepareEllipseForCurves(const model::Document& doc, model::ShapeId shape);

// Rectangles (with their corners), ellipses, polygons and texts become curves that draw them,
// a text its glyph outlines (text_outlines.h); a dimension becomes a group of two curves, its
// line and its label; curves stay as they are; a group converts its members at any depth and
// leaves those that cannot be converted. Throws model::HostError, before anything changes,
// for a deleted or locked shape, a bitmap or guideline, or a text that draws nothing.
void ConvertToCurves(model::Document& doc, const std::vector<model::ShapeId>& shapes);

// A paragraph text becomes an artistic text whose first line stays where it was drawn; an
// artistic text stays as it is. Throws model::HostError for a shape that is no text or is
// locked.
void ConvertToArtistic(model::Document& doc, model::ShapeId shape);

}  // namespace hostsim::geometry
