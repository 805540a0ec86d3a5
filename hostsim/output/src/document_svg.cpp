#include "hostsim/output/document_svg.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "hostsim/geometry/outline_paths.h"
#include "hostsim/model/host_error.h"
#include "hostsim/model/utf.h"
#include "hostsim/output/json.h"
#include "hostsim/output/png.h"

namespace hostsim::output {

namespace {

using namespace model;

constexpr double kMillimetresPerPoint = 25.4 / 72.0;

std::string Num(double v) {
  return FormatNumber(std::round(v * 10000) / 10000);
}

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

std::string Hex(const Colour& colour) {
  const auto rgb = colour.ToRgb();
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", rgb[0], rgb[1], rgb[2]);
  return buffer;
}

// Writes one page's shapes, flipping y so that the page's top is at the top of the picture.
class PageWriter {
 public:
  PageWriter(const DocumentContent& content, double pageHeight)
      : content_(content), height_(pageHeight) {}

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
    if (s.outline.type == 0) {
      attributes += " stroke=\"none\"";
    } else {
      attributes += " stroke=\"" + Hex(s.outline.colour) + "\" stroke-width=\"" +
                    Num(std::max(s.outline.width, 0.05)) + "\"";
    }
    return attributes;
  }

  std::string Gradient(const Shape& s) {
    const Fountain& f = s.fill.fountain;
    const std::string id = "fountain" + std::to_string(s.id);
    std::string stops;
    for (const auto& stop : f.Ramp()) {
      stops += "<stop offset=\"" + Num(stop.position / 100.0) + "\" stop-color=\"" +
               Hex(stop.colour) + "\"/>";
    }
    if (f.type == 1) {
      const double a = f.angle * M_PI / 180;
      const double dx = std::cos(a) / 2;
      const double dy = -std::sin(a) / 2;  // picture y runs downwards
      defs_ += "<linearGradient id=\"" + id + "\" x1=\"" + Num(0.5 - dx) + "\" y1=\"" +
               Num(0.5 - dy) + "\" x2=\"" + Num(0.5 + dx) + "\" y2=\"" + Num(0.5 + dy) + "\">" +
               stops + "</linearGradient>\n";
    } else {
      // Radial, conical and square fountains are drawn as radial ramps from the offset centre.
      const double cx = 0.5 + f.offsetX / 200.0;
      const double cy = 0.5 - f.offsetY / 200.0;
      defs_ += "<radialGradient id=\"" + id + "\" cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) +
               "\" r=\"0.7\">" + stops + "</radialGradient>\n";
    }
    return id;
  }

  std::string PathData(const Path& path) const {
    std::string d;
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
        const bool square = radii == std::array<double, 4>{};
        const bool evenlyRound = s.cornerType == CornerType::Round && radii[1] == radii[0] &&
                                 radii[2] == radii[0] && radii[3] == radii[0];
        if (!square && !evenlyRound) {
          // Unequal radii, scallops and chamfers have no rect attribute: draw the outline.
          const Path outline{{geometry::RectangleOutline(b, radii, s.cornerType)}};
          return "<path d=\"" + PathData(outline) + "\"" + attributes + "/>";
        }
        std::string corner = square ? "" : " rx=\"" + Num(radii[0]) + "\"";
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
        return "<path d=\"" + PathData(s.path) + "\" fill-rule=\"evenodd\"" + attributes + "/>";
      default:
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
        if (s.fill.kind == FillKind::Fountain) Gradient(s);
        return "<g" + id + ">" + TextElement(s) + "</g>\n";
      }
      case ShapeKind::Bitmap: {
        if (!s.bitmap || s.bitmap->width == 0) return "";
        return "<image" + id + " x=\"" + Num(s.box.left) + "\" y=\"" + Num(Y(s.box.top)) +
               "\" width=\"" + Num(s.box.Width()) + "\" height=\"" + Num(s.box.Height()) +
               "\" preserveAspectRatio=\"none\" href=\"data:image/png;base64," +
               Base64(EncodePng(*s.bitmap)) + "\"/>\n";
      }
      case ShapeKind::Guideline: {
        const double a = s.guidelineAngle * M_PI / 180;
        const double reach = 10000;
        const Point p{s.box.left, s.box.bottom};
        return "<line" + id + " x1=\"" + Num(p.x - reach * std::cos(a)) + "\" y1=\"" +
               Num(Y(p.y - reach * std::sin(a))) + "\" x2=\"" + Num(p.x + reach * std::cos(a)) +
               "\" y2=\"" + Num(Y(p.y + reach * std::sin(a))) + "\" stroke=\"" +
               Hex(s.outline.colour) + "\" stroke-width=\"0.1\" stroke-dasharray=\"1 1\"/>\n";
      }
      case ShapeKind::Dimension: {
        const Rect b = s.path.Bounds().value_or(Rect{});
        Shape label = s;
        label.fill = Fill::Solid(s.outline.colour);
        const double em = s.text.fontSize * kMillimetresPerPoint;
        label.box = Rect{b.Centre().x, b.Centre().y, b.Centre().x, b.Centre().y + 0.8 * em + 1};
        return "<g" + id + ">" + OutlineElement(s, Paint(s)) + TextElement(label) + "</g>\n";
      }
      default: {
        std::string attributes = id + Paint(s);
        return OutlineElement(s, attributes) + "\n";
      }
    }
  }

  const DocumentContent& content_;
  double height_;
  std::string defs_;
  std::string body_;
};

}  // namespace

std::string PageToSvg(const Document& doc, std::size_t page) {
  const DocumentContent& content = doc.Content();
  if (page < 1 || page > content.Pages().size()) {
    throw HostError(E_INVALIDARG, "No page " + std::to_string(page));
  }
  const PageRecord& record = content.Pages()[page - 1];
  PageWriter writer(content, record.height);
  for (LayerId layer : record.layers) {
    if (!content.Layer(layer).visible) continue;
    for (ShapeId id : content.Children({ContainerRef::Kind::Layer, layer})) writer.WriteShape(id);
  }
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(record.width) +
         "mm\" height=\"" + Num(record.height) + "mm\" viewBox=\"0 0 " + Num(record.width) + " " +
         Num(record.height) + "\">\n";
  svg += "<title>" + EscapeXml(doc.Name()) + " - " + EscapeXml(record.name) + "</title>\n";
  const std::string defs = writer.Defs();
  if (!defs.empty()) svg += "<defs>\n" + defs + "</defs>\n";
  svg += "<rect x=\"0\" y=\"0\" width=\"" + Num(record.width) + "\" height=\"" +
         Num(record.height) + "\" fill=\"white\"/>\n";
  svg += writer.Body();
  svg += "</svg>\n";
  return svg;
}

}  // namespace hostsim::output
