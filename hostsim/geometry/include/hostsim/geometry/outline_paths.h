// The curves that draw each kind of shape: what ConvertToCurves and Combine turn it into, and
// what a renderer may draw for it.
#pragma once

#include <array>

#include "hostsim/model/shape.h"

namespace hostsim::geometry {

// A closed rectangle, clockwise from the top-left corner's end. `radii` are for the corners
// top-left, top-right, bottom-right and bottom-left, each at most half the shorter side;
// round corners are quarter circles, scallops quarter circles cut inwards about the corner,
// chamfers straight cuts. A radius of 0 leaves the corner square.
model::SubPath RectangleOutline(const model::Rect& box, const std::array<double, 4>& radii,
                                model::CornerType type);

// A closed ellipse filling `box`, four cubic quarter arcs.
model::SubPath EllipseOutline(const model::Rect& box);

// A dimension's two parts: its line (open sub-paths) and the glyphs of its label, which
// starts at the middle of the line's extent with its baseline 1 mm above it.
struct DimensionParts {
  model::Path line;
  model::Path label;
};
DimensionParts SplitDimension(const model::Shape& dimension);

// The path that draws `shape`: rectangles, ellipses, curves, polygons, dimensions (the line
// and the label's glyphs) and texts (glyph outlines, see text_outlines.h). Throws
// model::HostError (E_FAIL) for groups, bitmaps and guidelines, which no curve draws.
model::Path ShapeOutline(const model::Shape& shape);
// The sub-paths of ShapeOutline(shape) appended to `path`.
void AppendShapeOutline(const model::Shape& shape, model::Path& path);

// Whether shapeOutline accepts the kind.
bool HasOutline(model::ShapeKind kind);

}  // namespace hostsim::geometry
