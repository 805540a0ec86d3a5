/*
 * Combines rectangle sets with a band sweep. Combine first tries Shortcut, then cuts the plane at
 * every distinct top and bottom edge of both inputs. For each band between neighbouring edges,
 * SpansIn collects each side's spans and CombineSpans applies the boolean op cell by cell between
 * distinct x edges. Equal touching bands are merged, and the bands are then written back out as
 * rectangles. The queries loop over the stored rectangles, and the free helpers at the end supply
 * the half-open rectangle maths used by all of them.
 */
#include "region.h"

#include <wingdi.h>

#include <algorithm>

namespace gdi {
namespace {

// A run [left, right) of one band; equality lets Combine see that two touching bands can merge.
struct Span {
  LONG left;
  LONG right;
  bool operator==(const Span&) const = default;
};

// Rows [top, bottom) sharing one list of spans, kept in left-to-right order because CombineSpans
// walks sorted x edges.
struct Band {
  LONG top;
  LONG bottom;
  std::vector<Span> spans;
};

// The spans of `rects` that cover the whole horizontal band [top, bottom); a band comes
// from the union of both regions' edges, so a rectangle either covers it or misses it.
std::vector<Span> SpansIn(const std::vector<RECT>& rects, LONG top, LONG bottom) {
  std::vector<Span> spans;
  for (const RECT& r : rects) {
    if (r.top <= top && r.bottom >= bottom) spans.push_back({r.left, r.right});
  }
  return spans;
}

// The interval lies between neighbouring distinct edges of both span lists, so no span edge falls
// strictly inside it: a span either holds the whole interval or misses it.
bool Inside(const std::vector<Span>& spans, LONG left, LONG right) {
  for (const Span& s : spans) {
    if (s.left <= left && s.right >= right) return true;
  }
  return false;
}

// The per-cell truth of each op; the final return is only reached for a value outside the four
// enumerators.
bool Apply(Region::Op op, bool a, bool b) {
  switch (op) {
    case Region::Op::And:
      return a && b;
    case Region::Op::Or:
      return a || b;
    case Region::Op::Xor:
      return a != b;
    case Region::Op::Diff:
      return a && !b;
  }
  return false;
}

// Example with a = {[0,10)}, b = {[5,15)} and Xor: xs = 0, 5, 10, 15; [0,5) is a only and kept,
// [5,10) is in both and dropped, [10,15) is b only and kept, giving {[0,5), [10,15)}. With Or, the
// three cells join into [0,15).
std::vector<Span> CombineSpans(const std::vector<Span>& a, const std::vector<Span>& b,
                               Region::Op op) {
  std::vector<LONG> xs;
  for (const Span& s : a) xs.insert(xs.end(), {s.left, s.right});
  for (const Span& s : b) xs.insert(xs.end(), {s.left, s.right});
  std::sort(xs.begin(), xs.end());
  // Duplicate edges are dropped so that no zero-width cell is tested.
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  std::vector<Span> out;
  for (size_t i = 0; i + 1 < xs.size(); ++i) {
    if (!Apply(op, Inside(a, xs[i], xs[i + 1]), Inside(b, xs[i], xs[i + 1]))) continue;
    // A cell touching the previous kept cell extends it, so every output span is maximal.
    if (!out.empty() && out.back().right == xs[i]) {
      out.back().right = xs[i + 1];
    } else {
      out.push_back({xs[i], xs[i + 1]});
    }
  }
  return out;
}

}  // namespace

// An empty rectangle stores nothing, so Empty(), Complexity() and equality see the same empty list
// as Region().
Region::Region(const RECT& rect) {
  if (!RectEmpty(rect)) rects_.push_back(rect);
}

// The cases that need no sweep: an empty side, two rectangles cut, regions far apart. Their
// results are already in the canonical form.
std::optional<Region> Region::Shortcut(const Region& a, const Region& b, Op op) {
  // `apart` is also true when either side is empty, because an empty Bounds() is all zero.
  const bool apart = a.Empty() || b.Empty() || RectEmpty(RectIntersection(a.Bounds(), b.Bounds()));
  switch (op) {
    case Op::And:
      if (apart) return Region();
      // One intersected rectangle is already canonical; if it is empty, RectIntersection returns
      // zeros and the constructor keeps nothing.
      if (a.rects_.size() == 1 && b.rects_.size() == 1)
        return Region(RectIntersection(a.rects_.front(), b.rects_.front()));
      return std::nullopt;
    case Op::Diff:
      if (apart) return a;
      return std::nullopt;
    case Op::Or:
    case Op::Xor:
      // Two non-empty regions go to the sweep even when far apart, since their rectangles must be
      // interleaved in band order.
      if (a.Empty()) return b;
      if (b.Empty()) return a;
      return std::nullopt;
  }
  return std::nullopt;
}

Region Region::Combine(const Region& a, const Region& b, Op op) {
  if (std::optional<Region> quick = Shortcut(a, b, op)) return std::move(*quick);
  std::vector<LONG> ys;
  for (const RECT& r : a.rects_) ys.insert(ys.end(), {r.top, r.bottom});
  for (const RECT& r : b.rects_) ys.insert(ys.end(), {r.top, r.bottom});
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

  std::vector<Band> bands;
  for (size_t i = 0; i + 1 < ys.size(); ++i) {
    std::vector<Span> spans =
        CombineSpans(SpansIn(a.rects_, ys[i], ys[i + 1]), SpansIn(b.rects_, ys[i], ys[i + 1]), op);
    // A band with no spans is skipped, which leaves a gap so the band after it cannot merge
    // across.
    if (spans.empty()) continue;
    // Example: Or of {0,0,10,5} and {0,5,10,10} gives ys 0, 5, 10; both bands hold [0,10), so they
    // merge into one band and the result is a single rectangle.
    if (!bands.empty() && bands.back().bottom == ys[i] && bands.back().spans == spans) {
      bands.back().bottom = ys[i + 1];
    } else {
      bands.push_back({ys[i], ys[i + 1], std::move(spans)});
    }
  }
  Region result;
  // Bands come out top to bottom and spans left to right, which is the order operator== relies on.
  for (const Band& band : bands) {
    for (const Span& s : band.spans)
      result.rects_.push_back({s.left, band.top, s.right, band.bottom});
  }
  return result;
}

int Region::Complexity() const {
  if (rects_.empty()) return NULLREGION;
  return rects_.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

RECT Region::Bounds() const {
  if (rects_.empty()) return {0, 0, 0, 0};
  RECT b = rects_.front();
  for (const RECT& r : rects_) {
    b.left = std::min(b.left, r.left);
    b.top = std::min(b.top, r.top);
    b.right = std::max(b.right, r.right);
    b.bottom = std::max(b.bottom, r.bottom);
  }
  return b;
}

bool Region::Contains(int x, int y) const {
  for (const RECT& r : rects_) {
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
  }
  return false;
}

bool Region::Intersects(const RECT& rect) const {
  for (const RECT& r : rects_) {
    if (!RectEmpty(RectIntersection(r, rect))) return true;
  }
  return false;
}

// Moving every rectangle by the same amount keeps their order and merging, so the region stays
// canonical.
void Region::Offset(int dx, int dy) {
  for (RECT& r : rects_) {
    r.left += dx;
    r.right += dx;
    r.top += dy;
    r.bottom += dy;
  }
}

Region Region::Intersected(const RECT& rect) const {
  // One rectangle is cut directly; more may leave equal bands to merge, which Combine does.
  if (rects_.size() == 1) return Region(RectIntersection(rects_.front(), rect));
  return Combine(*this, Region(rect), Op::And);
}

// Equality compares the lists in order; because both regions are canonical, this equals comparing
// pixels.
bool Region::operator==(const Region& other) const {
  if (rects_.size() != other.rects_.size()) return false;
  for (size_t i = 0; i < rects_.size(); ++i) {
    const RECT& a = rects_[i];
    const RECT& b = other.rects_[i];
    if (a.left != b.left || a.top != b.top || a.right != b.right || a.bottom != b.bottom)
      return false;
  }
  return true;
}

bool RectEmpty(const RECT& r) {
  return r.left >= r.right || r.top >= r.bottom;
}

RECT RectIntersection(const RECT& a, const RECT& b) {
  RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
         std::min(a.bottom, b.bottom)};
  // Every empty result is made all zero, so empty intersections compare alike.
  if (RectEmpty(r)) return {0, 0, 0, 0};
  return r;
}

// Example: {10, 5, 0, 0} becomes {0, 0, 10, 5}.
RECT NormalizedRect(const RECT& r) {
  return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
          std::max(r.top, r.bottom)};
}

}  // namespace gdi
