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

std::string num(double v) {
  return formatNumber(std::round(v * 10000) / 10000);
}

std::string escapeXml(std::u16string_view text) {
  std::string out;
  for (char c : toUtf8(text)) {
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

std::string hex(const Colour& colour) {
  const auto rgb = colour.toRgb();
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", rgb[0], rgb[1], rgb[2]);
  return buffer;
}

// Writes one page's shapes, flipping y so that the page's top is at the top of the picture.
class PageWriter {
 public:
  PageWriter(const DocumentContent& content, double pageHeight)
      : content_(content), height_(pageHeight) {}

  void writeShape(ShapeId id) {
    const Shape& s = content_.shape(id);
    const bool clipped = !s.clipContents.empty();
    std::string clipId;
    if (clipped) {
      clipId = "clip" + std::to_string(id);
      defs_ += "<clipPath id=\"" + clipId + "\">" + outlineElement(s, "") + "</clipPath>\n";
    }
    if (s.kind == ShapeKind::Group) {
      body_ += "<g id=\"s" + std::to_string(id) + "\">\n";
      for (ShapeId m : s.members) writeShape(m);
      body_ += "</g>\n";
    } else {
      body_ += drawShape(s);
    }
    if (clipped) {
      body_ += "<g clip-path=\"url(#" + clipId + ")\">\n";
      for (ShapeId c : s.clipContents) writeShape(c);
      body_ += "</g>\n";
    }
  }

  std::string defs() const { return defs_; }
  std::string body() const { return body_; }

 private:
  double y(double pageY) const { return height_ - pageY; }

  std::string paint(const Shape& s) {
    std::string attributes;
    switch (s.fill.kind) {
      case FillKind::None:
        attributes += " fill=\"none\"";
        break;
      case FillKind::Uniform:
        attributes += " fill=\"" + hex(s.fill.uniform) + "\"";
        break;
      case FillKind::Fountain:
        attributes += " fill=\"url(#" + gradient(s) + ")\"";
        break;
    }
    if (s.outline.type == 0) {
      attributes += " stroke=\"none\"";
    } else {
      attributes += " stroke=\"" + hex(s.outline.colour) + "\" stroke-width=\"" +
                    num(std::max(s.outline.width, 0.05)) + "\"";
    }
    return attributes;
  }

  std::string gradient(const Shape& s) {
    const Fountain& f = s.fill.fountain;
    const std::string id = "fountain" + std::to_string(s.id);
    std::string stops;
    for (const auto& stop : f.ramp()) {
      stops += "<stop offset=\"" + num(stop.position / 100.0) + "\" stop-color=\"" +
               hex(stop.colour) + "\"/>";
    }
    if (f.type == 1) {
      const double a = f.angle * M_PI / 180;
      const double dx = std::cos(a) / 2;
      const double dy = -std::sin(a) / 2;  // picture y runs downwards
      defs_ += "<linearGradient id=\"" + id + "\" x1=\"" + num(0.5 - dx) + "\" y1=\"" +
               num(0.5 - dy) + "\" x2=\"" + num(0.5 + dx) + "\" y2=\"" + num(0.5 + dy) + "\">" +
               stops + "</linearGradient>\n";
    } else {
      // Radial, conical and square fountains are drawn as radial ramps from the offset centre.
      const double cx = 0.5 + f.offsetX / 200.0;
      const double cy = 0.5 - f.offsetY / 200.0;
      defs_ += "<radialGradient id=\"" + id + "\" cx=\"" + num(cx) + "\" cy=\"" + num(cy) +
               "\" r=\"0.7\">" + stops + "</radialGradient>\n";
    }
    return id;
  }

  std::string pathData(const Path& path) const {
    std::string d;
    auto pt = [&](Point p) { d += num(p.x) + " " + num(y(p.y)); };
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
  std::string outlineElement(const Shape& s, const std::string& attributes) const {
    const Rect& b = s.box;
    switch (s.kind) {
      case ShapeKind::Rectangle: {
        const auto& radii = s.cornerRadii;
        const bool square = radii == std::array<double, 4>{};
        const bool evenlyRound = s.cornerType == CornerType::Round && radii[1] == radii[0] &&
                                 radii[2] == radii[0] && radii[3] == radii[0];
        if (!square && !evenlyRound) {
          // Unequal radii, scallops and chamfers have no rect attribute: draw the outline.
          const Path outline{{geometry::rectangleOutline(b, radii, s.cornerType)}};
          return "<path d=\"" + pathData(outline) + "\"" + attributes + "/>";
        }
        std::string corner = square ? "" : " rx=\"" + num(radii[0]) + "\"";
        return "<rect x=\"" + num(b.left) + "\" y=\"" + num(y(b.top)) + "\" width=\"" +
               num(b.width()) + "\" height=\"" + num(b.height()) + "\"" + corner + attributes +
               "/>";
      }
      case ShapeKind::Ellipse:
        return "<ellipse cx=\"" + num(b.centre().x) + "\" cy=\"" + num(y(b.centre().y)) +
               "\" rx=\"" + num(b.width() / 2) + "\" ry=\"" + num(b.height() / 2) + "\"" +
               attributes + "/>";
      case ShapeKind::Curve:
      case ShapeKind::Polygon:
      case ShapeKind::Dimension:
        return "<path d=\"" + pathData(s.path) + "\" fill-rule=\"evenodd\"" + attributes + "/>";
      default:
        return "<rect x=\"" + num(b.left) + "\" y=\"" + num(y(b.top)) + "\" width=\"" +
               num(b.width()) + "\" height=\"" + num(b.height()) + "\"" + attributes + "/>";
    }
  }

  std::string textElement(const Shape& s) const {
    const double em = s.text.fontSize * kMillimetresPerPoint;
    const double left = s.box.left;
    const double firstBaseline = s.box.top - 0.8 * em;
    std::string out = "<text font-family=\"" + escapeXml(s.text.fontName) + "\" font-size=\"" +
                      num(em) + "\"" + paintText(s) + ">";
    double baseline = firstBaseline;
    for (auto line : splitLines(s.text.contents)) {
      out += "<tspan x=\"" + num(left) + "\" y=\"" + num(y(baseline)) + "\">" + escapeXml(line) +
             "</tspan>";
      baseline -= 1.2 * em;
    }
    return out + "</text>";
  }

  std::string paintText(const Shape& s) const {
    std::string fill = s.fill.kind == FillKind::None ? "none"
                       : s.fill.kind == FillKind::Uniform
                           ? hex(s.fill.uniform)
                           : "url(#fountain" + std::to_string(s.id) + ")";
    return " fill=\"" + fill + "\"";
  }

  std::string drawShape(const Shape& s) {
    const std::string id = " id=\"s" + std::to_string(s.id) + "\"";
    switch (s.kind) {
      case ShapeKind::Text: {
        if (s.fill.kind == FillKind::Fountain) gradient(s);
        return "<g" + id + ">" + textElement(s) + "</g>\n";
      }
      case ShapeKind::Bitmap: {
        if (!s.bitmap || s.bitmap->width == 0) return "";
        return "<image" + id + " x=\"" + num(s.box.left) + "\" y=\"" + num(y(s.box.top)) +
               "\" width=\"" + num(s.box.width()) + "\" height=\"" + num(s.box.height()) +
               "\" preserveAspectRatio=\"none\" href=\"data:image/png;base64," +
               base64(encodePng(*s.bitmap)) + "\"/>\n";
      }
      case ShapeKind::Guideline: {
        const double a = s.guidelineAngle * M_PI / 180;
        const double reach = 10000;
        const Point p{s.box.left, s.box.bottom};
        return "<line" + id + " x1=\"" + num(p.x - reach * std::cos(a)) + "\" y1=\"" +
               num(y(p.y - reach * std::sin(a))) + "\" x2=\"" + num(p.x + reach * std::cos(a)) +
               "\" y2=\"" + num(y(p.y + reach * std::sin(a))) + "\" stroke=\"" +
               hex(s.outline.colour) + "\" stroke-width=\"0.1\" stroke-dasharray=\"1 1\"/>\n";
      }
      case ShapeKind::Dimension: {
        const Rect b = s.path.bounds().value_or(Rect{});
        Shape label = s;
        label.fill = Fill::solid(s.outline.colour);
        const double em = s.text.fontSize * kMillimetresPerPoint;
        label.box = Rect{b.centre().x, b.centre().y, b.centre().x, b.centre().y + 0.8 * em + 1};
        return "<g" + id + ">" + outlineElement(s, paint(s)) + textElement(label) + "</g>\n";
      }
      default: {
        std::string attributes = id + paint(s);
        return outlineElement(s, attributes) + "\n";
      }
    }
  }

  const DocumentContent& content_;
  double height_;
  std::string defs_;
  std::string body_;
};

}  // namespace

std::string pageToSvg(const Document& doc, std::size_t page) {
  const DocumentContent& content = doc.content();
  if (page < 1 || page > content.pages().size()) {
    throw HostError(E_INVALIDARG, "No page " + std::to_string(page));
  }
  const PageRecord& record = content.pages()[page - 1];
  PageWriter writer(content, record.height);
  for (LayerId layer : record.layers) {
    if (!content.layer(layer).visible) continue;
    for (ShapeId id : content.children({ContainerRef::Kind::Layer, layer})) writer.writeShape(id);
  }
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + num(record.width) +
         "mm\" height=\"" + num(record.height) + "mm\" viewBox=\"0 0 " + num(record.width) + " " +
         num(record.height) + "\">\n";
  svg += "<title>" + escapeXml(doc.name()) + " - " + escapeXml(record.name) + "</title>\n";
  const std::string defs = writer.defs();
  if (!defs.empty()) svg += "<defs>\n" + defs + "</defs>\n";
  svg += "<rect x=\"0\" y=\"0\" width=\"" + num(record.width) + "\" height=\"" +
         num(record.height) + "\" fill=\"white\"/>\n";
  svg += writer.body();
  svg += "</svg>\n";
  return svg;
}

}  // namespace hostsim::output
