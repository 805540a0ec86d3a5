/*
 * Turns one page of a document into SVG text, with y flipped so that the page's upward y becomes
 * SVG's downward y, and one user unit is one millimetre. PageToSvg checks the page number and
 * feeds each shape of each visible layer to a PageWriter, in layer order. Only after that does it
 * assemble the file, because writing the shapes is what fills the writer's definitions (clip
 * paths, gradients, fountain patterns), and those must come before the body. PageWriter keeps the
 * definitions and the drawn elements in two separate strings and builds every element as text
 * through Num, Hex and EscapeXml.
 */
#include "hostsim/output/document_svg.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "hostsim/geometry/outline_paths.h"
#include "hostsim/model/host_error.h"
#include "hostsim/model/utf.h"
#include "hostsim/output/json.h"
#include "hostsim/output/png.h"
#include "fountain_shading.h"

namespace hostsim::output {

namespace {

using namespace model;

constexpr double kMillimetresPerPoint = 25.4 / 72.0;

// Rounds to four decimal places before formatting, so 12.3456789 becomes "12.3457". FormatNumber
// writes fixed notation with no exponent, "0" for zero and "null" for a value that is not finite.
std::string Num(double v) {
  return FormatNumber(std::round(v * 10000) / 10000);
}

// Escapes after converting to UTF-8. The bytes of multi-byte characters are all above 0x7F, so
// they never match the four ASCII characters and pass through unchanged. The apostrophe is left as
// it is, since every attribute written here is in double quotes.
std::string EscapeXml(std::u16string_view text) {
  std::string out;
  for (char c : ToUtf8(text)) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string Hex(const std::array<int, 3>& rgb) {
  char buffer[8];
  // Two hex digits per channel: {255, 128, 0} gives "#ff8000", seven characters plus the
  // terminator, which fills the buffer.
  std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", rgb[0], rgb[1], rgb[2]);
  return buffer;
}

std::string Hex(const Colour& colour) {
  return Hex(colour.ToRgb());
}

// Fountain pictures drawn with shapes: this many wedges a turn (conical), this many nested
// squares (square).
constexpr int kConicalWedges = 120;
constexpr int kSquareBands = 64;

// Writes one page's shapes, flipping y so that the page's top is at the top of the picture.
class PageWriter {
 public:
  PageWriter(const DocumentContent& content, double pageWidth, double pageHeight)
      : content_(content), width_(pageWidth), height_(pageHeight) {}

  // Clip contents are written after the shape itself, inside a group clipped by a clipPath made
  // from the shape's bare outline with no paint attributes, so they draw over the shape and only
  // within it. Groups recurse into their members, so nested groups and clips come out as nested
  // elements.
  void WriteShape(ShapeId id) {
    const Shape& s = content_.GetShape(id);
    const bool clipped = !s.clipContents.empty();
    std::string clipId;
    if (clipped) {
      clipId = "clip" + std::to_string(id);
      defs_ += "<clipPath id=\"" + clipId + "\">" + OutlineElement(s, "") + "</clipPath>\n";
    }
    if (s.kind == ShapeKind::Group) {
      body_ += "<g id=\"s" + std::to_string(id) + "\">\n";
      for (ShapeId m : s.members) WriteShape(m);
      body_ += "</g>\n";
    } else {
      body_ += DrawShape(s);
    }
    if (clipped) {
      body_ += "<g clip-path=\"url(#" + clipId + ")\">\n";
      for (ShapeId c : s.clipContents) WriteShape(c);
      body_ += "</g>\n";
    }
  }

  std::string Defs() const { return defs_; }
  std::string Body() const { return body_; }

 private:
  // Page y grows upwards and SVG y grows downwards: on a page 297 high, page y 10 becomes 287.
  double Y(double pageY) const { return height_ - pageY; }

  std::string Paint(const Shape& s) {
    std::string attributes;
    switch (s.fill.kind) {
      case FillKind::None:
        attributes += " fill=\"none\"";
        break;
      case FillKind::Uniform:
        attributes += " fill=\"" + Hex(s.fill.uniform) + "\"";
        break;
      case FillKind::Fountain:
        attributes += " fill=\"url(#" + Gradient(s) + ")\"";
        break;
    }
    // Outline type 0 gives no stroke. Any other type strokes in the outline colour, never thinner
    // than 0.05, so a zero width still shows.
    if (s.outline.type == 0) {
      attributes += " stroke=\"none\"";
    } else {
      attributes += " stroke=\"" + Hex(s.outline.colour) + "\" stroke-width=\"" +
                    Num(std::max(s.outline.width, 0.05)) + "\"";
    }
    return attributes;
  }

  // Defines the paint of the shape's fountain and gives its id. Linear and radial fountains
  // are SVG gradients; conical and square ones, which SVG has not, a pattern of wedges or of
  // nested squares over the page. The ramp is sampled finely, so the stops and the bend of
  // the midpoint show.
  std::string Gradient(const Shape& s) {
    // The id is built from the shape id in the same form PaintText uses, so text can refer to a
    // gradient defined here. A shape without bounds spreads its fountain over an empty Rect.
    const std::string id = "fountain" + std::to_string(s.id);
    const FountainShading shading(s.fill.fountain, OwnBounds(s).value_or(Rect{}));
    // Types 3 and 4 become patterns, type 2 a radial gradient, and any other type a linear one.
    switch (s.fill.fountain.type) {
      case 3:
        defs_ += Pattern(id, ConicalWedges(shading));
        break;
      case 4:
        defs_ += Pattern(id, SquareBands(shading));
        break;
      case 2: {
        const Point c = shading.Centre();
        // The radius is the reach, so parameter 1 falls on the box corner farthest from the
        // shifted centre.
        defs_ += "<radialGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" cx=\"" +
                 Num(c.x) + "\" cy=\"" + Num(Y(c.y)) + "\" r=\"" + Num(shading.Reach()) + "\">" +
                 Stops(s.fill.fountain, shading) + "</radialGradient>\n";
        break;
      }
      default: {
        const Point a = shading.LinearStart(), b = shading.LinearEnd();
        defs_ += "<linearGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" x1=\"" +
                 Num(a.x) + "\" y1=\"" + Num(Y(a.y)) + "\" x2=\"" + Num(b.x) + "\" y2=\"" +
                 Num(Y(b.y)) + "\">" + Stops(s.fill.fountain, shading) + "</linearGradient>\n";
      }
    }
    return id;
  }

  // Gradient stops every 4 percent and at each colour stop.
  static std::string Stops(const Fountain& f, const FountainShading& shading) {
    // Positions are whole percents: the 26 samples 0, 4, ..., 100 plus every colour stop, sorted,
    // with duplicates dropped. A stop at 30 adds a sample between 28 and 32, while a stop at 40
    // merges with the sample already there. Each offset takes the shading's bent colour, so the
    // straight blends between close samples follow the midpoint curve.
    std::vector<int> positions;
    for (int p = 0; p <= 100; p += 4) positions.push_back(p);
    for (const ColourStop& stop : f.stops) positions.push_back(stop.position);
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    std::string stops;
    for (int p : positions) {
      stops += "<stop offset=\"" + Num(p / 100.0) + "\" stop-color=\"" +
               Hex(shading.ColourAt(p / 100.0)) + "\"/>";
    }
    return stops;
  }

  std::string Pattern(const std::string& id, const std::string& content) const {
    // The tile is the whole page, anchored at the origin in user space. Pattern content drawn in
    // page coordinates therefore lands where it would on the page, and the tile never repeats
    // within the page.
    return "<pattern id=\"" + id + "\" patternUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"" +
           Num(width_) + "\" height=\"" + Num(height_) + "\">" + content + "</pattern>\n";
  }

  std::string Polygon(const std::vector<Point>& points, const std::array<int, 3>& colour) const {
    std::string text = "<polygon points=\"";
    for (const Point& p : points) text += Num(p.x) + "," + Num(Y(p.y)) + " ";
    // Drops the trailing space; every caller here passes three or four points.
    text.pop_back();
    return text + "\" fill=\"" + Hex(colour) + "\"/>";
  }

  // Wedges about the centre, each in the colour of its middle direction and reaching a little
  // into the next, so that no seam shows.
  std::string ConicalWedges(const FountainShading& shading) const {
    const Point c = shading.Centre();
    // Half as far again as the reach carries each wedge past the farthest corner, so the wedges
    // cover the whole shape.
    const double radius = shading.Reach() * 1.5;
    std::string wedges;
    // 120 wedges give a step of 3 degrees; each wedge spans 1.2 steps (3.6 degrees), overlapping
    // the next by 0.6.
    const double step = 2 * M_PI / kConicalWedges;
    for (int i = 0; i < kConicalWedges; ++i) {
      const double from = shading.Angle() + step * i;
      const double to = from + step * 1.2;
      const double middle = from + step / 2;
      // A point at distance 1 in the middle direction is enough, because the conical parameter
      // depends only on the direction from the centre.
      const Point edge{c.x + std::cos(middle), c.y + std::sin(middle)};
      wedges += Polygon({c,
                         {c.x + radius * std::cos(from), c.y + radius * std::sin(from)},
                         {c.x + radius * std::cos(to), c.y + radius * std::sin(to)}},
                        shading.ColourAt(shading.ParameterAt(edge)));
    }
    return wedges;
  }

  // Squares turned by the angle, largest first, each in the colour of the middle of its band.
  std::string SquareBands(const FountainShading& shading) const {
    const Point c = shading.Centre();
    const double dx = std::cos(shading.Angle()), dy = std::sin(shading.Angle());
    std::string squares;
    for (int k = 0; k < kSquareBands; ++k) {
      // Half-sides shrink evenly from the reach down to reach/64. Later, smaller squares paint
      // over earlier ones, so each visible band is the ring between two sizes.
      const double half = shading.Reach() * (kSquareBands - k) / kSquareBands;
      // The colour is taken half a band inside the square's edge: with 64 bands, k 0 gives t = 1 -
      // 1/128 ≈ 0.992 and k 63 gives 1/128 ≈ 0.008.
      const double t = (half - shading.Reach() / (2 * kSquareBands)) / shading.Reach();
      const auto corner = [&](double u, double v) {
        // Rotates the square's own axes (u along the angle, v across it) into page coordinates
        // about the centre.
        return Point{c.x + u * dx - v * dy, c.y + u * dy + v * dx};
      };
      // The outermost square reaches past the shape's corners to cover it whole.
      const double h = k == 0 ? half * 1.5 : half;
      squares += Polygon({corner(-h, -h), corner(h, -h), corner(h, h), corner(-h, h)},
                         shading.ColourAt(t));
    }
    return squares;
  }

  std::string PathData(const Path& path) const {
    std::string d;
    // Moves to each sub-path's start, then writes C with two control points or L for each segment,
    // and Z only for closed sub-paths; every coordinate is y-flipped.
    auto pt = [&](Point p) { d += Num(p.x) + " " + Num(Y(p.y)); };
    for (const auto& sub : path.subPaths) {
      d += "M";
      pt(sub.start);
      for (const auto& seg : sub.segments) {
        if (seg.kind == PathSegment::Kind::Cubic) {
          d += "C";
          pt(seg.control1);
          d += " ";
          pt(seg.control2);
          d += " ";
        } else {
          d += "L";
        }
        pt(seg.end);
      }
      if (sub.closed) d += "Z";
    }
    return d;
  }

  // The element that draws the shape's outline geometry with `attributes`.
  std::string OutlineElement(const Shape& s, const std::string& attributes) const {
    const Rect& b = s.box;
    switch (s.kind) {
      case ShapeKind::Rectangle: {
        const auto& radii = s.cornerRadii;
        // A value-initialised array is all zeros, so a rectangle counts as square only when no
        // corner has a radius.
        const bool square = radii == std::array<double, 4>{};
        const bool evenlyRound = s.cornerType == CornerType::Round && radii[1] == radii[0] &&
                                 radii[2] == radii[0] && radii[3] == radii[0];
        if (!square && !evenlyRound) {
          // Unequal radii, scallops and chamfers have no rect attribute: draw the outline.
          const Path outline{{geometry::RectangleOutline(b, radii, s.cornerType)}};
          return "<path d=\"" + PathData(outline) + "\"" + attributes + "/>";
        }
        std::string corner = square ? "" : " rx=\"" + Num(radii[0]) + "\"";
        // An SVG rect extends downwards from its y, so its y is the flipped top edge.
        return "<rect x=\"" + Num(b.left) + "\" y=\"" + Num(Y(b.top)) + "\" width=\"" +
               Num(b.Width()) + "\" height=\"" + Num(b.Height()) + "\"" + corner + attributes +
               "/>";
      }
      case ShapeKind::Ellipse:
        return "<ellipse cx=\"" + Num(b.Centre().x) + "\" cy=\"" + Num(Y(b.Centre().y)) +
               "\" rx=\"" + Num(b.Width() / 2) + "\" ry=\"" + Num(b.Height() / 2) + "\"" +
               attributes + "/>";
      case ShapeKind::Curve:
      case ShapeKind::Polygon:
      case ShapeKind::Dimension:
        // Even-odd filling leaves the areas where sub-paths overlap unfilled, so inner sub-paths
        // show as holes.
        return "<path d=\"" + PathData(s.path) + "\" fill-rule=\"evenodd\"" + attributes + "/>";
      default:
        // Other kinds fall back to their bounding box.
        return "<rect x=\"" + Num(b.left) + "\" y=\"" + Num(Y(b.top)) + "\" width=\"" +
               Num(b.Width()) + "\" height=\"" + Num(b.Height()) + "\"" + attributes + "/>";
    }
  }

  std::string TextElement(const Shape& s) const {
    const double em = s.text.fontSize * kMillimetresPerPoint;
    const double left = s.box.left;
    const double firstBaseline = s.box.top - 0.8 * em;
    std::string out = "<text font-family=\"" + EscapeXml(s.text.fontName) + "\" font-size=\"" +
                      Num(em) + "\"" + PaintText(s) + ">";
    double baseline = firstBaseline;
    for (auto line : SplitLines(s.text.contents)) {
      out += "<tspan x=\"" + Num(left) + "\" y=\"" + Num(Y(baseline)) + "\">" + EscapeXml(line) +
             "</tspan>";
      baseline -= 1.2 * em;
    }
    return out + "</text>";
  }

  std::string PaintText(const Shape& s) const {
    // Text gets a fill but no stroke attribute. A fountain fill names the id that Gradient gives,
    // which DrawShape defines before this runs.
    std::string fill = s.fill.kind == FillKind::None ? "none"
                       : s.fill.kind == FillKind::Uniform
                           ? Hex(s.fill.uniform)
                           : "url(#fountain" + std::to_string(s.id) + ")";
    return " fill=\"" + fill + "\"";
  }

  std::string DrawShape(const Shape& s) {
    const std::string id = " id=\"s" + std::to_string(s.id) + "\"";
    switch (s.kind) {
      case ShapeKind::Text: {
        // Defines the fountain first, since PaintText only refers to its id.
        if (s.fill.kind == FillKind::Fountain) Gradient(s);
        return "<g" + id + ">" + TextElement(s) + "</g>\n";
      }
      case ShapeKind::Bitmap: {
        // A missing bitmap or one of width 0 draws nothing. Otherwise the pixels go into a base64
        // PNG data URI, stretched to the box without keeping their aspect ratio.
        if (!s.bitmap || s.bitmap->width == 0) return "";
        return "<image" + id + " x=\"" + Num(s.box.left) + "\" y=\"" + Num(Y(s.box.top)) +
               "\" width=\"" + Num(s.box.Width()) + "\" height=\"" + Num(s.box.Height()) +
               "\" preserveAspectRatio=\"none\" href=\"data:image/png;base64," +
               Base64(EncodePng(*s.bitmap)) + "\"/>\n";
      }
      case ShapeKind::Guideline: {
        // The line passes through the box's left-bottom corner at the guideline's angle in degrees
        // and reaches 10000 units each way, past any page, drawn thin and dashed.
        const double a = s.guidelineAngle * M_PI / 180;
        const double reach = 10000;
        const Point p{s.box.left, s.box.bottom};
        return "<line" + id + " x1=\"" + Num(p.x - reach * std::cos(a)) + "\" y1=\"" +
               Num(Y(p.y - reach * std::sin(a))) + "\" x2=\"" + Num(p.x + reach * std::cos(a)) +
               "\" y2=\"" + Num(Y(p.y + reach * std::sin(a))) + "\" stroke=\"" +
               Hex(s.outline.colour) + "\" stroke-width=\"0.1\" stroke-dasharray=\"1 1\"/>\n";
      }
      case ShapeKind::Dimension: {
        // The label is a copy of the dimension shape, filled solidly in the outline colour and
        // boxed at the centre of the path's bounds. The box's fourth value exceeds the centre's y
        // by 0.8 em + 1, matching the 0.8 em drop that TextElement gives the first baseline.
        const Rect b = s.path.Bounds().value_or(Rect{});
        Shape label = s;
        label.fill = Fill::Solid(s.outline.colour);
        const double em = s.text.fontSize * kMillimetresPerPoint;
        label.box = Rect{b.Centre().x, b.Centre().y, b.Centre().x, b.Centre().y + 0.8 * em + 1};
        // The path takes the shape's own fill and stroke, and the label text is drawn over it in
        // the same group.
        return "<g" + id + ">" + OutlineElement(s, Paint(s)) + TextElement(label) + "</g>\n";
      }
      default: {
        std::string attributes = id + Paint(s);
        return OutlineElement(s, attributes) + "\n";
      }
    }
  }

  const DocumentContent& content_;
  double width_;
  double height_;
  std::string defs_;
  std::string body_;
};

}  // namespace

std::string PageToSvg(const Document& doc, std::size_t page) {
  const DocumentContent& content = doc.Content();
  // Pages are numbered from 1; 0 or any number past the last page throws E_INVALIDARG.
  if (page < 1 || page > content.Pages().size()) {
    throw HostError(E_INVALIDARG, "No page " + std::to_string(page));
  }
  const PageRecord& record = content.Pages()[page - 1];
  PageWriter writer(content, record.width, record.height);
  for (LayerId layer : record.layers) {
    // Hidden layers are skipped; later layers and later children draw over earlier ones.
    if (!content.Layer(layer).visible) continue;
    for (ShapeId id : content.Children({ContainerRef::Kind::Layer, layer})) writer.WriteShape(id);
  }
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  // Width and height are in millimetres, with a viewBox of the same numbers, so one user unit is
  // one millimetre.
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(record.width) +
         "mm\" height=\"" + Num(record.height) + "mm\" viewBox=\"0 0 " + Num(record.width) + " " +
         Num(record.height) + "\">\n";
  svg += "<title>" + EscapeXml(doc.Name()) + " - " + EscapeXml(record.name) + "</title>\n";
  const std::string defs = writer.Defs();
  // Definitions are written only when some shape produced any, and always before the body that
  // refers to them.
  if (!defs.empty()) svg += "<defs>\n" + defs + "</defs>\n";
  // White paper under everything, drawn before the body.
  svg += "<rect x=\"0\" y=\"0\" width=\"" + Num(record.width) + "\" height=\"" +
         Num(record.height) + "\" fill=\"white\"/>\n";
  svg += writer.Body();
  svg += "</svg>\n";
  return svg;
}

}  // namespace hostsim::output
