// The checked form of a query: a tree of nodes, each with the type of what it gives.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <variant>

#include "hostsim/model/document.h"

namespace hostsim::query {

// Static types. ShapeType is a type code that compares with numbers and with type names;
// PowerClip is a shape's PowerClip contents or nothing.
enum class ValueType { Bool, Number, String, ShapeType, Shape, PowerClip, DataItem };

// "a text", "a shape", ...: for error messages.
const char* Describe(ValueType type);

struct ShapeRef {
  model::ShapeId id = 0;
};
struct DataItemRef {
  model::ShapeId shape = 0;
  std::u16string field;
};

// What a node gives at run time: ShapeType as its code (double), PowerClip as the owner's
// ShapeRef or nothing.
using Value = std::variant<std::monostate, bool, double, std::u16string, ShapeRef, DataItemRef>;

struct Context {
  const model::Document& doc;
  model::ShapeId shape;
};

class Node {
 public:
  Node(ValueType type, std::size_t position) : type_(type), position_(position) {}
  virtual ~Node() = default;

  ValueType Type() const { return type_; }
  std::size_t Position() const { return position_; }  // 1-based, in the query
  virtual Value Eval(const Context& context) const = 0;

 private:
  ValueType type_;
  std::size_t position_;
};

using NodePtr = std::unique_ptr<const Node>;

class Literal : public Node {
 public:
  Literal(ValueType type, std::size_t position, Value value)
      : Node(type, position), value_(std::move(value)) {}
  Value Eval(const Context&) const override { return value_; }

 private:
  Value value_;
};

// "@type" (the type word), "@name" and "@com" (the shape itself).
class Attribute : public Node {
 public:
  enum class Which { TypeWord, Name, Shape };
  Attribute(Which which, std::size_t position);
  Value Eval(const Context& context) const override;

 private:
  Which which_;
};

// A property or method of the receiver's value.
class Member : public Node {
 public:
  enum class Which {
    ShapeType,
    ShapeName,
    ShapeLocked,
    ShapePowerClip,
    ShapeObjectData,
    ItemValue,
    IsNull,
    ToString,
    Length
  };
  // `argument` only for ShapeObjectData (a text).
  Member(Which which, ValueType type, std::size_t position, NodePtr receiver, NodePtr argument);
  Value Eval(const Context& context) const override;

 private:
  Which which_;
  NodePtr receiver_;
  NodePtr argument_;
};

class Not : public Node {
 public:
  Not(std::size_t position, NodePtr operand)
      : Node(ValueType::Bool, position), operand_(std::move(operand)) {}
  Value Eval(const Context& context) const override;

 private:
  NodePtr operand_;
};

// "and" / "or", evaluated left to right with short cut.
class Logic : public Node {
 public:
  Logic(bool isAnd, std::size_t position, NodePtr left, NodePtr right)
      : Node(ValueType::Bool, position),
        isAnd_(isAnd),
        left_(std::move(left)),
        right_(std::move(right)) {}
  Value Eval(const Context& context) const override;

 private:
  bool isAnd_;
  NodePtr left_;
  NodePtr right_;
};

class Comparison : public Node {
 public:
  enum class Op { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };
  // How the operands meet: numbers (type codes included), texts, truth values, or a type
  // code against a type word (ignoring case). The parser chooses it from the operand types.
  enum class Mode { Numbers, Texts, Bools, TypeAgainstWord, WordAgainstType };
  Comparison(Op op, Mode mode, std::size_t position, NodePtr left, NodePtr right)
      : Node(ValueType::Bool, position),
        op_(op),
        mode_(mode),
        left_(std::move(left)),
        right_(std::move(right)) {}
  Value Eval(const Context& context) const override;

 private:
  Op op_;
  Mode mode_;
  NodePtr left_;
  NodePtr right_;
};

}  // namespace hostsim::query
