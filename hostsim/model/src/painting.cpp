/*
 * Sets the fill and outline of single shapes. Each setter first checks its arguments and looks the
 * shape up. It then opens a Document::Change named after the operation and edits the shape through
 * Content().Edit. Fill setters reach the shape through Fillable, which refuses kinds that cannot
 * take a fill and locked shapes. The outline setters make no lock check.
 */
#include "hostsim/model/painting.h"

#include <string>

#include "hostsim/model/host_error.h"

namespace hostsim::model {

namespace {

// Checks the kind before the lock, so a locked bitmap reports that it cannot take a fill.
Shape& Fillable(Document& doc, ShapeId id) {
  const Shape& s = doc.Content().GetShape(id);
  if (!CanHaveFill(s.kind)) {
    throw HostError(E_FAIL, "A " + std::string(KindName(s.kind)) + " cannot take a fill");
  }
  if (s.locked) throw HostError(E_ACCESSDENIED, "The shape is locked");
  return doc.Content().Edit(id);
}

// The negated test also rejects NaN. The limits are printed as whole numbers, so an outline width
// limit of 1e6 reads as 1000000.
void RequireRange(double value, double low, double high, const char* what) {
  if (!(value >= low && value <= high)) {
    throw HostError(E_INVALIDARG, std::string(what) + " is outside " +
                                      std::to_string(static_cast<int>(low)) + " to " +
                                      std::to_string(static_cast<int>(high)));
  }
}

}  // namespace

void ApplyUniformFill(Document& doc, ShapeId shape, const Colour& colour) {
  doc.Content().GetShape(shape);
  Document::Change change(doc, u"ApplyUniformFill");
  Fillable(doc, shape).fill = Fill::Solid(colour);
}

void ApplyNoFill(Document& doc, ShapeId shape) {
  doc.Content().GetShape(shape);
  Document::Change change(doc, u"ApplyNoFill");
  Fill& fill = Fillable(doc, shape).fill;
  // Only the kind changes, so the stored uniform colour and fountain settings stay in the fill.
  fill.kind = FillKind::None;
}

void ApplyFountainFill(Document& doc, ShapeId shape, const Fountain& fountain) {
  // Every range is checked before the shape is looked up or any change opens. A bad argument
  // therefore leaves the document untouched.
  RequireRange(fountain.type, 1, 4, "The fountain type");
  RequireRange(fountain.midpoint, 1, 100, "The midpoint");
  RequireRange(fountain.steps, 0, 999, "The number of steps");
  RequireRange(fountain.edgePad, 0, 49, "The edge pad");
  RequireRange(fountain.offsetX, -100, 100, "The horizontal offset");
  RequireRange(fountain.offsetY, -100, 100, "The vertical offset");
  RequireRange(fountain.blendMode, 0, 3, "The blend mode");
  doc.Content().GetShape(shape);
  Document::Change change(doc, u"ApplyFountainFill");
  Fill& fill = Fillable(doc, shape).fill;
  fill.kind = FillKind::Fountain;
  fill.fountain = fountain;
  // The applied fountain keeps only its start and end colours; intermediate stops are added
  // afterwards with AddColourStop.
  fill.fountain.stops.clear();
}

void AddColourStop(Document& doc, ShapeId shape, const Colour& colour, int position) {
  if (doc.Content().GetShape(shape).fill.kind != FillKind::Fountain) {
    throw HostError(E_FAIL, "The fill is not a fountain");
  }
  // The copy takes the new stop first. An out-of-range position throws before a Change is opened.
  Fountain copy = doc.Content().GetShape(shape).fill.fountain;
  copy.AddStop(colour, position);  // validates before anything changes
  Document::Change change(doc, u"AddColourStop");
  Fillable(doc, shape).fill.fountain = std::move(copy);
}

Colour UniformColour(const Document& doc, ShapeId shape) {
  // Returns the stored uniform colour whatever the current fill kind is.
  return doc.Content().GetShape(shape).fill.uniform;
}

void SetUniformColour(Document& doc, ShapeId shape, const Colour& colour) {
  doc.Content().GetShape(shape);
  Document::Change change(doc, u"SetUniformColour");
  // Replaces the whole fill with Fill::Solid, the same as ApplyUniformFill, so any fountain fill
  // is dropped.
  Fillable(doc, shape).fill = Fill::Solid(colour);
}

void SetOutlineType(Document& doc, ShapeId shape, int type) {
  RequireRange(type, 0, 1, "The outline type");
  doc.Content().GetShape(shape);
  Document::Change change(doc, u"SetOutlineType");
  doc.Content().Edit(shape).outline.type = type;
}

void SetOutlineWidth(Document& doc, ShapeId shape, double width) {
  RequireRange(width, 0, 1e6, "The outline width");
  doc.Content().GetShape(shape);
  Document::Change change(doc, u"SetOutlineWidth");
  // The width arrives in document units and is stored in internal units through doc.ToInternal.
  doc.Content().Edit(shape).outline.width = doc.ToInternal(width);
}

void SetOutlineColour(Document& doc, ShapeId shape, const Colour& colour) {
  doc.Content().GetShape(shape);
  Document::Change change(doc, u"SetOutlineColour");
  doc.Content().Edit(shape).outline.colour = colour;
}

}  // namespace hostsim::model
