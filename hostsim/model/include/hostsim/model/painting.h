// Fills and outlines of shapes. A shape that cannot take a fill refuses one with a host error.
#pragma once

#include "hostsim/model/document.h"
#include "hostsim/model/fill.h"

namespace hostsim::model {

void ApplyUniformFill(Document& doc, ShapeId shape, const Colour& colour);
void ApplyNoFill(Document& doc, ShapeId shape);

// Makes the shape's fill `fountain`, without colour stops (any it carries are dropped). Throws
// HostError for a type outside 1 to 4, a midpoint outside 1 to 100, steps outside 0 to 999,
// an edge pad outside 0 to 49, an offset outside -100 to 100 or a blend mode outside 0 to 3.
void ApplyFountainFill(Document& doc, ShapeId shape, const Fountain& fountain);

// Adds a colour stop to the shape's fountain. Throws HostError when its fill is no fountain.
void AddColourStop(Document& doc, ShapeId shape, const Colour& colour, int position);

// The colour of a uniform fill; setting it makes the fill uniform.
Colour UniformColour(const Document& doc, ShapeId shape);
void SetUniformColour(Document& doc, ShapeId shape, const Colour& colour);

// Outline type 0 removes the outline; width in the document unit.
void SetOutlineType(Document& doc, ShapeId shape, int type);
void SetOutlineWidth(Document& doc, ShapeId shape, double width);
void SetOutlineColour(Document& doc, ShapeId shape, const Colour& colour);

}  // namespace hostsim::model
