#include "hostsim/output/page_raster.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "hostsim/geometry/outline_paths.h"
#include "hostsim/model/host_error.h"
#include "scan_fill.h"

namespace hostsim::output {

namespace {

using namespace model;

constexpr std::uint32_t kPaper = 0xFFFFFF;

// A flattened sub-path in pixels.
struct Polyline {
  std::vector<PixelPoint> points;
  bool closed = true;
};

std::uint32_t packed(const std::array<int, 3>& rgb) {
  return static_cast<std::uint32_t>(rgb[0]) << 16 | static_cast<std::uint32_t>(rgb[1]) << 8 |
         static_cast<std::uint32_t>(rgb[2]);
}

std::uint32_t packed(const Colour& colour) {
  return packed(colour.toRgb());
}

// `value` as a pixel index from 0 to `limit`; positions far off the image (or not numbers)
// land on its edges.
int pixelIndex(double value, int limit) {
  if (!(value > 0)) return 0;
  return value >= limit ? limit : static_cast<int>(value);
}

// The colour of a fountain's ramp at `t` (0 to 1), blending the stops on each side.
std::uint32_t rampColour(const std::vector<ColourStop>& ramp, double t) {
  const double at = std::clamp(t, 0.0, 1.0) * 100;
  std::size_t upper = 1;
  while (upper + 1 < ramp.size() && ramp[upper].position < at) ++upper;
  const ColourStop& a = ramp[upper - 1];
  const ColourStop& b = ramp[upper];
  const double span = b.position - a.position;
  const double f = span > 0 ? std::clamp((at - a.position) / span, 0.0, 1.0) : 1.0;
  const auto ca = a.colour.toRgb();
  const auto cb = b.colour.toRgb();
  std::array<int, 3> mixed{};
  for (int i = 0; i < 3; ++i) mixed[i] = static_cast<int>(std::lround(ca[i] + (cb[i] - ca[i]) * f));
  return packed(mixed);
}

// Draws one page's shapes into an image, each through a clip mask when PowerClip contents
// are drawn (empty: no clip).
class PagePainter {
 public:
  PagePainter(PageImage& image, double pageHeight, double scale)
      : image_(image), pageHeight_(pageHeight), scale_(scale) {}

  void drawShape(const DocumentContent& content, ShapeId id) {
    const Shape& s = content.shape(id);
    if (s.kind == ShapeKind::Group) {
      for (ShapeId member : s.members) drawShape(content, member);
    } else {
      drawOwn(s);
    }
    if (s.clipContents.empty() || !geometry::hasOutline(s.kind)) return;
    std::vector<std::uint8_t> outer = clip_;
    clip_ = maskOf(polygonsOf(flatten(geometry::shapeOutline(s))));
    for (ShapeId inside : s.clipContents) drawShape(content, inside);
    clip_ = std::move(outer);
  }

 private:
  PixelPoint toPixel(Point p) const { return {p.x * scale_, (pageHeight_ - p.y) * scale_}; }

  std::vector<Polyline> flatten(const Path& path) const {
    std::vector<Polyline> lines;
    for (const SubPath& sub : path.subPaths) {
      Polyline line{{toPixel(sub.start)}, sub.closed};
      Point from = sub.start;
      for (const PathSegment& seg : sub.segments) {
        if (seg.kind == PathSegment::Kind::Cubic) addCubic(line, from, seg);
        line.points.push_back(toPixel(seg.end));
        from = seg.end;
      }
      lines.push_back(std::move(line));
    }
    return lines;
  }

  // The inner points of a cubic, about two pixels apart along its control polygon.
  void addCubic(Polyline& line, Point p0, const PathSegment& seg) const {
    const auto length = [](Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); };
    const double reach = (length(p0, seg.control1) + length(seg.control1, seg.control2) +
                          length(seg.control2, seg.end)) *
                         scale_;
    const int pieces = std::clamp(pixelIndex(std::ceil(reach / 2), 64), 2, 64);
    for (int i = 1; i < pieces; ++i) {
      const double t = static_cast<double>(i) / pieces, u = 1 - t;
      const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
      line.points.push_back(
          toPixel({a * p0.x + b * seg.control1.x + c * seg.control2.x + d * seg.end.x,
                   a * p0.y + b * seg.control1.y + c * seg.control2.y + d * seg.end.y}));
    }
  }

  static Polygons polygonsOf(const std::vector<Polyline>& lines) {
    Polygons polygons;
    for (const auto& line : lines) polygons.push_back(line.points);
    return polygons;
  }

  std::vector<std::uint8_t> maskOf(const Polygons& polygons) const {
    std::vector<std::uint8_t> mask(image_.pixels.size(), 0);
    scanFill(polygons, image_.width, image_.height, [&](int y, int x0, int x1) {
      for (int x = x0; x < x1; ++x) {
        const std::size_t i = index(x, y);
        mask[i] = clip_.empty() || clip_[i] ? 1 : 0;
      }
    });
    return mask;
  }

  std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * image_.width + x; }

  void plot(int x, int y, std::uint32_t colour) {
    if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return;
    const std::size_t i = index(x, y);
    if (clip_.empty() || clip_[i]) image_.pixels[i] = colour;
  }

  template <class ColourAt>
  void fill(const Polygons& polygons, ColourAt&& colourAt) {
    scanFill(polygons, image_.width, image_.height, [&](int y, int x0, int x1) {
      for (int x = x0; x < x1; ++x) plot(x, y, colourAt(x, y));
    });
  }

  void fillWith(const Polygons& polygons, const Fill& f) {
    switch (f.kind) {
      case FillKind::None:
        return;
      case FillKind::Uniform: {
        const std::uint32_t colour = packed(f.uniform);
        return fill(polygons, [colour](int, int) { return colour; });
      }
      case FillKind::Fountain:
        return fillFountain(polygons, f.fountain);
    }
  }

  void fillFountain(const Polygons& polygons, const Fountain& fountain) {
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (const auto& polygon : polygons) {
      for (const PixelPoint& p : polygon) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
      }
    }
    const double w = right - left, h = bottom - top;
    const auto ramp = fountain.ramp();
    if (fountain.type == 1) {
      const double a = fountain.angle * M_PI / 180;
      const double dx = std::cos(a), dy = -std::sin(a);  // pixel rows run downwards
      const double extent = std::max(std::abs(w * dx) + std::abs(h * dy), 1e-9);
      const double cx = left + w / 2, cy = top + h / 2;
      return fill(polygons, [&](int x, int y) {
        return rampColour(ramp, ((x + 0.5 - cx) * dx + (y + 0.5 - cy) * dy) / extent + 0.5);
      });
    }
    const double cx = left + w / 2 * (1 + fountain.offsetX / 100);
    const double cy = top + h / 2 * (1 - fountain.offsetY / 100);
    const double radius = std::max(std::hypot(w, h) / 2, 1e-9);
    fill(polygons, [&](int x, int y) {
      return rampColour(ramp, std::hypot(x + 0.5 - cx, y + 0.5 - cy) / radius);
    });
  }

  // Solid lines of `width` pixels (at least one) along each polyline.
  void stroke(const std::vector<Polyline>& lines, double width, std::uint32_t colour) {
    const double half = std::max(width, 1.0) / 2;
    for (const auto& line : lines) {
      const std::size_t n = line.points.size();
      for (std::size_t i = 0; i + 1 < n + (line.closed ? 1 : 0); ++i) {
        strokeSegment(line.points[i], line.points[(i + 1) % n], half, colour);
      }
    }
  }

  void strokeSegment(PixelPoint a, PixelPoint b, double half, std::uint32_t colour) {
    const int x0 = pixelIndex(std::floor(std::min(a.x, b.x) - half), image_.width);
    const int x1 = pixelIndex(std::ceil(std::max(a.x, b.x) + half), image_.width);
    const int y0 = pixelIndex(std::floor(std::min(a.y, b.y) - half), image_.height);
    const int y1 = pixelIndex(std::ceil(std::max(a.y, b.y) + half), image_.height);
    const double vx = b.x - a.x, vy = b.y - a.y;
    const double lengthSquared = vx * vx + vy * vy;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const double px = x + 0.5 - a.x, py = y + 0.5 - a.y;
        const double t =
            lengthSquared > 0 ? std::clamp((px * vx + py * vy) / lengthSquared, 0.0, 1.0) : 0.0;
        if (std::hypot(px - t * vx, py - t * vy) <= half) plot(x, y, colour);
      }
    }
  }

  void drawBitmap(const Shape& s) {
    if (!s.bitmap || s.bitmap->width <= 0 || s.bitmap->height <= 0) return;
    const BitmapData& bits = *s.bitmap;
    const PixelPoint topLeft = toPixel({s.box.left, s.box.top});
    const PixelPoint bottomRight = toPixel({s.box.right, s.box.bottom});
    const double w = bottomRight.x - topLeft.x, h = bottomRight.y - topLeft.y;
    if (w <= 0 || h <= 0) return;
    const int y0 = pixelIndex(topLeft.y, image_.height);
    const int y1 = pixelIndex(std::ceil(bottomRight.y), image_.height);
    const int x0 = pixelIndex(topLeft.x, image_.width);
    const int x1 = pixelIndex(std::ceil(bottomRight.x), image_.width);
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const double u = (x + 0.5 - topLeft.x) / w, v = (y + 0.5 - topLeft.y) / h;
        if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
        const std::size_t at = 4 * (static_cast<std::size_t>(v * bits.height) * bits.width +
                                    static_cast<std::size_t>(u * bits.width));
        if (bits.rgba[at + 3] < 128) continue;
        plot(x, y, packed({bits.rgba[at], bits.rgba[at + 1], bits.rgba[at + 2]}));
      }
    }
  }

  void drawGuideline(const Shape& s) {
    const double a = s.guidelineAngle * M_PI / 180, reach = 10000;
    const Point p{s.box.left, s.box.bottom};
    const Polyline line{{toPixel({p.x - reach * std::cos(a), p.y - reach * std::sin(a)}),
                         toPixel({p.x + reach * std::cos(a), p.y + reach * std::sin(a)})},
                        false};
    stroke({line}, 1, packed(s.outline.colour));
  }

  void drawOwn(const Shape& s) {
    switch (s.kind) {
      case ShapeKind::Bitmap:
        return drawBitmap(s);
      case ShapeKind::Guideline:
        return drawGuideline(s);
      case ShapeKind::Text:
        return fillWith(polygonsOf(flatten(geometry::shapeOutline(s))), s.fill);
      case ShapeKind::Dimension: {
        const geometry::DimensionParts parts = geometry::dimensionParts(s);
        const std::uint32_t ink = packed(s.outline.colour);
        stroke(flatten(parts.line), s.outline.width * scale_, ink);
        return fill(polygonsOf(flatten(parts.label)), [ink](int, int) { return ink; });
      }
      default: {
        const std::vector<Polyline> lines = flatten(geometry::shapeOutline(s));
        fillWith(polygonsOf(lines), s.fill);
        if (s.outline.type != 0) stroke(lines, s.outline.width * scale_, packed(s.outline.colour));
      }
    }
  }

  PageImage& image_;
  double pageHeight_;
  double scale_;
  std::vector<std::uint8_t> clip_;
};

int side(double millimetres, double scale) {
  const double pixels = std::ceil(millimetres * scale);
  if (!(pixels >= 1 && pixels <= kMaxImageSide)) {
    throw HostError(E_INVALIDARG, "The page would be " + std::to_string(pixels) + " pixels across");
  }
  return static_cast<int>(pixels);
}

}  // namespace

PageImage renderPage(const Document& doc, std::size_t page, double pixelsPerMm) {
  const DocumentContent& content = doc.content();
  if (page < 1 || page > content.pages().size())
    throw HostError(E_INVALIDARG, "No page " + std::to_string(page));
  if (!(pixelsPerMm > 0)) throw HostError(E_INVALIDARG, "The scale must be above 0");
  const PageRecord& record = content.pages()[page - 1];
  PageImage image;
  image.width = side(record.width, pixelsPerMm);
  image.height = side(record.height, pixelsPerMm);
  image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, kPaper);
  PagePainter painter(image, record.height, pixelsPerMm);
  for (LayerId layer : record.layers) {
    if (!content.layer(layer).visible) continue;
    for (ShapeId id : content.children({ContainerRef::Kind::Layer, layer}))
      painter.drawShape(content, id);
  }
  return image;
}

}  // namespace hostsim::output
