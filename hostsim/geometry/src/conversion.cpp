/*
 * Turns shapes into curves in two passes. Plan walks the listed shapes and groups and computes
 * every outcome first; only then does one Change rewrite the records, so a refusal raised while
 * planning leaves the document as it was. Most shapes become curves in place, while a dimension
 * becomes a group holding its line and label as new curves. ConvertToArtistic switches a text's
 * type while keeping its first baseline.
 */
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

bool Convertible(ShapeKind kind) {
  return HasOutline(kind);
}

void Plan(const model::Document& doc, ShapeId id, bool fromGroup, std::vector<Planned>& out) {
  const model::Shape& s = doc.Content().GetShape(id);
  if (s.kind == ShapeKind::Group) {
    // The group itself must be unlocked even though it stays a group.
    UnlockedShape(doc, id);
    for (ShapeId member : s.members) Plan(doc, member, true, out);
    return;
  }
  // Curves already are curves and add nothing to the plan.
  if (s.kind == ShapeKind::Curve) return;
  if (!Convertible(s.kind)) {
    // Inside a group, shapes that cannot convert are passed over; only a directly listed one
    // refuses.
    if (fromGroup) return;
    Refuse(s.kind, "cannot be converted to curves");
  }
  UnlockedShape(doc, id);
  if (s.kind == ShapeKind::Dimension) {
    out.push_back({id, SplitDimension(s)});
    return;
  }
  model::Path path = ShapeOutline(s);
  // Text that draws no glyph outlines yields an empty path.
  if (path.subPaths.empty()) {
    if (fromGroup) return;
    throw model::HostError(E_FAIL, "The text draws nothing that could become curves");
  }
  out.push_back({id, std::move(path)});
}

void BecomeCurve(model::Shape& s, model::Path path) {
  s.kind = ShapeKind::Curve;
  s.path = std::move(path);
  s.text = model::TextData{};
  s.cornerRadii = {};
  s.cornerType = model::CornerType::Round;
}

// The dimension's record becomes the group; its line and label are new curves inside it.
void BecomeGroup(model::Document& doc, ShapeId id, DimensionParts parts) {
  model::Shape& group = doc.Content().Edit(id);
  // Copied before the record changes, so the new line keeps the dimension's outline and the label
  // takes its colour as a fill.
  const model::Outline outline = group.outline;
  group.kind = ShapeKind::Group;
  group.path = {};
  group.text = model::TextData{};
  group.fill = model::Fill::None();
  group.outline.type = 0;
  model::Shape line;
  line.kind = ShapeKind::Curve;
  line.path = std::move(parts.line);
  line.outline = outline;
  doc.Content().Add(std::move(line), {model::ContainerRef::Kind::Group, id});
  // A dimension whose label draws nothing gets only the line curve.
  if (parts.label.subPaths.empty()) return;
  model::Shape label;
  label.kind = ShapeKind::Curve;
  label.path = std::move(parts.label);
  label.fill = model::Fill::Solid(outline.colour);
  label.outline.type = 0;
  doc.Content().Add(std::move(label), {model::ContainerRef::Kind::Group, id});
}

}  // namespace

void PrepareEllipseForCurves(const model::Document& doc, ShapeId shape) {
  const model::Shape& s = UnlockedShape(doc, shape);
  // Only checks; nothing in the document changes.
  if (s.kind != ShapeKind::Ellipse) Refuse(s.kind, "is no ellipse");
}

void ConvertToCurves(model::Document& doc, const std::vector<ShapeId>& shapes) {
  std::vector<Planned> planned;
  for (ShapeId id : shapes) Plan(doc, id, false, planned);
  std::unordered_set<ShapeId> done;
  model::Document::Change change(doc, u"ConvertToCurves");
  for (Planned& p : planned) {
    if (!done.insert(p.id).second) continue;  // listed twice, or also inside a listed group
    if (auto* parts = std::get_if<DimensionParts>(&p.outcome)) {
      BecomeGroup(doc, p.id, std::move(*parts));
    } else {
      BecomeCurve(doc.Content().Edit(p.id), std::move(std::get<model::Path>(p.outcome)));
    }
  }
}

void ConvertToArtistic(model::Document& doc, ShapeId shape) {
  const model::Shape& s = UnlockedShape(doc, shape);
  if (s.kind != ShapeKind::Text) Refuse(s.kind, "is no text");
  // Already artistic: returns before a Change opens, so no step is recorded.
  if (s.text.type == model::kArtisticText) return;
  model::Document::Change change(doc, u"ConvertToArtistic");
  model::Shape& text = doc.Content().Edit(shape);
  // Taken from the old box and type; the box is then rebuilt around it so the text keeps its
  // baseline.
  const model::Point baseline = FirstBaseline(text.box, text.text);
  text.text.type = model::kArtisticText;
  text.box = model::EstimateArtisticTextBox(baseline, text.text);
}

}  // namespace hostsim::geometry
