#include "hostsim/query/query.h"

#include "lexer.h"
#include "parser.h"

namespace hostsim::query {

Query Query::parse(std::u16string_view text) {
  NodePtr root = parseExpression(text);
  switch (root->type()) {
    case ValueType::Shape:
    case ValueType::PowerClip:
    case ValueType::DataItem:
      failAt(root->position(),
             std::string("the expression gives ") + describe(root->type()) + ", not a value");
    default:
      break;
  }
  return Query(std::shared_ptr<const Node>(std::move(root)));
}

bool Query::isCondition() const {
  return root_->type() == ValueType::Bool;
}

QueryValue Query::evaluate(const model::Document& doc, model::ShapeId shape) const {
  doc.content().shape(shape);
  const Value value = root_->eval(Context{doc, shape});
  if (const auto* b = std::get_if<bool>(&value)) return *b;
  if (const auto* n = std::get_if<double>(&value)) return *n;
  if (const auto* s = std::get_if<std::u16string>(&value)) return *s;
  return std::monostate{};
}

bool Query::matches(const model::Document& doc, model::ShapeId shape) const {
  return std::get<bool>(root_->eval(Context{doc, shape}));
}

}  // namespace hostsim::query
