/*
 * Builds axis-aligned rectangles, maps reference-point codes onto points of a rectangle, and
 * creates translation and scaling transforms. The rectangle helpers keep left no greater than
 * right and bottom no greater than top.
 */
#include "hostsim/model/geometry.h"

#include <algorithm>
#include <string>

#include "hostsim/model/host_error.h"

namespace hostsim::model {

// Orders each pair of coordinates, so the two corners may be given in any order.
Rect Rect::FromCorners(Point a, Point b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

Rect Rect::FromOriginSize(double left, double bottom, double width, double height) {
  return FromCorners({left, bottom}, {left + width, bottom + height});
}

Rect Rect::United(const Rect& other) const {
  return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
          std::max(top, other.top)};
}

bool IsReferencePoint(int code) {
  return code >= 1 && code <= 9;
}

// Codes 1 to 9 are accepted; anything else throws E_INVALIDARG.
void RequireReferencePoint(int code) {
  if (!IsReferencePoint(code))
    throw HostError(E_INVALIDARG, "Unknown reference point " + std::to_string(code));
}

// 1 is top-right, 2 top centre, 3 top-left, 4 left middle, 5 bottom-left, 6 bottom centre, 7
// bottom-right and 8 right middle. Code 9, like any other code that reaches here, gives the
// centre.
Point ReferencePoint(const Rect& box, int code) {
  const Point c = box.Centre();
  switch (code) {
    case 1:
      return {box.right, box.top};
    case 2:
      return {c.x, box.top};
    case 3:
      return {box.left, box.top};
    case 4:
      return {box.left, c.y};
    case 5:
      return {box.left, box.bottom};
    case 6:
      return {c.x, box.bottom};
    case 7:
      return {box.right, box.bottom};
    case 8:
      return {box.right, c.y};
    default:
      return c;
  }
}

Transform Transform::Translation(double dx, double dy) {
  Transform t;
  t.dx = dx;
  t.dy = dy;
  return t;
}

Transform Transform::Scaling(double sx, double sy, Point about) {
  Transform t;
  t.sx = sx;
  t.sy = sy;
  t.ox = about.x;
  t.oy = about.y;
  return t;
}

// Maps two opposite corners and rebuilds the rectangle with FromCorners. A negative scale that
// swaps the corners therefore still gives an ordered rectangle.
Rect Transform::Apply(const Rect& r) const {
  return Rect::FromCorners(Apply(Point{r.left, r.bottom}), Apply(Point{r.right, r.top}));
}

}  // namespace hostsim::model
