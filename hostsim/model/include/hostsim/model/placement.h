// Where shapes are and how big, in the document's unit and by its reference point. A list of
// shapes is placed as one: its box is the union of theirs, and all of them move or scale
// together. Every change is one step of its own unless an action group is open.
#pragma once

#include <vector>

#include "hostsim/model/document.h"

namespace hostsim::model {

struct BoxInUnits {
  double x = 0;  // left
  double y = 0;  // bottom
  double width = 0;
  double height = 0;
};

// The union box in the internal unit. Throws HostError for an empty list or a deleted shape.
Rect UnionBounds(const Document& doc, const std::vector<ShapeId>& shapes);

BoxInUnits BoundingBox(const Document& doc, const std::vector<ShapeId>& shapes);

// The document reference point of the shapes' box, in the document unit.
Point Position(const Document& doc, const std::vector<ShapeId>& shapes);

// Moves the shapes so that the point `reference` (1 to 9) of their box lands at (x, y), given
// in the document unit. Locked shapes refuse to move.
void SetPositionByAnchor(Document& doc, const std::vector<ShapeId>& shapes, int reference, double x,
                         double y);
void SetPosition(Document& doc, const std::vector<ShapeId>& shapes, double x, double y);

// Changes the width or the height about the document's reference point, which stays put.
// Throws HostError for a size that is not above 0 or a box without extent in that direction.
void SetWidth(Document& doc, const std::vector<ShapeId>& shapes, double width);
void SetHeight(Document& doc, const std::vector<ShapeId>& shapes, double height);

// Fits the shapes into the box whose bottom-left corner is (x, y); with `keepAspect` they keep
// their proportions and the point `reference` of their box meets the same point of the target.
void SetBoundingBox(Document& doc, const std::vector<ShapeId>& shapes, const BoxInUnits& box,
                    bool keepAspect, int reference);

// Moves the shapes so that their box lines up with `target`'s: the alignment's bits 1 left,
// 2 right, 3 horizontal centre, 4 top, 8 bottom, 12 vertical centre (both directions may be
// given). Throws HostError for an alignment with neither.
void AlignToShape(Document& doc, const std::vector<ShapeId>& shapes, ShapeId target, int alignment);

}  // namespace hostsim::model
