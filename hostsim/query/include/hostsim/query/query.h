// The host's query language, as far as the plug-ins speak it: conditions and expressions on
// one shape such as "@type = 'ellipse'", "@com.type <> 'guideline'", "!@com.powerclip.IsNull"
// or "@com.ObjectData('Text').value.tostring().Length() > 0", joined with and, or, not.
//
// A query is parsed and type-checked once; evaluating it on a shape then never fails.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "hostsim/model/document.h"

namespace hostsim::query {

// What an expression gives: nothing, true or false, a number or a text. Shape types give
// their type code as a number.
using QueryValue = std::variant<std::monostate, bool, double, std::u16string>;

class Node;

class Query {
 public:
  // Parses and checks `text`. Throws model::HostError (E_INVALIDARG) whose description names
  // the 1-based position of the fault: a syntax error, an unknown property or method, operands
  // that cannot be compared, or an expression that gives an object instead of a value.
  static Query Parse(std::u16string_view text);

  // Whether the query gives true or false, as FindShapes needs.
  bool IsCondition() const;

  // The value on `shape`. Throws model::HostError only for a shape that no longer exists.
  QueryValue Evaluate(const model::Document& doc, model::ShapeId shape) const;

  // Precondition: IsCondition().
  bool Matches(const model::Document& doc, model::ShapeId shape) const;

 private:
  explicit Query(std::shared_ptr<const Node> root) : root_(std::move(root)) {}

  std::shared_ptr<const Node> root_;
};

}  // namespace hostsim::query
