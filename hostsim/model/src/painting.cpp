#include "hostsim/model/painting.h"

#include <string>

#include "hostsim/model/host_error.h"

namespace hostsim::model {

namespace {

Shape& fillable(Document& doc, ShapeId id) {
  const Shape& s = doc.content().shape(id);
  if (!canHaveFill(s.kind)) {
    throw HostError(E_FAIL, "A " + std::string(kindName(s.kind)) + " cannot take a fill");
  }
  if (s.locked) throw HostError(E_ACCESSDENIED, "The shape is locked");
  return doc.content().edit(id);
}

void requireRange(double value, double low, double high, const char* what) {
  if (!(value >= low && value <= high)) {
    throw HostError(E_INVALIDARG, std::string(what) + " is outside " +
                                      std::to_string(static_cast<int>(low)) + " to " +
                                      std::to_string(static_cast<int>(high)));
  }
}

}  // namespace

void applyUniformFill(Document& doc, ShapeId shape, const Colour& colour) {
  doc.content().shape(shape);
  Document::Change change(doc, u"ApplyUniformFill");
  fillable(doc, shape).fill = Fill::solid(colour);
}

void applyNoFill(Document& doc, ShapeId shape) {
  doc.content().shape(shape);
  Document::Change change(doc, u"ApplyNoFill");
  Fill& fill = fillable(doc, shape).fill;
  fill.kind = FillKind::None;
}

void applyFountainFill(Document& doc, ShapeId shape, const FountainSpec& spec) {
  requireRange(spec.type, 1, 4, "The fountain type");
  requireRange(spec.midpoint, 1, 100, "The midpoint");
  requireRange(spec.steps, 0, 999, "The number of steps");
  requireRange(spec.edgePad, 0, 49, "The edge pad");
  requireRange(spec.offsetX, -100, 100, "The horizontal offset");
  requireRange(spec.offsetY, -100, 100, "The vertical offset");
  requireRange(spec.blendMode, 0, 3, "The blend mode");
  doc.content().shape(shape);
  Document::Change change(doc, u"ApplyFountainFill");
  Fill& fill = fillable(doc, shape).fill;
  fill.kind = FillKind::Fountain;
  fill.fountain = Fountain{spec.type,
                           spec.angle,
                           spec.steps,
                           spec.edgePad,
                           spec.midpoint,
                           spec.blendMode,
                           spec.offsetX,
                           spec.offsetY,
                           spec.start,
                           spec.end,
                           {}};
}

void addColourStop(Document& doc, ShapeId shape, const Colour& colour, int position) {
  if (doc.content().shape(shape).fill.kind != FillKind::Fountain) {
    throw HostError(E_FAIL, "The fill is not a fountain");
  }
  Fountain copy = doc.content().shape(shape).fill.fountain;
  copy.addStop(colour, position);  // validates before anything changes
  Document::Change change(doc, u"AddColourStop");
  fillable(doc, shape).fill.fountain = std::move(copy);
}

Colour uniformColour(const Document& doc, ShapeId shape) {
  return doc.content().shape(shape).fill.uniform;
}

void setUniformColour(Document& doc, ShapeId shape, const Colour& colour) {
  doc.content().shape(shape);
  Document::Change change(doc, u"SetUniformColour");
  fillable(doc, shape).fill = Fill::solid(colour);
}

void setOutlineType(Document& doc, ShapeId shape, int type) {
  requireRange(type, 0, 1, "The outline type");
  doc.content().shape(shape);
  Document::Change change(doc, u"SetOutlineType");
  doc.content().edit(shape).outline.type = type;
}

void setOutlineWidth(Document& doc, ShapeId shape, double width) {
  requireRange(width, 0, 1e6, "The outline width");
  doc.content().shape(shape);
  Document::Change change(doc, u"SetOutlineWidth");
  doc.content().edit(shape).outline.width = doc.toInternal(width);
}

void setOutlineColour(Document& doc, ShapeId shape, const Colour& colour) {
  doc.content().shape(shape);
  Document::Change change(doc, u"SetOutlineColour");
  doc.content().edit(shape).outline.colour = colour;
}

}  // namespace hostsim::model
