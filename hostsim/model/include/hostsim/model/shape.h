// One shape of a document, as data. Containers (layers, groups, PowerClip contents) hold
// shapes by id; the document keeps the records and the parent of each.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "hostsim/model/bitmap.h"
#include "hostsim/model/fill.h"
#include "hostsim/model/geometry.h"
#include "hostsim/model/path.h"
#include "hostsim/model/text.h"

namespace hostsim::model {

using ShapeId = std::uint32_t;
using LayerId = std::uint32_t;

// The values are the host's type codes (`GetType`).
enum class ShapeKind {
  Rectangle = 1,
  Ellipse = 2,
  Curve = 3,
  Polygon = 4,
  Bitmap = 5,
  Text = 6,
  Group = 7,
  Guideline = 9,
  Dimension = 20,
};

inline int TypeCode(ShapeKind kind) {
  return static_cast<int>(kind);
}
// The lower-case word of the query language: "rectangle", "ellipse", ...
std::string_view KindName(ShapeKind kind);

// How a rectangle's corners are shaped; the radii say how far along the sides they reach.
enum class CornerType { Round = 0, Scallop = 1, Chamfer = 2 };
// "round", "scallop" or "chamfer", as the document's JSON writes it.
std::string_view CornerTypeName(CornerType type);

// Where a shape lives: on a layer, among a group's members or in a shape's PowerClip.
struct ContainerRef {
  enum class Kind { Layer, Group, PowerClip };
  Kind kind = Kind::Layer;
  std::uint32_t id = 0;  // the layer id, or the id of the group or PowerClip owner

  bool operator==(const ContainerRef&) const = default;
};

struct Shape {
  ShapeId id = 0;
  ShapeKind kind = ShapeKind::Rectangle;
  std::u16string name;

  // Geometry by kind. Rectangles, ellipses, bitmaps and texts occupy `box` (a paragraph
  // text's frame, an artistic text's extent). Curves, polygons and dimensions draw `path`.
  // A guideline passes through `box`'s bottom-left corner at `guidelineAngle` degrees.
  // Groups have no geometry of their own.
  Rect box;
  std::array<double, 4>
      cornerRadii{};  // rectangles: top-left, top-right, bottom-right, bottom-left
  CornerType cornerType = CornerType::Round;  // rectangles
  Path path;
  TextData text;                             // texts; a dimension's label
  std::shared_ptr<const BitmapData> bitmap;  // pixels never change, so copies share them
  double guidelineAngle = 0;

  Fill fill;
  Outline outline;
  std::map<std::u16string, std::u16string> objectData;  // field name -> value
  bool locked = false;

  std::vector<ShapeId> members;       // groups, bottom first
  std::vector<ShapeId> clipContents;  // PowerClip contents, bottom first

  bool operator==(const Shape&) const = default;
};

// Whether the host lets a shape of this kind take a fill.
bool CanHaveFill(ShapeKind kind);

// Applies `t` to the geometry of one shape (not to its members or PowerClip contents).
// Artistic texts scale their font with the vertical factor.
void TransformOwnGeometry(Shape& shape, const Transform& t);

// The extent of one shape's own geometry; groups have none.
std::optional<Rect> OwnBounds(const Shape& shape);

}  // namespace hostsim::model
