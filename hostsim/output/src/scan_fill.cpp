/*
 * Turns polygons into runs of covered pixels per row, using even-odd scan conversion sampled at
 * pixel centres. EdgesOf flattens every polygon into non-horizontal edges sorted by their top y.
 * ScanFill then walks the rows downward with one forward index into that list. At each row it adds
 * edges whose top has reached the row centre and drops those whose bottom has. Sorted crossing x
 * values are then paired into spans. An edge counts for centres with yTop <= centre < yBottom, so
 * a vertex where one edge ends and the next begins is crossed once, not twice.
 */
#include "scan_fill.h"

#include <algorithm>
#include <cmath>

namespace hostsim::output {

namespace {

// Stored with its upper end first. Its x at a row centre is xAtTop + (centre - yTop) * slope.
struct Edge {
  double yTop;     // smaller y
  double yBottom;  // larger y
  double xAtTop;
  double slope;  // dx per row
};

std::vector<Edge> EdgesOf(const Polygons& polygons) {
  std::vector<Edge> edges;
  for (const auto& polygon : polygons) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      PixelPoint a = polygon[i];
      // The modulo joins the last point back to the first, which closes the polygon.
      PixelPoint b = polygon[(i + 1) % polygon.size()];
      // Horizontal edges cross no row centre and would divide by zero. The sum is non-finite if
      // any coordinate is NaN or infinite, so such an edge is dropped as well.
      if (a.y == b.y || !std::isfinite(a.x + a.y + b.x + b.y)) continue;
      // After the swap, b.y > a.y, so the slope's divisor is positive.
      if (a.y > b.y) std::swap(a, b);
      edges.push_back({a.y, b.y, a.x, (b.x - a.x) / (b.y - a.y)});
    }
  }
  // Sorting by top lets ScanFill add edges in order with a single index, never searching back.
  std::sort(edges.begin(), edges.end(),
            [](const Edge& l, const Edge& r) { return l.yTop < r.yTop; });
  return edges;
}

}  // namespace

void ScanFill(const Polygons& polygons, int width, int height,
              const std::function<void(int, int, int)>& span) {
  const std::vector<Edge> edges = EdgesOf(polygons);
  std::vector<const Edge*> active;
  std::vector<double> crossings;
  std::size_t next = 0;
  // Scanning starts at the row of the highest edge top instead of row 0. With no edges, top is
  // height and no row runs. For example, a top of 4.7 floors to row 4, whose centre 4.5 lies above
  // the edge, so that edge joins at row 5. A negative top starts at row 0.
  const double top = edges.empty() ? height : std::floor(edges.front().yTop);
  const int firstRow = top > 0 ? static_cast<int>(std::min<double>(top, height)) : 0;
  for (int row = firstRow; row < height; ++row) {
    const double centre = row + 0.5;
    while (next < edges.size() && edges[next].yTop <= centre) active.push_back(&edges[next++]);
    // Pointers into edges stay valid because the const vector is never resized.
    std::erase_if(active, [&](const Edge* e) { return e->yBottom <= centre; });
    if (active.empty()) {
      // With no active edges and none left to add, no lower row can be covered.
      if (next == edges.size()) break;
      continue;
    }
    crossings.clear();
    for (const Edge* e : active) crossings.push_back(e->xAtTop + (centre - e->yTop) * e->slope);
    std::sort(crossings.begin(), crossings.end());
    // Crossings are paired 0-1, 2-3 and so on, which gives the even-odd rule. An unpaired last
    // crossing is ignored.
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // Pixels whose centres lie inside [left, right).
      const double left = std::ceil(crossings[i] - 0.5);
      // For example, crossings 2.3 and 5.7 give left ceil(1.8) = 2 and right ceil(5.2) = 6, so
      // pixels 2 to 5 are covered: centres 2.5 to 5.5. A crossing at exactly 5.5 as the right end
      // gives 5, which excludes pixel 5.
      const double right = std::ceil(crossings[i + 1] - 0.5);
      // Clamping before the cast keeps the span within 0..width and avoids converting out-of-range
      // doubles to int.
      const int x0 = static_cast<int>(std::clamp(left, 0.0, static_cast<double>(width)));
      const int x1 = static_cast<int>(std::clamp(right, 0.0, static_cast<double>(width)));
      if (x0 < x1) span(row, x0, x1);
    }
  }
}

}  // namespace hostsim::output
