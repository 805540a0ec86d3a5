// A set of pixels made of rectangles: the shape of regions and of every clip.
#pragma once

#include <windef.h>

#include <optional>
#include <vector>

namespace gdi {

// Rectangles are half-open (right and bottom outside). A Region always keeps its
// rectangles disjoint, sorted top to bottom and left to right, in bands of equal top and
// bottom, with touching bands of equal spans merged; so two regions covering the same
// pixels have equal rectangle lists.
class Region {
 public:
  enum class Op { And, Or, Xor, Diff };

  Region() = default;
  explicit Region(const RECT& rect);

  static Region Combine(const Region& a, const Region& b, Op op);

  const std::vector<RECT>& Rects() const { return rects_; }
  bool Empty() const { return rects_.empty(); }
  // NULLREGION, SIMPLEREGION or COMPLEXREGION.
  int Complexity() const;
  // The smallest rectangle holding the region; all zero when it is empty.
  RECT Bounds() const;
  bool Contains(int x, int y) const;
  bool Intersects(const RECT& rect) const;
  void Offset(int dx, int dy);
  Region Intersected(const RECT& rect) const;

  bool operator==(const Region& other) const;

 private:
  static std::optional<Region> Shortcut(const Region& a, const Region& b, Op op);
  std::vector<RECT> rects_;
};

// Geometry helpers on half-open rectangles.
bool RectEmpty(const RECT& r);
RECT RectIntersection(const RECT& a, const RECT& b);
RECT NormalizedRect(const RECT& r);

}  // namespace gdi
