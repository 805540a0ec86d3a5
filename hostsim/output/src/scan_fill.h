// Even-odd scan conversion of polygons onto a pixel grid: which pixels a filled outline
// covers, sampling each pixel at its centre (as SVG renderers do without anti-aliasing).
#pragma once

#include <functional>
#include <vector>

namespace hostsim::output {

struct PixelPoint {
  double x = 0;
  double y = 0;  // pixel rows, downwards
};

// Closed polygons (the last point joins the first).
using Polygons = std::vector<std::vector<PixelPoint>>;

// Calls `span(y, x0, x1)` for each run of covered pixels x0 <= x < x1 in row y, for rows
// 0 <= y < height and columns 0 <= x < width only. Edges are kept in an active list, so
// the cost grows with the rows and the edges that cross them, not their product.
void ScanFill(const Polygons& polygons, int width, int height,
              const std::function<void(int, int, int)>& span);

}  // namespace hostsim::output
