/*
 * Places a list of shapes as one box: the union of their bounds. A position is read and written at
 * a reference point, and size changes scale about the document's reference point. Alignment moves
 * the box against a target shape's bounds. Each change builds one Transform and passes it to
 * Apply. Apply checks every shape for a lock before it opens a single Change, so one locked shape
 * leaves all of them unmoved. Values coming in and going out are in document units and are
 * converted with ToInternal and FromInternal.
 */
#include "hostsim/model/placement.h"

#include <cmath>
#include <string>

#include "hostsim/model/host_error.h"

namespace hostsim::model {

namespace {

// Checks every shape before any of them is changed.
void RequireUnlocked(const Document& doc, const std::vector<ShapeId>& shapes) {
  for (ShapeId id : shapes) {
    if (doc.Content().GetShape(id).locked) throw HostError(E_ACCESSDENIED, "The shape is locked");
  }
}

void Apply(Document& doc, const std::vector<ShapeId>& shapes, const Transform& t,
           const char16_t* operation) {
  RequireUnlocked(doc, shapes);
  Document::Change change(doc, operation);
  // One Change covers every shape, so the whole move is one undo step.
  for (ShapeId id : shapes) doc.Content().ApplyTransform(id, t);
}

// Rejects zero, negative, NaN and infinite sizes.
double RequirePositive(double size, const char* what) {
  if (!(size > 0) || !std::isfinite(size)) {
    throw HostError(E_INVALIDARG, std::string(what) + " must be above 0");
  }
  return size;
}

double RequireFinite(double value) {
  if (!std::isfinite(value)) throw HostError(E_INVALIDARG, "A coordinate is not a number");
  return value;
}

}  // namespace

Rect UnionBounds(const Document& doc, const std::vector<ShapeId>& shapes) {
  // An empty list throws, so every caller below also rejects an empty list.
  if (shapes.empty()) throw HostError(E_FAIL, "There are no shapes");
  Rect box = doc.Content().Bounds(shapes.front());
  for (std::size_t i = 1; i < shapes.size(); ++i) box = box.United(doc.Content().Bounds(shapes[i]));
  return box;
}

BoxInUnits BoundingBox(const Document& doc, const std::vector<ShapeId>& shapes) {
  const Rect box = UnionBounds(doc, shapes);
  return {doc.FromInternal(box.left), doc.FromInternal(box.bottom), doc.FromInternal(box.Width()),
          doc.FromInternal(box.Height())};
}

Point Position(const Document& doc, const std::vector<ShapeId>& shapes) {
  // Reads at the document's own reference point, not at one chosen by the caller.
  const Point p = ReferencePoint(UnionBounds(doc, shapes), doc.ReferencePoint());
  return {doc.FromInternal(p.x), doc.FromInternal(p.y)};
}

void SetPositionByAnchor(Document& doc, const std::vector<ShapeId>& shapes, int reference, double x,
                         double y) {
  RequireReferencePoint(reference);
  const Point now = ReferencePoint(UnionBounds(doc, shapes), reference);
  // Moves the box so that its reference point lands on (x, y). Take a box from (10, 20) to (30,
  // 40) with reference 5, the bottom-left corner. A target of (15, 20) mm gives dx=5 and dy=0.
  const double dx = doc.ToInternal(RequireFinite(x)) - now.x;
  const double dy = doc.ToInternal(RequireFinite(y)) - now.y;
  Apply(doc, shapes, Transform::Translation(dx, dy), u"SetPosition");
}

void SetPosition(Document& doc, const std::vector<ShapeId>& shapes, double x, double y) {
  SetPositionByAnchor(doc, shapes, doc.ReferencePoint(), x, y);
}

void SetWidth(Document& doc, const std::vector<ShapeId>& shapes, double width) {
  const Rect box = UnionBounds(doc, shapes);
  // A zero width would divide by zero below, so it throws E_FAIL.
  if (!(box.Width() > 0)) throw HostError(E_FAIL, "The shape has no width to change");
  // A box 20 wide asked to be 40 gives factor 2. The reference point stays fixed.
  const double factor = doc.ToInternal(RequirePositive(width, "The width")) / box.Width();
  Apply(doc, shapes, Transform::Scaling(factor, 1, ReferencePoint(box, doc.ReferencePoint())),
        u"SetWidth");
}

void SetHeight(Document& doc, const std::vector<ShapeId>& shapes, double height) {
  const Rect box = UnionBounds(doc, shapes);
  if (!(box.Height() > 0)) throw HostError(E_FAIL, "The shape has no height to change");
  const double factor = doc.ToInternal(RequirePositive(height, "The height")) / box.Height();
  Apply(doc, shapes, Transform::Scaling(1, factor, ReferencePoint(box, doc.ReferencePoint())),
        u"SetHeight");
}

void SetBoundingBox(Document& doc, const std::vector<ShapeId>& shapes, const BoxInUnits& target,
                    bool keepAspect, int reference) {
  RequireReferencePoint(reference);
  const Rect box = UnionBounds(doc, shapes);
  const Rect want = Rect::FromOriginSize(
      doc.ToInternal(RequireFinite(target.x)), doc.ToInternal(RequireFinite(target.y)),
      doc.ToInternal(RequirePositive(target.width, "The width")),
      doc.ToInternal(RequirePositive(target.height, "The height")));
  // A side of zero keeps a scale of 1, because it cannot be stretched.
  double sx = box.Width() > 0 ? want.Width() / box.Width() : 1;
  double sy = box.Height() > 0 ? want.Height() / box.Height() : 1;
  // Using the smaller factor keeps the shapes inside the target box.
  if (keepAspect) sx = sy = std::min(sx, sy);
  const Point from = ReferencePoint(box, reference);
  const Point to = ReferencePoint(want, reference);
  // Scales about the current reference point, with a translation of the distance from that point
  // to the same point of the target box.
  Transform t = Transform::Scaling(sx, sy, from);
  t.dx = to.x - from.x;
  t.dy = to.y - from.y;
  Apply(doc, shapes, t, u"SetBoundingBox");
}

void AlignToShape(Document& doc, const std::vector<ShapeId>& shapes, ShapeId target,
                  int alignment) {
  // The low two bits choose the horizontal edge: 1 left, 2 right, 3 centre. Bits 4 and 8 choose
  // the vertical edge: 4 top, 8 bottom, 12 centre. For example, 5 aligns left and top. A value
  // with bits above 15 set, or with neither part set, is rejected.
  const int horizontal = alignment & 3;
  const int vertical = alignment & 12;
  if ((alignment & ~15) != 0 || (horizontal == 0 && vertical == 0)) {
    throw HostError(E_INVALIDARG, "Unknown alignment " + std::to_string(alignment));
  }
  const Rect box = UnionBounds(doc, shapes);
  const Rect to = doc.Content().Bounds(target);
  double dx = 0;
  double dy = 0;
  if (horizontal == 1) dx = to.left - box.left;
  if (horizontal == 2) dx = to.right - box.right;
  if (horizontal == 3) dx = to.Centre().x - box.Centre().x;
  if (vertical == 4) dy = to.top - box.top;
  if (vertical == 8) dy = to.bottom - box.bottom;
  if (vertical == 12) dy = to.Centre().y - box.Centre().y;
  Apply(doc, shapes, Transform::Translation(dx, dy), u"AlignToShape");
}

}  // namespace hostsim::model
