/*
 * Cuts the corners of a path as fillets, scallops or chamfers. Each sub-path becomes pieces that
 * carry their start points. Each joint is sized from its turn angle and its neighbours' chords,
 * each piece is trimmed back by straight distance from its ends, and a connector arc or cut
 * bridges the trimmed ends. Open sub-paths keep their end points; a closed one is a ring whose
 * last piece meets the first.
 */
#include "hostsim/geometry/corner_path.h"

#include <algorithm>
#include <cmath>

namespace hostsim::geometry {

namespace {

using model::PathSegment;
using model::Point;

constexpr double kEpsilon = 1e-9;
constexpr double kSmoothAngle = M_PI / 360;  // half a degree

Point operator-(Point a, Point b) {
  return {a.x - b.x, a.y - b.y};
}
Point operator+(Point a, Point b) {
  return {a.x + b.x, a.y + b.y};
}
Point operator*(Point a, double k) {
  return {a.x * k, a.y * k};
}
double Dot(Point a, Point b) {
  return a.x * b.x + a.y * b.y;
}
double Length(Point a) {
  return std::hypot(a.x, a.y);
}
Point Unit(Point a) {
  const double l = Length(a);
  return l < kEpsilon ? Point{} : a * (1 / l);
}
Point Lerp(Point a, Point b, double t) {
  return a + (b - a) * t;
}
double AngleBetween(Point u, Point v) {
  // The clamp keeps rounding error in the dot product of unit vectors from pushing acos out of its
  // domain.
  return std::acos(std::clamp(Dot(u, v), -1.0, 1.0));
}

// A segment with the point it starts from.
struct Piece {
  Point from;
  PathSegment seg;

  bool IsCubic() const { return seg.kind == PathSegment::Kind::Cubic; }
  double Chord() const { return Length(seg.end - from); }

  Point At(double t) const {
    if (!IsCubic()) return Lerp(from, seg.end, t);
    const Point a = Lerp(from, seg.control1, t), b = Lerp(seg.control1, seg.control2, t),
                c = Lerp(seg.control2, seg.end, t);
    return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
  }

  // Unit directions of travel at the start and at the end.
  Point StartDirection() const {
    if (IsCubic()) {
      // When a control point sits on the end point, the direction comes from the other control,
      // and failing that from the chord.
      for (Point p : {seg.control1, seg.control2}) {
        if (Length(p - from) > kEpsilon) return Unit(p - from);
      }
    }
    return Unit(seg.end - from);
  }
  Point EndDirection() const {
    if (IsCubic()) {
      for (Point p : {seg.control2, seg.control1}) {
        if (Length(seg.end - p) > kEpsilon) return Unit(seg.end - p);
      }
    }
    return Unit(seg.end - from);
  }

  // The part between the parameters t0 <= t1 (de Casteljau).
  Piece Between(double t0, double t1) const {
    if (!IsCubic()) return {At(t0), {PathSegment::Kind::Line, {}, {}, At(t1)}};
    const Piece head = SplitLeft(t1);
    // After cutting at t1 the left part spans 0 to t1, so t0 maps to t0/t1: for 0.2 and 0.8 the
    // second split is at 0.25.
    return t1 < kEpsilon ? head : head.SplitRight(t0 / t1);
  }

 private:
  Piece SplitLeft(double t) const {
    const Point a = Lerp(from, seg.control1, t), b = Lerp(seg.control1, seg.control2, t),
                c = Lerp(seg.control2, seg.end, t);
    const Point d = Lerp(a, b, t), e = Lerp(b, c, t);
    return {from, {PathSegment::Kind::Cubic, a, d, Lerp(d, e, t)}};
  }
  Piece SplitRight(double t) const {
    const Point a = Lerp(from, seg.control1, t), b = Lerp(seg.control1, seg.control2, t),
                c = Lerp(seg.control2, seg.end, t);
    const Point d = Lerp(a, b, t), e = Lerp(b, c, t);
    return {Lerp(d, e, t), {PathSegment::Kind::Cubic, e, c, seg.end}};
  }
};

// The parameter of the first point whose straight distance from the start (or from the end)
// reaches `distance`.
double ParameterAt(const Piece& piece, double distance, bool fromEnd) {
  if (!piece.IsCubic()) {
    // Distance is along the chord: 3 on a line of length 12 gives t = 0.25, or 0.75 from the end.
    const double t = distance / piece.Chord();
    return fromEnd ? 1 - t : t;
  }
  const Point anchor = fromEnd ? piece.seg.end : piece.from;
  auto reach = [&](double s) { return Length(piece.At(fromEnd ? 1 - s : s) - anchor); };
  constexpr int kSamples = 64;
  double low = 0, high = 1;
  // Scans 64 steps for the first that reaches the distance; if none does, both bounds end at 1.
  for (int i = 1; i <= kSamples; ++i) {
    const double s = static_cast<double>(i) / kSamples;
    if (reach(s) >= distance) {
      high = s;
      break;
    }
    low = s;
  }
  // Bisection keeps high on the side that reaches the distance.
  for (int i = 0; i < 40; ++i) {
    const double mid = (low + high) / 2;
    (reach(mid) < distance ? low : high) = mid;
  }
  return fromEnd ? 1 - high : high;
}

// The arc or cut from `a` (entered along `inDir`) to `b` (left along `outDir`) that replaces
// the corner at `corner`.
PathSegment Connector(CornerStyle style, Point a, Point inDir, Point corner, Point b,
                      Point outDir) {
  const PathSegment cut{PathSegment::Kind::Line, {}, {}, b};
  if (style == CornerStyle::Chamfer) return cut;
  if (style == CornerStyle::Fillet) {
    const double turn = AngleBetween(inDir, outDir);
    if (turn < kEpsilon) return cut;
    // turn is the change of direction, so the chord between the tangent points is 2r sin(turn/2);
    // tangent points 2 from a right-angle corner give a chord of 2.83 and a radius of 2.
    const double radius = Length(b - a) / (2 * std::sin(turn / 2));
    // Cubic arc control length: for that quarter circle k = 4/3 * tan(pi/8) * 2, about 1.10.
    const double k = 4.0 / 3.0 * std::tan(turn / 4) * radius;
    return {PathSegment::Kind::Cubic, a + inDir * k, b - outDir * k, b};
  }
  // Scallop: an arc about the corner, whose tangents at both ends lean towards the chord.
  const Point ra = a - corner, rb = b - corner;
  const double sweep = AngleBetween(Unit(ra), Unit(rb));
  const double radius = (Length(ra) + Length(rb)) / 2;
  auto tangent = [&](Point r) {
    const Point t = Unit(Point{-r.y, r.x});
    // Of the two perpendiculars to a radius, the one pointing along the chord from a to b is
    // taken, so the curve leaves a and enters b heading towards b.
    return Dot(t, b - a) >= 0 ? t : t * -1;
  };
  const double k = 4.0 / 3.0 * std::tan(sweep / 4) * radius;
  return {PathSegment::Kind::Cubic, a + tangent(ra) * k, b - tangent(rb) * k, b};
}

// The segments of a sub-path, without empty ones, a closed one ending where it starts.
std::vector<Piece> PiecesOf(const model::SubPath& sub) {
  std::vector<Piece> pieces;
  Point from = sub.start;
  for (const auto& seg : sub.segments) {
    // A zero-length line, or a cubic whose controls and end all sit on its start, has no direction
    // and is dropped.
    const bool empty = seg.end == from && (seg.kind == PathSegment::Kind::Line ||
                                           (seg.control1 == from && seg.control2 == from));
    if (!empty) pieces.push_back({from, seg});
    from = seg.end;
  }
  // A closed sub-path whose last segment stops short of its start gets an explicit closing line,
  // so the joint at the start is a corner like the others.
  if (sub.closed && Length(from - sub.start) > kEpsilon) {
    pieces.push_back({from, {PathSegment::Kind::Line, {}, {}, sub.start}});
  }
  return pieces;
}

struct Corner {
  bool active = false;
  double in = 0;   // cut back along the entering piece
  double out = 0;  // cut back along the leaving piece
};

Corner CornerBetween(const Piece& entering, const Piece& leaving, CornerStyle style, double a,
                     double b) {
  Corner corner;
  const double turn = AngleBetween(entering.EndDirection(), leaving.StartDirection());
  // Under half a degree the path runs on smoothly, and near 180 degrees it doubles back; both are
  // left as they are.
  if (turn < kSmoothAngle || turn > M_PI - kSmoothAngle) return corner;
  // Each cut is capped at half its piece's chord, so the cuts from the two ends of one piece do
  // not cross.
  const double capIn = entering.Chord() / 2, capOut = leaving.Chord() / 2;
  if (style == CornerStyle::Chamfer) {
    corner.in = std::min(a, capIn);
    corner.out = std::min(b, capOut);
  } else {
    // For a right-angle turn and a = 2, a fillet cuts back 2 on each side (2 * tan 45°); a scallop
    // cuts back a itself. The shared cap keeps both cuts equal.
    const double wanted = style == CornerStyle::Fillet ? a * std::tan(turn / 2) : a;
    corner.in = corner.out = std::min({wanted, capIn, capOut});
  }
  corner.active = corner.in > kEpsilon && corner.out > kEpsilon;
  return corner;
}

model::SubPath CutSubPath(const model::SubPath& sub, CornerStyle style, double a, double b) {
  const std::vector<Piece> pieces = PiecesOf(sub);
  const std::size_t n = pieces.size();
  if (n < 2) return sub;
  const std::size_t nodes = sub.closed ? n : n - 1;  // node k joins piece k and piece k + 1
  std::vector<Corner> corners(nodes);
  std::vector<double> trimStart(n, 0), trimEnd(n, 0);
  for (std::size_t k = 0; k < nodes; ++k) {
    corners[k] = CornerBetween(pieces[k], pieces[(k + 1) % n], style, a, b);
    if (!corners[k].active) continue;
    trimEnd[k] = corners[k].in;
    trimStart[(k + 1) % n] = corners[k].out;
  }
  std::vector<Piece> trimmed;
  for (std::size_t i = 0; i < n; ++i) {
    double t0 = trimStart[i] > 0 ? ParameterAt(pieces[i], trimStart[i], false) : 0;
    double t1 = trimEnd[i] > 0 ? ParameterAt(pieces[i], trimEnd[i], true) : 1;
    // When the cuts from both ends pass each other, the piece shrinks to the point at their
    // midpoint.
    if (t0 > t1) t0 = t1 = (t0 + t1) / 2;
    trimmed.push_back(pieces[i].Between(t0, t1));
  }
  model::SubPath out;
  out.closed = sub.closed;
  // For a closed sub-path the start moves to the trimmed start of the first piece, which is where
  // the last joint's connector ends.
  out.start = trimmed.front().from;
  for (std::size_t k = 0; k < n; ++k) {
    const Piece& piece = trimmed[k];
    if (piece.IsCubic() || Length(piece.seg.end - piece.from) > kEpsilon)
      out.segments.push_back(piece.seg);
    if (k >= nodes || !corners[k].active) continue;
    const Piece& next = trimmed[(k + 1) % n];
    // The untrimmed end of piece k is the original corner, which a scallop arcs about.
    out.segments.push_back(Connector(style, piece.seg.end, piece.EndDirection(), pieces[k].seg.end,
                                     next.from, next.StartDirection()));
  }
  return out;
}

}  // namespace

model::Path CutCorners(const model::Path& path, CornerStyle style, double a, double b) {
  model::Path out;
  for (const auto& sub : path.subPaths) out.subPaths.push_back(CutSubPath(sub, style, a, b));
  return out;
}

}  // namespace hostsim::geometry
