/*
 * Names shape kinds and corner types, says which kinds take a fill, and applies a transform to a
 * shape's own geometry. It also gives a shape's own bounds, taken from its path or its box
 * depending on the kind.
 */
#include "hostsim/model/shape.h"

#include <cmath>

namespace hostsim::model {

// An enum value outside the listed cases gives "unknown".
std::string_view KindName(ShapeKind kind) {
  switch (kind) {
    case ShapeKind::Rectangle:
      return "rectangle";
    case ShapeKind::Ellipse:
      return "ellipse";
    case ShapeKind::Curve:
      return "curve";
    case ShapeKind::Polygon:
      return "polygon";
    case ShapeKind::Bitmap:
      return "bitmap";
    case ShapeKind::Text:
      return "text";
    case ShapeKind::Group:
      return "group";
    case ShapeKind::Guideline:
      return "guideline";
    case ShapeKind::Dimension:
      return "dimension";
  }
  return "unknown";
}

std::string_view CornerTypeName(CornerType type) {
  switch (type) {
    case CornerType::Round:
      return "round";
    case CornerType::Scallop:
      return "scallop";
    case CornerType::Chamfer:
      return "chamfer";
  }
  return "unknown";
}

// Bitmaps, groups, guidelines and dimensions have no fill.
bool CanHaveFill(ShapeKind kind) {
  switch (kind) {
    case ShapeKind::Rectangle:
    case ShapeKind::Ellipse:
    case ShapeKind::Curve:
    case ShapeKind::Polygon:
    case ShapeKind::Text:
      return true;
    default:
      return false;
  }
}

void TransformOwnGeometry(Shape& shape, const Transform& t) {
  // Both the box and the path are moved, whatever the kind.
  shape.box = t.Apply(shape.box);
  shape.path.ApplyTransform(t);
  if (shape.kind == ShapeKind::Rectangle) {
    // Corner radii scale by the smaller absolute factor, so sx=2 and sy=0.5 halves them. A
    // negative scale does not make them negative.
    const double factor = std::min(std::abs(t.sx), std::abs(t.sy));
    for (double& r : shape.cornerRadii) r *= factor;
  }
  // Artistic text size follows the vertical scale only.
  if (shape.kind == ShapeKind::Text && shape.text.type == kArtisticText)
    shape.text.fontSize *= std::abs(t.sy);
}

// A group has no bounds of its own here. Path-based kinds measure their path, and the other kinds
// use their stored box.
std::optional<Rect> OwnBounds(const Shape& shape) {
  switch (shape.kind) {
    case ShapeKind::Group:
      return std::nullopt;
    case ShapeKind::Curve:
    case ShapeKind::Polygon:
    case ShapeKind::Dimension:
      return shape.path.Bounds();
    default:
      return shape.box;
  }
}

}  // namespace hostsim::model
