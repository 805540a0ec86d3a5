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

void addTargets(const model::Document& doc, ShapeId id, bool fromGroup,
                std::vector<ShapeId>& targets) {
  const model::Shape& s = doc.content().shape(id);
  if (s.kind == ShapeKind::Group) {
    for (ShapeId member : s.members) addTargets(doc, member, true, targets);
    return;
  }
  if (!takesCorners(s.kind)) {
    if (fromGroup) return;
    refuse(s.kind, "takes no corner operation");
  }
  unlockedShape(doc, id);
  if (std::find(targets.begin(), targets.end(), id) == targets.end()) targets.push_back(id);
}

std::vector<ShapeId> targetsOf(const model::Document& doc, const std::vector<ShapeId>& shapes) {
  std::vector<ShapeId> targets;
  for (ShapeId id : shapes) {
    const std::size_t before = targets.size();
    addTargets(doc, id, false, targets);
    if (targets.size() == before && doc.content().shape(id).kind == ShapeKind::Group) {
      throw model::HostError(E_FAIL, "The group holds no shape that takes a corner operation");
    }
  }
  return targets;
}

model::CornerType cornerTypeOf(CornerStyle style) {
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

void treatRectangle(model::Shape& s, const CornerJob& job) {
  if (job.style == CornerStyle::Chamfer && job.a != job.b) {
    // A rectangle's corners are symmetric; an unequal cut needs a curve.
    const model::Path outline{{rectangleOutline(s.box, s.cornerRadii, s.cornerType)}};
    s.kind = ShapeKind::Curve;
    s.cornerRadii = {};
    s.path = cutCorners(outline, job.style, job.a, job.b);
    return;
  }
  const double radius = std::min(job.a, std::min(s.box.width(), s.box.height()) / 2);
  s.cornerRadii = {radius, radius, radius, radius};
  s.cornerType = cornerTypeOf(job.style);
}

void applyCorners(model::Document& doc, const std::vector<ShapeId>& shapes, const CornerJob& job) {
  const std::vector<ShapeId> targets = targetsOf(doc, shapes);
  model::Document::Change change(doc, job.operation);
  for (ShapeId id : targets) {
    model::Shape& s = doc.content().edit(id);
    if (s.kind == ShapeKind::Rectangle) {
      treatRectangle(s, job);
    } else {
      s.path = cutCorners(s.path, job.style, job.a, job.b);
      s.kind = ShapeKind::Curve;
    }
  }
}

}  // namespace

bool takesCorners(ShapeKind kind) {
  return kind == ShapeKind::Rectangle || kind == ShapeKind::Curve || kind == ShapeKind::Polygon;
}

void fillet(model::Document& doc, const std::vector<ShapeId>& shapes, double radius) {
  const double r = distanceIn(doc, radius, "The radius");
  applyCorners(doc, shapes, {CornerStyle::Fillet, r, r, u"Fillet"});
}

void scallop(model::Document& doc, const std::vector<ShapeId>& shapes, double radius) {
  const double r = distanceIn(doc, radius, "The radius");
  applyCorners(doc, shapes, {CornerStyle::Scallop, r, r, u"Scallop"});
}

void chamfer(model::Document& doc, const std::vector<ShapeId>& shapes, double distanceA,
             double distanceB) {
  const double a = distanceIn(doc, distanceA, "The first distance");
  const double b = distanceIn(doc, distanceB, "The second distance");
  applyCorners(doc, shapes, {CornerStyle::Chamfer, a, b, u"Chamfer"});
}

}  // namespace hostsim::geometry
