// The outline of a curve: sub-paths of straight and cubic segments.
#pragma once

#include <optional>
#include <vector>

#include "hostsim/model/geometry.h"

namespace hostsim::model {

struct PathSegment {
  enum class Kind { Line, Cubic };
  Kind kind = Kind::Line;
  Point control1;  // cubic only
  Point control2;  // cubic only
  Point end;

  bool operator==(const PathSegment&) const = default;
};

struct SubPath {
  Point start;
  std::vector<PathSegment> segments;
  bool closed = true;

  bool operator==(const SubPath&) const = default;
};

struct Path {
  std::vector<SubPath> subPaths;

  // The exact extent of the drawn outline (cubic extrema included); empty for no points.
  std::optional<Rect> Bounds() const;
  void ApplyTransform(const Transform& t);
  // A closed four-sided sub-path around `r`.
  static SubPath Rectangle(const Rect& r);

  bool operator==(const Path&) const = default;
};

}  // namespace hostsim::model
