/*
 * Implements FindShapes and EvaluateOnShape on top of Query. FindShapes checks the type filter and
 * parses the query once, before any shape is visited, so a bad filter throws even for an empty
 * collection. A Search then walks each collection entry depth-first and collects matches in
 * visiting order. Only Group shapes are descended into, and only when recursive is set.
 */
#include "hostsim/query/find_shapes.h"

#include <optional>
#include <string>

#include "hostsim/model/host_error.h"

namespace hostsim::query {

namespace {

using model::ShapeId;

// Only these nine kinds count as shape types; any other code falls through to false.
bool IsShapeType(int type) {
  switch (static_cast<model::ShapeKind>(type)) {
    case model::ShapeKind::Rectangle:
    case model::ShapeKind::Ellipse:
    case model::ShapeKind::Curve:
    case model::ShapeKind::Polygon:
    case model::ShapeKind::Bitmap:
    case model::ShapeKind::Text:
    case model::ShapeKind::Group:
    case model::ShapeKind::Guideline:
    case model::ShapeKind::Dimension:
      return true;
  }
  return false;
}

class Search {
 public:
  Search(const model::Document& doc, std::u16string_view name, int type, bool recursive,
         std::optional<Query> query)
      : doc_(doc), name_(name), type_(type), recursive_(recursive), query_(std::move(query)) {}

  // A group is tested before its members, so it precedes them in the result. Recursion depth
  // follows the nesting depth of groups.
  void Visit(ShapeId id) {
    const model::Shape& s = doc_.Content().GetShape(id);
    if (Matches(s)) found_.push_back(id);
    if (recursive_ && s.kind == model::ShapeKind::Group) {
      for (ShapeId member : s.members) Visit(member);
    }
  }

  // Moves the results out, so it belongs after all Visit calls.
  std::vector<ShapeId> Take() { return std::move(found_); }

 private:
  bool Matches(const model::Shape& s) const {
    // Filters run cheapest first; the query is evaluated only for shapes that pass the name and
    // type filters.
    if (!name_.empty() && s.name != name_) return false;
    if (type_ != 0 && model::TypeCode(s.kind) != type_) return false;
    return !query_ || query_->Matches(doc_, s.id);
  }

  const model::Document& doc_;
  // name_ is a view into the caller's text, which must outlive the Search; here that holds because
  // the Search lives only inside FindShapes.
  std::u16string_view name_;
  int type_;
  bool recursive_;
  std::optional<Query> query_;
  std::vector<ShapeId> found_;
};

}  // namespace

std::vector<ShapeId> FindShapes(const model::Document& doc, const std::vector<ShapeId>& collection,
                                std::u16string_view name, int type, bool recursive,
                                std::u16string_view query) {
  // A type of 0 means no type filter and is never checked.
  if (type != 0 && !IsShapeType(type))
    throw model::HostError(E_INVALIDARG, "No shape type " + std::to_string(type));
  std::optional<Query> condition;
  if (!query.empty()) {
    condition = Query::Parse(query);
    // Position 1 is reported because the fault lies in the whole query rather than at one token,
    // for example a query of just "@name", which gives a text.
    if (!condition->IsCondition()) {
      throw model::HostError(E_INVALIDARG,
                             "Query error at position 1: the query does not give true or false");
    }
  }
  Search search(doc, name, type, recursive, std::move(condition));
  for (ShapeId id : collection) search.Visit(id);
  return search.Take();
}

QueryValue EvaluateOnShape(const model::Document& doc, ShapeId shape,
                           std::u16string_view expression) {
  // The expression is parsed anew on every call; nothing is cached between calls.
  return Query::Parse(expression).Evaluate(doc, shape);
}

}  // namespace hostsim::query
