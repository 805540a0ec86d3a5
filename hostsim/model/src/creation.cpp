/*
 * Creates shapes for scripting calls: rectangles, ellipses, text, pasted bitmaps, guidelines and
 * dimensions, plus grouping and PowerClip. Coordinates pass through PointIn, which rejects
 * non-finite values and converts from the document's unit. Each creation validates first, then
 * opens a Document::Change so the add and the new selection form one named undo operation. Most
 * new shapes land on a drawing layer and become the selection, while guidelines go to the page's
 * guides layer unselected.
 */
#include "hostsim/model/creation.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "hostsim/model/host_error.h"
#include "hostsim/model/placement.h"
#include "hostsim/model/units.h"

namespace hostsim::model {

namespace {

Outline Hairline() {
  return Outline{1, 0.2, Colour::Cmyk(0, 0, 0, 100)};
}

Point PointIn(const Document& doc, double x, double y) {
  // Rejects NaN and infinities before unit conversion.
  if (!std::isfinite(x) || !std::isfinite(y))
    throw HostError(E_INVALIDARG, "A coordinate is not a number");
  return {doc.ToInternal(x), doc.ToInternal(y)};
}

ShapeId Place(Document& doc, LayerId layer, Shape&& shape, const char16_t* operation) {
  // Checks run before the Change opens, so a bad layer leaves no undo step behind.
  RequireDrawingLayer(doc, layer);
  // The Change ends the operation in its destructor on both return and throw, covering the Add and
  // the Select.
  Document::Change change(doc, operation);
  const ShapeId id = doc.Content().Add(std::move(shape), {ContainerRef::Kind::Layer, layer});
  doc.Select({id});
  return id;
}

Shape TextShape(const std::u16string& contents, const TextStyle& style, int type) {
  // The negated test also rejects a NaN size.
  if (!(style.fontSize > 0) || style.fontSize > 3000)
    throw HostError(E_INVALIDARG, "The font size is out of range");
  Shape s;
  s.kind = ShapeKind::Text;
  s.text = TextData{type, contents, style.fontName, style.fontSize, style.languageId};
  s.fill = Fill::Solid(Colour::Cmyk(0, 0, 0, 100));
  s.outline = Outline{0, 0.2, Colour::Cmyk(0, 0, 0, 100)};
  return s;
}

}  // namespace

void RequireDrawingLayer(const Document& doc, LayerId layer) {
  // A layer must both exist and sit on a page to be drawn on.
  if (!doc.Content().HasLayer(layer) || doc.Content().PageOfLayer(layer) == 0) {
    throw HostError(E_FAIL, "The layer no longer exists");
  }
  if (doc.Content().Layer(layer).guides)
    throw HostError(E_INVALIDARG, "Shapes cannot be drawn on the guides layer");
}

ShapeId CreateRectangle(Document& doc, LayerId layer, double x1, double y1, double x2, double y2,
                        const std::array<int, 4>& roundness) {
  Shape s;
  s.kind = ShapeKind::Rectangle;
  s.box = Rect::FromCorners(PointIn(doc, x1, y1), PointIn(doc, x2, y2));
  for (std::size_t i = 0; i < 4; ++i) {
    if (roundness[i] < 0 || roundness[i] > 100)
      throw HostError(E_INVALIDARG, "Corner roundness is 0 to 100");
    // The radius is a percentage of half the shorter side. Roundness 50 on a 40×20 box gives
    // 0.5·20/2 = 5.
    s.cornerRadii[i] = roundness[i] / 100.0 * std::min(s.box.Width(), s.box.Height()) / 2;
  }
  s.outline = Hairline();
  return Place(doc, layer, std::move(s), u"CreateRectangle");
}

ShapeId CreateEllipse(Document& doc, LayerId layer, double x1, double y1, double x2, double y2) {
  Shape s;
  s.kind = ShapeKind::Ellipse;
  s.box = Rect::FromCorners(PointIn(doc, x1, y1), PointIn(doc, x2, y2));
  s.outline = Hairline();
  return Place(doc, layer, std::move(s), u"CreateEllipse");
}

ShapeId CreateArtisticText(Document& doc, LayerId layer, double x, double y,
                           const std::u16string& contents, const TextStyle& style) {
  Shape s = TextShape(contents, style, kArtisticText);
  s.box = EstimateArtisticTextBox(PointIn(doc, x, y), s.text);
  return Place(doc, layer, std::move(s), u"CreateArtisticText");
}

ShapeId CreateParagraphText(Document& doc, LayerId layer, double x1, double y1, double x2,
                            double y2, const std::u16string& contents, const TextStyle& style) {
  Shape s = TextShape(contents, style, kParagraphText);
  s.box = Rect::FromCorners(PointIn(doc, x1, y1), PointIn(doc, x2, y2));
  // The negated tests reject zero width or height and NaN.
  if (!(s.box.Width() > 0) || !(s.box.Height() > 0))
    throw HostError(E_INVALIDARG, "The text frame is empty");
  return Place(doc, layer, std::move(s), u"CreateParagraphText");
}

ShapeId PasteDib(Document& doc, LayerId layer, std::span<const std::uint8_t> dib) {
  DibImage image = DecodeDib(dib);
  Shape s;
  s.kind = ShapeKind::Bitmap;
  const Point c = doc.VisibleArea().Centre();
  // The bitmap is centred on the visible area and sized from the decoded image's width and height.
  s.box = Rect{c.x - image.widthMm / 2, c.y - image.heightMm / 2, c.x + image.widthMm / 2,
               c.y + image.heightMm / 2};
  s.bitmap = std::make_shared<const BitmapData>(std::move(image.pixels));
  s.outline.type = 0;
  return Place(doc, layer, std::move(s), u"Paste");
}

ShapeId CreateGuideline(Document& doc, std::size_t page, double x, double y, double angle) {
  const auto& pages = doc.Content().Pages();
  if (page < 1 || page > pages.size())
    throw HostError(E_INVALIDARG, "No page " + std::to_string(page));
  LayerId guides = 0;
  for (LayerId id : pages[page - 1].layers) {
    // If a page has several guides layers, the last one wins.
    if (doc.Content().Layer(id).guides) guides = id;
  }
  Shape s;
  s.kind = ShapeKind::Guideline;
  const Point p = PointIn(doc, x, y);
  s.box = Rect{p.x, p.y, p.x, p.y};
  s.guidelineAngle = angle;
  s.outline = Outline{1, 0, Colour::Rgb(0, 0, 255)};
  // Skips RequireDrawingLayer because it targets the guides layer, and does not change the
  // selection.
  Document::Change change(doc, u"CreateGuideline");
  return doc.Content().Add(std::move(s), {ContainerRef::Kind::Layer, guides});
}

ShapeId CreateDimension(Document& doc, LayerId layer, double x1, double y1, double x2, double y2) {
  const Point a = PointIn(doc, x1, y1);
  const Point b = PointIn(doc, x2, y2);
  Shape s;
  s.kind = ShapeKind::Dimension;
  SubPath line;
  line.start = a;
  line.segments = {{PathSegment::Kind::Line, {}, {}, b}};
  line.closed = false;
  s.path.subPaths = {line};
  char label[64];
  // The label is the distance between the ends, converted back to the document unit and printed
  // with three decimals.
  std::snprintf(label, sizeof label, "%.3f", doc.FromInternal(std::hypot(b.x - a.x, b.y - a.y)));
  const std::string text = label;
  // snprintf writes only ASCII here, so widening each char gives the same text.
  s.text.contents = std::u16string(text.begin(), text.end());
  s.text.fontSize = 10;
  s.outline = Hairline();
  return Place(doc, layer, std::move(s), u"CreateDimension");
}

ShapeId GroupShapes(Document& doc, const std::vector<ShapeId>& shapes) {
  if (shapes.empty()) throw HostError(E_INVALIDARG, "A group needs shapes");
  for (ShapeId id : shapes) {
    auto parent = doc.Content().ParentOf(id);
    // Every shape is checked before the Change opens, so a failure leaves the document untouched.
    if (!parent || parent->kind != ContainerRef::Kind::Layer) {
      throw HostError(E_INVALIDARG, "Only shapes that lie on a layer can be grouped");
    }
  }
  // The group goes on the first shape's layer. Members from other layers are moved into it as
  // well.
  const LayerId layer = doc.Content().LayerOf(shapes.front());
  Document::Change change(doc, u"Group");
  Shape group;
  group.kind = ShapeKind::Group;
  group.outline.type = 0;
  const ShapeId id = doc.Content().Add(std::move(group), {ContainerRef::Kind::Layer, layer});
  // Each Move appends, so members keep the order given by the caller.
  for (ShapeId member : shapes) doc.Content().Move(member, {ContainerRef::Kind::Group, id});
  doc.Select({id});
  return id;
}

void PutInPowerClip(Document& doc, ShapeId owner, const std::vector<ShapeId>& contents) {
  const Shape& o = doc.Content().GetShape(owner);
  if (o.kind == ShapeKind::Group || o.kind == ShapeKind::Guideline) {
    throw HostError(E_INVALIDARG, "This shape cannot hold PowerClip contents");
  }
  Document::Change change(doc, u"PowerClip");
  for (ShapeId id : contents) doc.Content().Move(id, {ContainerRef::Kind::PowerClip, owner});
  // Drops selected ids that no longer exist and moves the active layer to a surviving page if its
  // page is gone.
  doc.PruneSelection();
}

}  // namespace hostsim::model
