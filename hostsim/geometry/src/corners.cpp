/*
 * Applies fillet, scallop or chamfer corners to shapes. The public entry points check the
 * distances and convert them. ApplyCorners then collects the targets, walking groups, refusing
 * unsuitable or locked shapes and dropping repeats, before one Change edits them. Rectangles keep
 * their kind and store a corner radius and type, unless a chamfer's two distances differ; curves
 * and polygons have their path cut and become curves.
 */
#include "hostsim/geometry/corners.h"

#include <algorithm>

#include "checks.h"
#include "hostsim/geometry/corner_path.h"
#include "hostsim/geometry/outline_paths.h"
#include "hostsim/model/host_error.h"

namespace hostsim::geometry {

namespace {

using model::ShapeId;
using model::ShapeKind;

struct CornerJob {
  CornerStyle style;
  double a;  // internal unit
  double b;
  const char16_t* operation;
};

void AddTargets(const model::Document& doc, ShapeId id, bool fromGroup,
                std::vector<ShapeId>& targets) {
  const model::Shape& s = doc.Content().GetShape(id);
  if (s.kind == ShapeKind::Group) {
    for (ShapeId member : s.members) AddTargets(doc, member, true, targets);
    return;
  }
  if (!TakesCorners(s.kind)) {
    // Inside a group, shapes that take no corner are passed over; a directly listed one refuses.
    if (fromGroup) return;
    Refuse(s.kind, "takes no corner operation");
  }
  UnlockedShape(doc, id);
  // A shape reached twice, directly and through a group, is treated once.
  if (std::find(targets.begin(), targets.end(), id) == targets.end()) targets.push_back(id);
}

std::vector<ShapeId> TargetsOf(const model::Document& doc, const std::vector<ShapeId>& shapes) {
  std::vector<ShapeId> targets;
  for (ShapeId id : shapes) {
    const std::size_t before = targets.size();
    AddTargets(doc, id, false, targets);
    // A listed group that adds no new target refuses instead of doing nothing.
    if (targets.size() == before && doc.Content().GetShape(id).kind == ShapeKind::Group) {
      throw model::HostError(E_FAIL, "The group holds no shape that takes a corner operation");
    }
  }
  return targets;
}

// Fillet falls through to Round.
model::CornerType CornerTypeOf(CornerStyle style) {
  switch (style) {
    case CornerStyle::Scallop:
      return model::CornerType::Scallop;
    case CornerStyle::Chamfer:
      return model::CornerType::Chamfer;
    case CornerStyle::Fillet:
      break;
  }
  return model::CornerType::Round;
}

void TreatRectangle(model::Shape& s, const CornerJob& job) {
  if (job.style == CornerStyle::Chamfer && job.a != job.b) {
    // A rectangle's corners are symmetric; an unequal cut needs a curve.
    const model::Path outline{{RectangleOutline(s.box, s.cornerRadii, s.cornerType)}};
    s.kind = ShapeKind::Curve;
    s.cornerRadii = {};
    s.path = CutCorners(outline, job.style, job.a, job.b);
    return;
  }
  // The radius is capped at half the shorter side: a 10 by 4 box asked for 5 gets 2 at each
  // corner.
  const double radius = std::min(job.a, std::min(s.box.Width(), s.box.Height()) / 2);
  s.cornerRadii = {radius, radius, radius, radius};
  s.cornerType = CornerTypeOf(job.style);
}

void ApplyCorners(model::Document& doc, const std::vector<ShapeId>& shapes, const CornerJob& job) {
  // Targets are checked before the Change opens, so a refusal edits nothing.
  const std::vector<ShapeId> targets = TargetsOf(doc, shapes);
  model::Document::Change change(doc, job.operation);
  for (ShapeId id : targets) {
    model::Shape& s = doc.Content().Edit(id);
    if (s.kind == ShapeKind::Rectangle) {
      TreatRectangle(s, job);
    } else {
      s.path = CutCorners(s.path, job.style, job.a, job.b);
      s.kind = ShapeKind::Curve;
    }
  }
}

}  // namespace

bool TakesCorners(ShapeKind kind) {
  return kind == ShapeKind::Rectangle || kind == ShapeKind::Curve || kind == ShapeKind::Polygon;
}

void Fillet(model::Document& doc, const std::vector<ShapeId>& shapes, double radius) {
  // Negative or non-finite input throws; the value is converted to the internal unit before the
  // job is built.
  const double r = DistanceIn(doc, radius, "The radius");
  ApplyCorners(doc, shapes, {CornerStyle::Fillet, r, r, u"Fillet"});
}

void Scallop(model::Document& doc, const std::vector<ShapeId>& shapes, double radius) {
  const double r = DistanceIn(doc, radius, "The radius");
  ApplyCorners(doc, shapes, {CornerStyle::Scallop, r, r, u"Scallop"});
}

void Chamfer(model::Document& doc, const std::vector<ShapeId>& shapes, double distanceA,
             double distanceB) {
  const double a = DistanceIn(doc, distanceA, "The first distance");
  const double b = DistanceIn(doc, distanceB, "The second distance");
  ApplyCorners(doc, shapes, {CornerStyle::Chamfer, a, b, u"Chamfer"});
}

}  // namespace hostsim::geometry
