#include "hostsim/model/creation.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "hostsim/model/host_error.h"
#include "hostsim/model/placement.h"
#include "hostsim/model/units.h"

namespace hostsim::model {

namespace {

Outline hairline() {
  return Outline{1, 0.2, Colour::cmyk(0, 0, 0, 100)};
}

Point pointIn(const Document& doc, double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y))
    throw HostError(E_INVALIDARG, "A coordinate is not a number");
  return {doc.toInternal(x), doc.toInternal(y)};
}

ShapeId place(Document& doc, LayerId layer, Shape shape, const char16_t* operation) {
  requireDrawingLayer(doc, layer);
  Document::Change change(doc, operation);
  const ShapeId id = doc.content().add(std::move(shape), {ContainerRef::Kind::Layer, layer});
  doc.select({id});
  return id;
}

Shape textShape(const std::u16string& contents, const TextStyle& style, int type) {
  if (!(style.fontSize > 0) || style.fontSize > 3000)
    throw HostError(E_INVALIDARG, "The font size is out of range");
  Shape s;
  s.kind = ShapeKind::Text;
  s.text = TextData{type, contents, style.fontName, style.fontSize, style.languageId};
  s.fill = Fill::solid(Colour::cmyk(0, 0, 0, 100));
  s.outline = Outline{0, 0.2, Colour::cmyk(0, 0, 0, 100)};
  return s;
}

}  // namespace

void requireDrawingLayer(const Document& doc, LayerId layer) {
  if (!doc.content().hasLayer(layer) || doc.content().pageOfLayer(layer) == 0) {
    throw HostError(E_FAIL, "The layer no longer exists");
  }
  if (doc.content().layer(layer).guides)
    throw HostError(E_INVALIDARG, "Shapes cannot be drawn on the guides layer");
}

ShapeId createRectangle(Document& doc, LayerId layer, double x1, double y1, double x2, double y2,
                        const std::array<int, 4>& roundness) {
  Shape s;
  s.kind = ShapeKind::Rectangle;
  s.box = Rect::fromCorners(pointIn(doc, x1, y1), pointIn(doc, x2, y2));
  for (std::size_t i = 0; i < 4; ++i) {
    if (roundness[i] < 0 || roundness[i] > 100)
      throw HostError(E_INVALIDARG, "Corner roundness is 0 to 100");
    s.cornerRadii[i] = roundness[i] / 100.0 * std::min(s.box.width(), s.box.height()) / 2;
  }
  s.outline = hairline();
  return place(doc, layer, std::move(s), u"CreateRectangle");
}

ShapeId createEllipse(Document& doc, LayerId layer, double x1, double y1, double x2, double y2) {
  Shape s;
  s.kind = ShapeKind::Ellipse;
  s.box = Rect::fromCorners(pointIn(doc, x1, y1), pointIn(doc, x2, y2));
  s.outline = hairline();
  return place(doc, layer, std::move(s), u"CreateEllipse");
}

ShapeId createArtisticText(Document& doc, LayerId layer, double x, double y,
                           const std::u16string& contents, const TextStyle& style) {
  Shape s = textShape(contents, style, kArtisticText);
  s.box = estimateArtisticTextBox(pointIn(doc, x, y), s.text);
  return place(doc, layer, std::move(s), u"CreateArtisticText");
}

ShapeId createParagraphText(Document& doc, LayerId layer, double x1, double y1, double x2,
                            double y2, const std::u16string& contents, const TextStyle& style) {
  Shape s = textShape(contents, style, kParagraphText);
  s.box = Rect::fromCorners(pointIn(doc, x1, y1), pointIn(doc, x2, y2));
  if (!(s.box.width() > 0) || !(s.box.height() > 0))
    throw HostError(E_INVALIDARG, "The text frame is empty");
  return place(doc, layer, std::move(s), u"CreateParagraphText");
}

ShapeId pasteDib(Document& doc, LayerId layer, std::span<const std::uint8_t> dib) {
  DibImage image = decodeDib(dib);
  Shape s;
  s.kind = ShapeKind::Bitmap;
  const Point c = doc.visibleArea().centre();
  s.box = Rect{c.x - image.widthMm / 2, c.y - image.heightMm / 2, c.x + image.widthMm / 2,
               c.y + image.heightMm / 2};
  s.bitmap = std::make_shared<const BitmapData>(std::move(image.pixels));
  s.outline.type = 0;
  return place(doc, layer, std::move(s), u"Paste");
}

ShapeId createGuideline(Document& doc, std::size_t page, double x, double y, double angle) {
  const auto& pages = doc.content().pages();
  if (page < 1 || page > pages.size())
    throw HostError(E_INVALIDARG, "No page " + std::to_string(page));
  LayerId guides = 0;
  for (LayerId id : pages[page - 1].layers) {
    if (doc.content().layer(id).guides) guides = id;
  }
  Shape s;
  s.kind = ShapeKind::Guideline;
  const Point p = pointIn(doc, x, y);
  s.box = Rect{p.x, p.y, p.x, p.y};
  s.guidelineAngle = angle;
  s.outline = Outline{1, 0, Colour::rgb(0, 0, 255)};
  Document::Change change(doc, u"CreateGuideline");
  return doc.content().add(std::move(s), {ContainerRef::Kind::Layer, guides});
}

ShapeId createDimension(Document& doc, LayerId layer, double x1, double y1, double x2, double y2) {
  const Point a = pointIn(doc, x1, y1);
  const Point b = pointIn(doc, x2, y2);
  Shape s;
  s.kind = ShapeKind::Dimension;
  SubPath line;
  line.start = a;
  line.segments = {{PathSegment::Kind::Line, {}, {}, b}};
  line.closed = false;
  s.path.subPaths = {line};
  char label[64];
  std::snprintf(label, sizeof label, "%.3f", doc.fromInternal(std::hypot(b.x - a.x, b.y - a.y)));
  const std::string text = label;
  s.text.contents = std::u16string(text.begin(), text.end());
  s.text.fontSize = 10;
  s.outline = hairline();
  return place(doc, layer, std::move(s), u"CreateDimension");
}

ShapeId groupShapes(Document& doc, const std::vector<ShapeId>& shapes) {
  if (shapes.empty()) throw HostError(E_INVALIDARG, "A group needs shapes");
  for (ShapeId id : shapes) {
    auto parent = doc.content().parentOf(id);
    if (!parent || parent->kind != ContainerRef::Kind::Layer) {
      throw HostError(E_INVALIDARG, "Only shapes that lie on a layer can be grouped");
    }
  }
  const LayerId layer = doc.content().layerOf(shapes.front());
  Document::Change change(doc, u"Group");
  Shape group;
  group.kind = ShapeKind::Group;
  group.outline.type = 0;
  const ShapeId id = doc.content().add(std::move(group), {ContainerRef::Kind::Layer, layer});
  for (ShapeId member : shapes) doc.content().move(member, {ContainerRef::Kind::Group, id});
  doc.select({id});
  return id;
}

void putInPowerClip(Document& doc, ShapeId owner, const std::vector<ShapeId>& contents) {
  const Shape& o = doc.content().shape(owner);
  if (o.kind == ShapeKind::Group || o.kind == ShapeKind::Guideline) {
    throw HostError(E_INVALIDARG, "This shape cannot hold PowerClip contents");
  }
  Document::Change change(doc, u"PowerClip");
  for (ShapeId id : contents) doc.content().move(id, {ContainerRef::Kind::PowerClip, owner});
  doc.pruneSelection();
}

}  // namespace hostsim::model
