#include "hostsim/model/placement.h"

#include <cmath>
#include <string>

#include "hostsim/model/host_error.h"

namespace hostsim::model {

namespace {

void requireUnlocked(const Document& doc, const std::vector<ShapeId>& shapes) {
  for (ShapeId id : shapes) {
    if (doc.content().shape(id).locked) throw HostError(E_ACCESSDENIED, "The shape is locked");
  }
}

void apply(Document& doc, const std::vector<ShapeId>& shapes, const Transform& t,
           const char16_t* operation) {
  requireUnlocked(doc, shapes);
  Document::Change change(doc, operation);
  for (ShapeId id : shapes) doc.content().transform(id, t);
}

double requirePositive(double size, const char* what) {
  if (!(size > 0) || !std::isfinite(size)) {
    throw HostError(E_INVALIDARG, std::string(what) + " must be above 0");
  }
  return size;
}

double requireFinite(double value) {
  if (!std::isfinite(value)) throw HostError(E_INVALIDARG, "A coordinate is not a number");
  return value;
}

}  // namespace

Rect unionBounds(const Document& doc, const std::vector<ShapeId>& shapes) {
  if (shapes.empty()) throw HostError(E_FAIL, "There are no shapes");
  Rect box = doc.content().bounds(shapes.front());
  for (std::size_t i = 1; i < shapes.size(); ++i) box = box.united(doc.content().bounds(shapes[i]));
  return box;
}

BoxInUnits boundingBox(const Document& doc, const std::vector<ShapeId>& shapes) {
  const Rect box = unionBounds(doc, shapes);
  return {doc.fromInternal(box.left), doc.fromInternal(box.bottom), doc.fromInternal(box.width()),
          doc.fromInternal(box.height())};
}

Point position(const Document& doc, const std::vector<ShapeId>& shapes) {
  const Point p = referencePoint(unionBounds(doc, shapes), doc.referencePoint());
  return {doc.fromInternal(p.x), doc.fromInternal(p.y)};
}

void setPositionByAnchor(Document& doc, const std::vector<ShapeId>& shapes, int reference, double x,
                         double y) {
  requireReferencePoint(reference);
  const Point now = referencePoint(unionBounds(doc, shapes), reference);
  const double dx = doc.toInternal(requireFinite(x)) - now.x;
  const double dy = doc.toInternal(requireFinite(y)) - now.y;
  apply(doc, shapes, Transform::translation(dx, dy), u"SetPosition");
}

void setPosition(Document& doc, const std::vector<ShapeId>& shapes, double x, double y) {
  setPositionByAnchor(doc, shapes, doc.referencePoint(), x, y);
}

void setWidth(Document& doc, const std::vector<ShapeId>& shapes, double width) {
  const Rect box = unionBounds(doc, shapes);
  if (!(box.width() > 0)) throw HostError(E_FAIL, "The shape has no width to change");
  const double factor = doc.toInternal(requirePositive(width, "The width")) / box.width();
  apply(doc, shapes, Transform::scaling(factor, 1, referencePoint(box, doc.referencePoint())),
        u"SetWidth");
}

void setHeight(Document& doc, const std::vector<ShapeId>& shapes, double height) {
  const Rect box = unionBounds(doc, shapes);
  if (!(box.height() > 0)) throw HostError(E_FAIL, "The shape has no height to change");
  const double factor = doc.toInternal(requirePositive(height, "The height")) / box.height();
  apply(doc, shapes, Transform::scaling(1, factor, referencePoint(box, doc.referencePoint())),
        u"SetHeight");
}

void setBoundingBox(Document& doc, const std::vector<ShapeId>& shapes, const BoxInUnits& target,
                    bool keepAspect, int reference) {
  requireReferencePoint(reference);
  const Rect box = unionBounds(doc, shapes);
  const Rect want = Rect::fromOriginSize(
      doc.toInternal(requireFinite(target.x)), doc.toInternal(requireFinite(target.y)),
      doc.toInternal(requirePositive(target.width, "The width")),
      doc.toInternal(requirePositive(target.height, "The height")));
  double sx = box.width() > 0 ? want.width() / box.width() : 1;
  double sy = box.height() > 0 ? want.height() / box.height() : 1;
  if (keepAspect) sx = sy = std::min(sx, sy);
  const Point from = referencePoint(box, reference);
  const Point to = referencePoint(want, reference);
  Transform t = Transform::scaling(sx, sy, from);
  t.dx = to.x - from.x;
  t.dy = to.y - from.y;
  apply(doc, shapes, t, u"SetBoundingBox");
}

void alignToShape(Document& doc, const std::vector<ShapeId>& shapes, ShapeId target,
                  int alignment) {
  const int horizontal = alignment & 3;
  const int vertical = alignment & 12;
  if ((alignment & ~15) != 0 || (horizontal == 0 && vertical == 0)) {
    throw HostError(E_INVALIDARG, "Unknown alignment " + std::to_string(alignment));
  }
  const Rect box = unionBounds(doc, shapes);
  const Rect to = doc.content().bounds(target);
  double dx = 0;
  double dy = 0;
  if (horizontal == 1) dx = to.left - box.left;
  if (horizontal == 2) dx = to.right - box.right;
  if (horizontal == 3) dx = to.centre().x - box.centre().x;
  if (vertical == 4) dy = to.top - box.top;
  if (vertical == 8) dy = to.bottom - box.bottom;
  if (vertical == 12) dy = to.centre().y - box.centre().y;
  apply(doc, shapes, Transform::translation(dx, dy), u"AlignToShape");
}

}  // namespace hostsim::model
