/*
 * Rasterises one page into a white image of packed 0xRRGGBB pixels, stored row by row, at a given
 * number of pixels per millimetre. RenderPage checks the page and the scale, sizes the image, and
 * hands each shape of each visible layer to a PagePainter in order. The painter turns outlines
 * into pixel polylines, fills them through ScanFill with a uniform or fountain colour, and strokes
 * them with a distance test. Every pixel goes through Plot, which applies the current clip mask.
 * Nested clips work by saving, intersecting and restoring that mask around each clip's contents.
 */
#include "hostsim/output/page_raster.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "hostsim/geometry/outline_paths.h"
#include "hostsim/model/host_error.h"
#include "fountain_shading.h"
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

// Red goes in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: {255, 128, 0} packs to 0xFF8000.
std::uint32_t Packed(const std::array<int, 3>& rgb) {
  return static_cast<std::uint32_t>(rgb[0]) << 16 | static_cast<std::uint32_t>(rgb[1]) << 8 |
         static_cast<std::uint32_t>(rgb[2]);
}

std::uint32_t Packed(const Colour& colour) {
  return Packed(colour.ToRgb());
}

// `value` as a pixel index from 0 to `limit`; positions far off the image (or not numbers)
// land on its edges.
int PixelIndex(double value, int limit) {
  // NaN fails the test and lands on 0; -3.2 gives 0, 5.7 gives 5, and 1e9 with a limit of 800
  // gives 800.
  if (!(value > 0)) return 0;
  return value >= limit ? limit : static_cast<int>(value);
}

// Draws one page's shapes into an image, each through a clip mask when PowerClip contents
// are drawn (empty: no clip).
class PagePainter {
 public:
  PagePainter(PageImage& image, double pageHeight, double scale)
      : image_(image), pageHeight_(pageHeight), scale_(scale) {}

  void DrawShape(const DocumentContent& content, ShapeId id) {
    const Shape& s = content.GetShape(id);
    if (s.kind == ShapeKind::Group) {
      for (ShapeId member : s.members) DrawShape(content, member);
    } else {
      DrawOwn(s);
    }
    // Only shapes with clip contents and an outline go on. The new mask is the shape's outline
    // intersected with the outer mask, and the outer mask is restored afterwards so that later
    // shapes are not limited by this one.
    if (s.clipContents.empty() || !geometry::HasOutline(s.kind)) return;
    std::vector<std::uint8_t> outer = clip_;
    clip_ = MaskOf(PolygonsOf(Flatten(geometry::ShapeOutline(s))));
    for (ShapeId inside : s.clipContents) DrawShape(content, inside);
    clip_ = std::move(outer);
  }

 private:
  // Millimetres to pixels with y flipped: on a 297 mm page at 4 px/mm, page point (10, 287)
  // becomes pixel (40, 40).
  PixelPoint ToPixel(Point p) const { return {p.x * scale_, (pageHeight_ - p.y) * scale_}; }

  std::vector<Polyline> Flatten(const Path& path) const {
    std::vector<Polyline> lines;
    for (const SubPath& sub : path.subPaths) {
      Polyline line{{ToPixel(sub.start)}, sub.closed};
      Point from = sub.start;
      for (const PathSegment& seg : sub.segments) {
        if (seg.kind == PathSegment::Kind::Cubic) AddCubic(line, from, seg);
        // A cubic's inner points are added before its end point, so the polyline follows the curve
        // in order.
        line.points.push_back(ToPixel(seg.end));
        from = seg.end;
      }
      lines.push_back(std::move(line));
    }
    return lines;
  }

  // The inner points of a cubic, about two pixels apart along its control polygon.
  void AddCubic(Polyline& line, Point p0, const PathSegment& seg) const {
    const auto length = [](Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); };
    const double reach = (length(p0, seg.control1) + length(seg.control1, seg.control2) +
                          length(seg.control2, seg.end)) *
                         scale_;
    // The control polygon is at least as long as the curve, so the curve gets one piece per two
    // pixels of it. 30 pixels gives 15 pieces and 14 inner points, never fewer than 2 pieces or
    // more than 64.
    const int pieces = std::clamp(PixelIndex(std::ceil(reach / 2), 64), 2, 64);
    for (int i = 1; i < pieces; ++i) {
      const double t = static_cast<double>(i) / pieces, u = 1 - t;
      // The cubic Bernstein weights at t.
      const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
      line.points.push_back(
          ToPixel({a * p0.x + b * seg.control1.x + c * seg.control2.x + d * seg.end.x,
                   a * p0.y + b * seg.control1.y + c * seg.control2.y + d * seg.end.y}));
    }
  }

  static Polygons PolygonsOf(const std::vector<Polyline>& lines) {
    Polygons polygons;
    for (const auto& line : lines) polygons.push_back(line.points);
    return polygons;
  }

  std::vector<std::uint8_t> MaskOf(const Polygons& polygons) const {
    std::vector<std::uint8_t> mask(image_.pixels.size(), 0);
    ScanFill(polygons, image_.width, image_.height, [&](int y, int x0, int x1) {
      for (int x = x0; x < x1; ++x) {
        const std::size_t i = Index(x, y);
        // A pixel enters the new mask only if it lies inside the polygons and, when there is an
        // outer mask, inside that too.
        mask[i] = clip_.empty() || clip_[i] ? 1 : 0;
      }
    });
    return mask;
  }

  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * image_.width + x; }

  void Plot(int x, int y, std::uint32_t colour) {
    if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return;
    const std::size_t i = Index(x, y);
    // Pixels off the image are dropped; with an empty mask every pixel on the image plots.
    if (clip_.empty() || clip_[i]) image_.pixels[i] = colour;
  }

  template <class ColourAt>
  void FillEach(const Polygons& polygons, ColourAt&& colourAt) {
    ScanFill(polygons, image_.width, image_.height, [&](int y, int x0, int x1) {
      for (int x = x0; x < x1; ++x) Plot(x, y, colourAt(x, y));
    });
  }

  // `box`: the shape's extent on the page, over which a fountain spreads.
  void FillWith(const Polygons& polygons, const Fill& f, const std::optional<Rect>& box) {
    switch (f.kind) {
      case FillKind::None:
        return;
      case FillKind::Uniform: {
        const std::uint32_t colour = Packed(f.uniform);
        return FillEach(polygons, [colour](int, int) { return colour; });
      }
      case FillKind::Fountain:
        // A fountain needs the shape's bounds; without them the shape stays unfilled.
        if (!box) return;
        return FillFountain(polygons, FountainShading(f.fountain, *box));
    }
  }

  void FillFountain(const Polygons& polygons, const FountainShading& shading) {
    FillEach(polygons, [&](int x, int y) {
      // Each pixel's centre is mapped back to page millimetres, the coordinates the shading was
      // built in.
      const Point onPage{(x + 0.5) / scale_, pageHeight_ - (y + 0.5) / scale_};
      return Packed(shading.ColourAt(shading.ParameterAt(onPage)));
    });
  }

  // Solid lines of `width` pixels (at least one) along each polyline.
  void Stroke(const std::vector<Polyline>& lines, double width, std::uint32_t colour) {
    const double half = std::max(width, 1.0) / 2;
    for (const auto& line : lines) {
      const std::size_t n = line.points.size();
      // Closed polylines add a segment from the last point back to the first. Open ones have one
      // segment fewer than points, and an empty polyline has none.
      for (std::size_t i = 0; i + 1 < n + (line.closed ? 1 : 0); ++i) {
        StrokeSegment(line.points[i], line.points[(i + 1) % n], half, colour);
      }
    }
  }

  void StrokeSegment(PixelPoint a, PixelPoint b, double half, std::uint32_t colour) {
    // Only pixels within the segment's bounds, padded by half the width, are tested.
    const int x0 = PixelIndex(std::floor(std::min(a.x, b.x) - half), image_.width);
    const int x1 = PixelIndex(std::ceil(std::max(a.x, b.x) + half), image_.width);
    const int y0 = PixelIndex(std::floor(std::min(a.y, b.y) - half), image_.height);
    const int y1 = PixelIndex(std::ceil(std::max(a.y, b.y) + half), image_.height);
    const double vx = b.x - a.x, vy = b.y - a.y;
    const double lengthSquared = vx * vx + vy * vy;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const double px = x + 0.5 - a.x, py = y + 0.5 - a.y;
        // Projects the pixel centre onto the segment, clamped to its ends, so the test measures
        // distance to the nearest point of the segment. This rounds the ends, and a zero-length
        // segment draws a disc.
        const double t =
            lengthSquared > 0 ? std::clamp((px * vx + py * vy) / lengthSquared, 0.0, 1.0) : 0.0;
        if (std::hypot(px - t * vx, py - t * vy) <= half) Plot(x, y, colour);
      }
    }
  }

  void DrawBitmap(const Shape& s) {
    if (!s.bitmap || s.bitmap->width <= 0 || s.bitmap->height <= 0) return;
    const BitmapData& bits = *s.bitmap;
    const PixelPoint topLeft = ToPixel({s.box.left, s.box.top});
    const PixelPoint bottomRight = ToPixel({s.box.right, s.box.bottom});
    const double w = bottomRight.x - topLeft.x, h = bottomRight.y - topLeft.y;
    if (w <= 0 || h <= 0) return;
    const int y0 = PixelIndex(topLeft.y, image_.height);
    const int y1 = PixelIndex(std::ceil(bottomRight.y), image_.height);
    const int x0 = PixelIndex(topLeft.x, image_.width);
    const int x1 = PixelIndex(std::ceil(bottomRight.x), image_.width);
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        // Nearest-neighbour sampling: u and v are the pixel centre's fraction across the box, and
        // pick the bitmap pixel at that fraction, four RGBA bytes each.
        const double u = (x + 0.5 - topLeft.x) / w, v = (y + 0.5 - topLeft.y) / h;
        if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
        const std::size_t at = 4 * (static_cast<std::size_t>(v * bits.height) * bits.width +
                                    static_cast<std::size_t>(u * bits.width));
        // Alpha below 128 leaves the pixel as it is; anything else paints opaque.
        if (bits.rgba[at + 3] < 128) continue;
        Plot(x, y, Packed({bits.rgba[at], bits.rgba[at + 1], bits.rgba[at + 2]}));
      }
    }
  }

  void DrawGuideline(const Shape& s) {
    const double a = s.guidelineAngle * M_PI / 180, reach = 10000;
    const Point p{s.box.left, s.box.bottom};
    const Polyline line{{ToPixel({p.x - reach * std::cos(a), p.y - reach * std::sin(a)}),
                         ToPixel({p.x + reach * std::cos(a), p.y + reach * std::sin(a)})},
                        false};
    // One pixel wide, whatever the outline width.
    Stroke({line}, 1, Packed(s.outline.colour));
  }

  void DrawOwn(const Shape& s) {
    switch (s.kind) {
      case ShapeKind::Bitmap:
        return DrawBitmap(s);
      case ShapeKind::Guideline:
        return DrawGuideline(s);
      case ShapeKind::Text:
        // Text fills its outline and gets no stroke.
        return FillWith(PolygonsOf(Flatten(geometry::ShapeOutline(s))), s.fill, OwnBounds(s));
      case ShapeKind::Dimension: {
        const geometry::DimensionParts parts = geometry::SplitDimension(s);
        const std::uint32_t ink = Packed(s.outline.colour);
        // The dimension line is stroked and its label filled, both in the outline colour.
        Stroke(Flatten(parts.line), s.outline.width * scale_, ink);
        return FillEach(PolygonsOf(Flatten(parts.label)), [ink](int, int) { return ink; });
      }
      default: {
        const std::vector<Polyline> lines = Flatten(geometry::ShapeOutline(s));
        FillWith(PolygonsOf(lines), s.fill, OwnBounds(s));
        // The stroke is drawn after the fill so it lies on top; outline type 0 gets no stroke.
        if (s.outline.type != 0) Stroke(lines, s.outline.width * scale_, Packed(s.outline.colour));
      }
    }
  }

  PageImage& image_;
  double pageHeight_;
  double scale_;
  std::vector<std::uint8_t> clip_;
};

int Side(double millimetres, double scale) {
  // Pixels across, rounded up: 210 mm at 4 px/mm gives 840. A side below 1, above kMaxImageSide or
  // not a number throws.
  const double pixels = std::ceil(millimetres * scale);
  if (!(pixels >= 1 && pixels <= kMaxImageSide)) {
    throw HostError(E_INVALIDARG, "The page would be " + std::to_string(pixels) + " pixels across");
  }
  return static_cast<int>(pixels);
}

}  // namespace

PageImage RenderPage(const Document& doc, std::size_t page, double pixelsPerMm) {
  const DocumentContent& content = doc.Content();
  if (page < 1 || page > content.Pages().size())
    throw HostError(E_INVALIDARG, "No page " + std::to_string(page));
  // Written as a negated test so that a NaN scale is rejected too.
  if (!(pixelsPerMm > 0)) throw HostError(E_INVALIDARG, "The scale must be above 0");
  const PageRecord& record = content.Pages()[page - 1];
  PageImage image;
  image.width = Side(record.width, pixelsPerMm);
  image.height = Side(record.height, pixelsPerMm);
  // Every pixel starts as white paper.
  image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, kPaper);
  PagePainter painter(image, record.height, pixelsPerMm);
  for (LayerId layer : record.layers) {
    if (!content.Layer(layer).visible) continue;
    for (ShapeId id : content.Children({ContainerRef::Kind::Layer, layer}))
      painter.DrawShape(content, id);
  }
  return image;
}

}  // namespace hostsim::output
