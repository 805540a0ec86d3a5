/*
 * Wraps a parsed tree for repeated evaluation against shapes. Parse rejects any expression whose
 * result is a shape, a PowerClip or a data item, so every stored query yields a bool, a number, a
 * text or a shape type. Evaluate turns the node's Value into a QueryValue. Matches assumes the
 * query is a condition, which IsCondition tells.
 */
#include "hostsim/query/query.h"

#include "lexer.h"
#include "parser.h"

namespace hostsim::query {

Query Query::Parse(std::u16string_view text) {
  NodePtr root = ParseExpression(text);
  switch (root->Type()) {
    case ValueType::Shape:
    case ValueType::PowerClip:
    case ValueType::DataItem:
      // "@com" fails here with "gives a shape", and "@com.powerclip" fails with "gives a
      // PowerClip", both at the root node's position.
      FailAt(root->Position(),
             std::string("the expression gives ") + Describe(root->Type()) + ", not a value");
    default:
      break;
  }
  return Query(std::shared_ptr<const Node>(std::move(root)));
}

bool Query::IsCondition() const {
  return root_->Type() == ValueType::Bool;
}

QueryValue Query::Evaluate(const model::Document& doc, model::ShapeId shape) const {
  // The result is discarded. The call only looks the shape up before evaluation starts.
  doc.Content().GetShape(shape);
  const Value value = root_->Eval(Context{doc, shape});
  if (const auto* b = std::get_if<bool>(&value)) return *b;
  if (const auto* n = std::get_if<double>(&value)) return *n;
  if (const auto* s = std::get_if<std::u16string>(&value)) return *s;
  // Any other alternative of Value becomes std::monostate.
  return std::monostate{};
}

bool Query::Matches(const model::Document& doc, model::ShapeId shape) const {
  // std::get throws std::bad_variant_access when the result is not a bool, so callers should first
  // check IsCondition.
  return std::get<bool>(root_->Eval(Context{doc, shape}));
}

}  // namespace hostsim::query
