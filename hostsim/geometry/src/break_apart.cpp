/*
 * Breaks a text into one shape per non-empty line, and a curve or polygon into one curve per
 * sub-path. BreakText and BreakCurve build the pieces as copies of the shape, and Place puts them
 * into the document inside one change. The first piece overwrites the shape itself but keeps its
 * id and PowerClip contents. The other pieces are added after it in the same parent. The list
 * overload checks every shape before it opens its change.
 */
#include "hostsim/geometry/break_apart.h"

#include <algorithm>

#include "checks.h"
#include "hostsim/geometry/text_outlines.h"

namespace hostsim::geometry {

namespace {

using model::ShapeId;
using model::ShapeKind;

struct Line {
  std::u16string contents;
  std::size_t index;  // counted from the top, empty lines included
};

// Piece `line` of a text, in the place where that line was drawn.
model::Shape TextPiece(const model::Shape& original, const Line& line, bool last) {
  model::Shape piece = original;
  piece.text.contents = line.contents;
  // With an em of 5 mm the step is 6 mm, so the line at index 2 drops 12 mm below the first.
  const double step = kLineStepInEm * EmOf(original.text);
  const double drop = step * static_cast<double>(line.index);
  if (original.text.type == model::kArtisticText) {
    const model::Point baseline = FirstBaseline(original.box, original.text);
    piece.box = model::EstimateArtisticTextBox({baseline.x, baseline.y - drop}, piece.text);
  } else {
    const double top = original.box.top - drop;
    // Each paragraph piece is one line step tall. The last piece keeps the original box's bottom
    // if that lies lower, so the pieces together reach down to the old box's bottom.
    const double bottom = last ? std::min(top - step, original.box.bottom) : top - step;
    piece.box = model::Rect{original.box.left, bottom, original.box.right, top};
  }
  return piece;
}

std::vector<ShapeId> Place(model::Document& doc, ShapeId id, std::vector<model::Shape> pieces) {
  // Parent and index are read before the change, so new pieces go at index + 1, index + 2 and so
  // on, right after the shape and in line order.
  const auto parent = *doc.Content().ParentOf(id);
  const std::size_t index = IndexInParent(doc, id);
  model::Document::Change change(doc, u"BreakApart");
  std::vector<ShapeId> ids{id};
  for (std::size_t k = 1; k < pieces.size(); ++k) {
    ids.push_back(doc.Content().Add(std::move(pieces[k]), parent, index + k));
  }
  model::Shape& first = doc.Content().Edit(id);
  // Saved because the first piece is a full copy assigned over the shape; the id and clip contents
  // are then put back.
  const auto clip = first.clipContents;
  first = std::move(pieces.front());
  first.id = id;
  first.clipContents = clip;
  return ids;
}

std::vector<ShapeId> BreakText(model::Document& doc, const model::Shape& s) {
  std::vector<Line> lines;
  const auto all = model::SplitLines(s.text.contents);
  for (std::size_t i = 0; i < all.size(); ++i) {
    // Empty lines are dropped but keep their index, so the lines below them are still placed where
    // they were drawn.
    if (!all[i].empty()) lines.push_back({std::u16string(all[i]), i});
  }
  // With fewer than two non-empty lines nothing changes, and no change is opened.
  if (lines.size() < 2) return {s.id};
  std::vector<model::Shape> pieces;
  for (std::size_t k = 0; k < lines.size(); ++k)
    pieces.push_back(TextPiece(s, lines[k], k + 1 == lines.size()));
  return Place(doc, s.id, std::move(pieces));
}

std::vector<ShapeId> BreakCurve(model::Document& doc, const model::Shape& s) {
  if (s.path.subPaths.size() < 2) return {s.id};
  std::vector<model::Shape> pieces;
  for (const auto& sub : s.path.subPaths) {
    model::Shape piece = s;
    // Every piece, the first included, becomes a curve, so a polygon of several sub-paths ends up
    // as curves.
    piece.kind = ShapeKind::Curve;
    piece.path.subPaths = {sub};
    pieces.push_back(std::move(piece));
  }
  return Place(doc, s.id, std::move(pieces));
}

// The shape, which must be an unlocked text, curve or polygon.
const model::Shape& Breakable(const model::Document& doc, ShapeId id) {
  const model::Shape& s = UnlockedShape(doc, id);
  if (s.kind != ShapeKind::Text && s.kind != ShapeKind::Curve && s.kind != ShapeKind::Polygon) {
    Refuse(s.kind, "cannot be broken apart");
  }
  return s;
}

}  // namespace

std::vector<ShapeId> BreakApart(model::Document& doc, ShapeId shape) {
  const model::Shape& s = Breakable(doc, shape);
  return s.kind == ShapeKind::Text ? BreakText(doc, s) : BreakCurve(doc, s);
}

std::vector<ShapeId> BreakApart(model::Document& doc, const std::vector<ShapeId>& shapes) {
  // All shapes are checked before the change opens, so a bad one throws before any shape is
  // broken.
  for (ShapeId id : shapes) Breakable(doc, id);
  model::Document::Change change(doc, u"BreakApart");
  std::vector<ShapeId> pieces;
  for (ShapeId id : shapes) {
    // An id already among the pieces was listed earlier and has already been broken; its own
    // pieces start with it.
    if (std::find(pieces.begin(), pieces.end(), id) != pieces.end()) continue;  // listed twice
    const auto more = BreakApart(doc, id);
    pieces.insert(pieces.end(), more.begin(), more.end());
  }
  return pieces;
}

}  // namespace hostsim::geometry
