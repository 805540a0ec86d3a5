/*
 * Builds the outlines that shapes draw as curves. Rectangles may have rounded, scalloped or
 * chamfered corners, and ellipses are made of four arcs. Curve and polygon paths are copied, text
 * goes through TextOutline at its first baseline, and dimensions are split into an open line and a
 * label. AppendShapeOutline dispatches on kind, HasOutline lists the kinds it accepts, and any
 * other kind throws.
 */
#include "hostsim/geometry/outline_paths.h"

#include <algorithm>
#include <string>

#include "hostsim/geometry/text_outlines.h"
#include "hostsim/model/host_error.h"

namespace hostsim::geometry {

namespace {

using model::PathSegment;
using model::Point;
using model::SubPath;

// Control distance of a cubic quarter circle, as a fraction of the radius.
constexpr double kQuarterArc = 0.5522847498307936;

Point Lerp(Point a, Point b, double t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

void LineTo(SubPath& sub, Point p) {
  const Point from = sub.segments.empty() ? sub.start : sub.segments.back().end;
  // A side fully taken up by its two corners adds no zero-length segment.
  if (from == p) return;
  sub.segments.push_back({PathSegment::Kind::Line, {}, {}, p});
}

// The corner at `corner` entered at `a` and left at `b`, both on the corner's sides.
void CornerTo(SubPath& sub, Point a, Point corner, Point b, model::CornerType type) {
  switch (type) {
    case model::CornerType::Round:
      // The controls run from each tangent point towards the corner, tracing a quarter circle
      // centred on the point opposite the corner.
      sub.segments.push_back({PathSegment::Kind::Cubic, Lerp(a, corner, kQuarterArc),
                              Lerp(b, corner, kQuarterArc), b});
      return;
    case model::CornerType::Scallop: {
      // A quarter circle about the corner bulges towards the square's far vertex.
      const Point far{a.x + b.x - corner.x, a.y + b.y - corner.y};
      sub.segments.push_back(
          {PathSegment::Kind::Cubic, Lerp(a, far, kQuarterArc), Lerp(b, far, kQuarterArc), b});
      return;
    }
    case model::CornerType::Chamfer:
      LineTo(sub, b);
      return;
  }
}

constexpr double kLabelLift =
    1.0;  // millimetres between a dimension's line and its label's baseline

}  // namespace

DimensionParts SplitDimension(const model::Shape& dimension) {
  DimensionParts parts;
  parts.line = dimension.path;
  // Every sub-path is opened, so the line does not close back on itself.
  for (auto& sub : parts.line.subPaths) sub.closed = false;
  // Without bounds there is no label, and parts.label stays empty.
  if (const auto extent = dimension.path.Bounds()) {
    const Point middle = extent->Centre();
    // The label's baseline sits kLabelLift above the centre of the line's bounds.
    parts.label = TextOutline(dimension.text, {middle.x, middle.y + kLabelLift});
  }
  return parts;
}

SubPath RectangleOutline(const model::Rect& box, const std::array<double, 4>& radii,
                         model::CornerType type) {
  // Radii are read in the order top-left, top-right, bottom-right, bottom-left.
  const auto [tl, tr, br, bl] = radii;
  const double l = box.left, r = box.right, t = box.top, b = box.bottom;
  SubPath sub;
  sub.closed = true;
  // Corners step from t towards b by subtraction, so top is the larger y. The path starts at the
  // end of the top-left corner and runs clockwise on the page.
  sub.start = {l + tl, t};
  // Four sides, and a corner with the side a chamfer adds at most.
  sub.segments.reserve(
      4 + 2 * static_cast<std::size_t>(std::count_if(radii.begin(), radii.end(),
                                                     [](double radius) { return radius > 0; })));
  LineTo(sub, {r - tr, t});
  if (tr > 0) CornerTo(sub, {r - tr, t}, {r, t}, {r, t - tr}, type);
  LineTo(sub, {r, b + br});
  if (br > 0) CornerTo(sub, {r, b + br}, {r, b}, {r - br, b}, type);
  LineTo(sub, {l + bl, b});
  if (bl > 0) CornerTo(sub, {l + bl, b}, {l, b}, {l, b + bl}, type);
  LineTo(sub, {l, t - tl});
  if (tl > 0) CornerTo(sub, {l, t - tl}, {l, t}, {l + tl, t}, type);
  LineTo(sub, sub.start);
  return sub;
}

SubPath EllipseOutline(const model::Rect& box) {
  const Point c = box.Centre();
  const double rx = box.Width() / 2, ry = box.Height() / 2;
  // Each quarter ellipse is one cubic whose controls sit kQuarterArc of each radius from its ends.
  const double kx = rx * kQuarterArc, ky = ry * kQuarterArc;
  SubPath sub;
  sub.closed = true;
  // Starts at the rightmost point and runs through the top, left and bottom points.
  sub.start = {c.x + rx, c.y};
  sub.segments = {
      {PathSegment::Kind::Cubic, {c.x + rx, c.y + ky}, {c.x + kx, c.y + ry}, {c.x, c.y + ry}},
      {PathSegment::Kind::Cubic, {c.x - kx, c.y + ry}, {c.x - rx, c.y + ky}, {c.x - rx, c.y}},
      {PathSegment::Kind::Cubic, {c.x - rx, c.y - ky}, {c.x - kx, c.y - ry}, {c.x, c.y - ry}},
      {PathSegment::Kind::Cubic, {c.x + kx, c.y - ry}, {c.x + rx, c.y - ky}, {c.x + rx, c.y}},
  };
  return sub;
}

bool HasOutline(model::ShapeKind kind) {
  switch (kind) {
    case model::ShapeKind::Rectangle:
    case model::ShapeKind::Ellipse:
    case model::ShapeKind::Curve:
    case model::ShapeKind::Polygon:
    case model::ShapeKind::Text:
    case model::ShapeKind::Dimension:
      return true;
    default:
      return false;
  }
}

model::Path ShapeOutline(const model::Shape& shape) {
  model::Path path;
  AppendShapeOutline(shape, path);
  return path;
}

void AppendShapeOutline(const model::Shape& shape, model::Path& path) {
  auto& subPaths = path.subPaths;
  const auto moveIn = [&](model::Path&& more) {
    for (auto& sub : more.subPaths) subPaths.push_back(std::move(sub));
  };
  switch (shape.kind) {
    case model::ShapeKind::Rectangle:
      subPaths.push_back(RectangleOutline(shape.box, shape.cornerRadii, shape.cornerType));
      return;
    case model::ShapeKind::Ellipse:
      subPaths.push_back(EllipseOutline(shape.box));
      return;
    case model::ShapeKind::Curve:
    case model::ShapeKind::Polygon:
      subPaths.insert(subPaths.end(), shape.path.subPaths.begin(), shape.path.subPaths.end());
      return;
    case model::ShapeKind::Text:
      // Text outlines are placed at the first baseline the text box gives.
      moveIn(TextOutline(shape.text, FirstBaseline(shape.box, shape.text)));
      return;
    case model::ShapeKind::Dimension: {
      DimensionParts parts = SplitDimension(shape);
      moveIn(std::move(parts.line));
      moveIn(std::move(parts.label));
      return;
    }
    default:
      // Kinds outside those HasOutline lists end here.
      throw model::HostError(E_FAIL, "A " + std::string(model::KindName(shape.kind)) +
                                         " has no outline to draw as curves");
  }
}

}  // namespace hostsim::geometry
