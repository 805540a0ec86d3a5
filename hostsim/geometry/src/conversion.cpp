#include "hostsim/geometry/conversion.h"

#include <unordered_set>
#include <variant>

#include "checks.h"
#include "hostsim/geometry/outline_paths.h"
#include "hostsim/geometry/text_outlines.h"
#include "hostsim/model/host_error.h"

namespace hostsim::geometry {

namespace {

using model::ShapeId;
using model::ShapeKind;

// What one shape becomes: a curve drawing `Path`, or a group of a dimension's parts.
using Outcome = std::variant<model::Path, DimensionParts>;

struct Planned {
  ShapeId id;
  Outcome outcome;
};

bool convertible(ShapeKind kind) {
  return hasOutline(kind);
}

void plan(const model::Document& doc, ShapeId id, bool fromGroup, std::vector<Planned>& out) {
  const model::Shape& s = doc.content().shape(id);
  if (s.kind == ShapeKind::Group) {
    unlockedShape(doc, id);
    for (ShapeId member : s.members) plan(doc, member, true, out);
    return;
  }
  if (s.kind == ShapeKind::Curve) return;
  if (!convertible(s.kind)) {
    if (fromGroup) return;
    refuse(s.kind, "cannot be converted to curves");
  }
  unlockedShape(doc, id);
  if (s.kind == ShapeKind::Dimension) {
    out.push_back({id, dimensionParts(s)});
    return;
  }
  model::Path path = shapeOutline(s);
  if (path.subPaths.empty()) {
    if (fromGroup) return;
    throw model::HostError(E_FAIL, "The text draws nothing that could become curves");
  }
  out.push_back({id, std::move(path)});
}

void becomeCurve(model::Shape& s, model::Path path) {
  s.kind = ShapeKind::Curve;
  s.path = std::move(path);
  s.text = model::TextData{};
  s.cornerRadii = {};
  s.cornerType = model::CornerType::Round;
}

// The dimension's record becomes the group; its line and label are new curves inside it.
void becomeGroup(model::Document& doc, ShapeId id, DimensionParts parts) {
  model::Shape& group = doc.content().edit(id);
  const model::Outline outline = group.outline;
  group.kind = ShapeKind::Group;
  group.path = {};
  group.text = model::TextData{};
  group.fill = model::Fill::none();
  group.outline.type = 0;
  model::Shape line;
  line.kind = ShapeKind::Curve;
  line.path = std::move(parts.line);
  line.outline = outline;
  doc.content().add(std::move(line), {model::ContainerRef::Kind::Group, id});
  if (parts.label.subPaths.empty()) return;
  model::Shape label;
  label.kind = ShapeKind::Curve;
  label.path = std::move(parts.label);
  label.fill = model::Fill::solid(outline.colour);
  label.outline.type = 0;
  doc.content().add(std::move(label), {model::ContainerRef::Kind::Group, id});
}

}  // namespace

void prepareEllipseForCurves(const model::Document& doc, ShapeId shape) {
  const model::Shape& s = unlockedShape(doc, shape);
  if (s.kind != ShapeKind::Ellipse) refuse(s.kind, "is no ellipse");
}

void convertToCurves(model::Document& doc, const std::vector<ShapeId>& shapes) {
  std::vector<Planned> planned;
  for (ShapeId id : shapes) plan(doc, id, false, planned);
  std::unordered_set<ShapeId> done;
  model::Document::Change change(doc, u"ConvertToCurves");
  for (Planned& p : planned) {
    if (!done.insert(p.id).second) continue;  // listed twice, or also inside a listed group
    if (auto* parts = std::get_if<DimensionParts>(&p.outcome)) {
      becomeGroup(doc, p.id, std::move(*parts));
    } else {
      becomeCurve(doc.content().edit(p.id), std::move(std::get<model::Path>(p.outcome)));
    }
  }
}

void convertToArtistic(model::Document& doc, ShapeId shape) {
  const model::Shape& s = unlockedShape(doc, shape);
  if (s.kind != ShapeKind::Text) refuse(s.kind, "is no text");
  if (s.text.type == model::kArtisticText) return;
  model::Document::Change change(doc, u"ConvertToArtistic");
  model::Shape& text = doc.content().edit(shape);
  const model::Point baseline = firstBaseline(text.box, text.text);
  text.text.type = model::kArtisticText;
  text.box = model::estimateArtisticTextBox(baseline, text.text);
}

}  // namespace hostsim::geometry
