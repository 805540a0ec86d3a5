// Points and axis-aligned rectangles in the page's coordinates: x to the right, y upwards,
// lengths in the internal unit. Reference points name the nine handles of a box.
#pragma once

namespace hostsim::model {

struct Point {
  double x = 0;
  double y = 0;
  bool operator==(const Point&) const = default;
};

struct Rect {
  double left = 0;
  double bottom = 0;
  double right = 0;
  double top = 0;

  // Normalised rectangle through two corners.
  static Rect FromCorners(Point a, Point b);
  static Rect FromOriginSize(double left, double bottom, double width, double height);

  double Width() const { return right - left; }
  double Height() const { return top - bottom; }
  Point Centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
  Rect United(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

// Reference points: 1 top-right, 2 top-middle, 3 top-left, 4 middle-left, 5 bottom-left,
// 6 bottom-middle, 7 bottom-right, 8 middle-right, 9 centre.
inline constexpr int kReferenceTopLeft = 3;
inline constexpr int kReferenceCentre = 9;

bool IsReferencePoint(int code);

// Throws HostError (E_INVALIDARG) for a code outside 1 to 9.
void RequireReferencePoint(int code);

// The handle `code` of `box`. Precondition: IsReferencePoint(code).
Point ReferencePoint(const Rect& box, int code);

// An affine map p -> (sx * (p.x - ox) + ox + dx, sy * (p.y - oy) + oy + dy): scaling about an
// origin followed by a move. Shapes apply it to all their geometry.
struct Transform {
  double sx = 1, sy = 1;
  double ox = 0, oy = 0;
  double dx = 0, dy = 0;

  static Transform Translation(double dx, double dy);
  static Transform Scaling(double sx, double sy, Point about);

  // Inline: paths apply it to each of their points.
  Point Apply(Point p) const { return {sx * (p.x - ox) + ox + dx, sy * (p.y - oy) + oy + dy}; }
  Rect Apply(const Rect& r) const;
};

}  // namespace hostsim::model
