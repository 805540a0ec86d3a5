/*
 * Works out the tight bounds of a path, moves its points through a transform, and builds closed
 * rectangle sub-paths. Bounds looks at every start and end point. For each cubic segment it also
 * looks at the interior points where x or y turns, so control points that stick out do not make
 * the box larger.
 */
#include "hostsim/model/path.h"

#include <algorithm>
#include <cmath>

namespace hostsim::model {

namespace {

// Starts the box at the first point, then grows it one point at a time.
void Include(std::optional<Rect>& box, Point p) {
  if (!box) {
    box = Rect{p.x, p.y, p.x, p.y};
  } else {
    box = box->United(Rect{p.x, p.y, p.x, p.y});
  }
}

// Bernstein form of a cubic Bézier in one coordinate.
double CubicAt(double a, double b, double c, double d, double t) {
  const double u = 1 - t;
  return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
}

// Parameters in (0, 1) where one coordinate of a cubic has a turning point.
std::vector<double> TurningPoints(double a, double b, double c, double d) {
  // Derivative / 3: qa t^2 + qb t + qc
  const double qa = -a + 3 * b - 3 * c + d;
  // These are the coefficients of the derivative divided by 3. For a=0, b=1, c=1, d=0 they give
  // qa=0, qb=-2 and qc=1.
  const double qb = 2 * (a - 2 * b + c);
  const double qc = b - a;
  std::vector<double> roots;
  // When qa is near zero the derivative is linear. In the example above its single root is t=0.5,
  // where CubicAt gives 0.75.
  if (std::abs(qa) < 1e-12) {
    if (std::abs(qb) > 1e-12) roots.push_back(-qc / qb);
  } else {
    const double disc = qb * qb - 4 * qa * qc;
    if (disc >= 0) {
      const double s = std::sqrt(disc);
      roots.push_back((-qb + s) / (2 * qa));
      roots.push_back((-qb - s) / (2 * qa));
    }
  }
  // Roots at or beyond the ends are dropped, because the endpoints are already included.
  std::erase_if(roots, [](double t) { return t <= 0 || t >= 1; });
  return roots;
}

}  // namespace

// Returns no value when the path has no sub-paths.
std::optional<Rect> Path::Bounds() const {
  std::optional<Rect> box;
  for (const auto& sub : subPaths) {
    Include(box, sub.start);
    Point from = sub.start;
    for (const auto& seg : sub.segments) {
      Include(box, seg.end);
      if (seg.kind == PathSegment::Kind::Cubic) {
        for (double t : TurningPoints(from.x, seg.control1.x, seg.control2.x, seg.end.x)) {
          Include(box, {CubicAt(from.x, seg.control1.x, seg.control2.x, seg.end.x, t),
                        CubicAt(from.y, seg.control1.y, seg.control2.y, seg.end.y, t)});
        }
        for (double t : TurningPoints(from.y, seg.control1.y, seg.control2.y, seg.end.y)) {
          Include(box, {CubicAt(from.x, seg.control1.x, seg.control2.x, seg.end.x, t),
                        CubicAt(from.y, seg.control1.y, seg.control2.y, seg.end.y, t)});
        }
      }
      // Each segment starts where the one before it ended.
      from = seg.end;
    }
  }
  return box;
}

void Path::ApplyTransform(const Transform& t) {
  for (auto& sub : subPaths) {
    sub.start = t.Apply(sub.start);
    for (auto& seg : sub.segments) {
      // A line's control points are unused, so they are left as they are.
      if (seg.kind == PathSegment::Kind::Cubic) {
        seg.control1 = t.Apply(seg.control1);
        seg.control2 = t.Apply(seg.control2);
      }
      seg.end = t.Apply(seg.end);
    }
  }
}

// Runs top-left, top-right, bottom-right, bottom-left, and back to top-left. The last segment
// repeats the start point even though the sub-path is also marked closed.
SubPath Path::Rectangle(const Rect& r) {
  SubPath sub;
  sub.start = {r.left, r.top};
  sub.segments = {{PathSegment::Kind::Line, {}, {}, {r.right, r.top}},
                  {PathSegment::Kind::Line, {}, {}, {r.right, r.bottom}},
                  {PathSegment::Kind::Line, {}, {}, {r.left, r.bottom}},
                  {PathSegment::Kind::Line, {}, {}, {r.left, r.top}}};
  sub.closed = true;
  return sub;
}

}  // namespace hostsim::model
