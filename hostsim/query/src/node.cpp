#include "node.h"

#include <cstdio>

namespace hostsim::query {

namespace {

const model::Shape& shapeOf(const Context& context, model::ShapeId id) {
  return context.doc.content().shape(id);
}

std::u16string ascii(std::string_view text) {
  return std::u16string(text.begin(), text.end());
}

std::u16string formatNumber(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  return ascii(buffer);
}

std::u16string itemValue(const Context& context, const DataItemRef& item) {
  const auto& data = shapeOf(context, item.shape).objectData;
  auto it = data.find(item.field);
  return it == data.end() ? std::u16string() : it->second;
}

char16_t lower(char16_t c) {
  return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

bool sameWord(std::u16string_view word, std::string_view kindWord) {
  if (word.size() != kindWord.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (lower(word[i]) != static_cast<char16_t>(kindWord[i])) return false;
  }
  return true;
}

template <class T>
bool compare(Comparison::Op op, const T& a, const T& b) {
  switch (op) {
    case Comparison::Op::Equal:
      return a == b;
    case Comparison::Op::NotEqual:
      return !(a == b);
    case Comparison::Op::Less:
      return a < b;
    case Comparison::Op::LessEqual:
      return a <= b;
    case Comparison::Op::Greater:
      return a > b;
    case Comparison::Op::GreaterEqual:
      return a >= b;
  }
  return false;
}

bool typeIsWord(double code, const std::u16string& word) {
  return sameWord(word, model::kindName(static_cast<model::ShapeKind>(static_cast<int>(code))));
}

}  // namespace

const char* describe(ValueType type) {
  switch (type) {
    case ValueType::Bool:
      return "true or false";
    case ValueType::Number:
      return "a number";
    case ValueType::String:
      return "a text";
    case ValueType::ShapeType:
      return "a shape type";
    case ValueType::Shape:
      return "a shape";
    case ValueType::PowerClip:
      return "a PowerClip";
    case ValueType::DataItem:
      return "an object data item";
  }
  return "a value";
}

Attribute::Attribute(Which which, std::size_t position)
    : Node(which == Which::Shape ? ValueType::Shape : ValueType::String, position), which_(which) {}

Value Attribute::eval(const Context& context) const {
  switch (which_) {
    case Which::TypeWord:
      return ascii(model::kindName(shapeOf(context, context.shape).kind));
    case Which::Name:
      return shapeOf(context, context.shape).name;
    case Which::Shape:
      break;
  }
  return ShapeRef{context.shape};
}

Member::Member(Which which, ValueType type, std::size_t position, NodePtr receiver,
               NodePtr argument)
    : Node(type, position),
      which_(which),
      receiver_(std::move(receiver)),
      argument_(std::move(argument)) {}

Value Member::eval(const Context& context) const {
  const Value receiver = receiver_->eval(context);
  switch (which_) {
    case Which::IsNull:
      return std::holds_alternative<std::monostate>(receiver);
    case Which::ShapeType:
      return static_cast<double>(
          model::typeCode(shapeOf(context, std::get<ShapeRef>(receiver).id).kind));
    case Which::ShapeName:
      return shapeOf(context, std::get<ShapeRef>(receiver).id).name;
    case Which::ShapeLocked:
      return shapeOf(context, std::get<ShapeRef>(receiver).id).locked;
    case Which::ShapePowerClip: {
      const ShapeRef owner = std::get<ShapeRef>(receiver);
      if (shapeOf(context, owner.id).clipContents.empty()) return std::monostate{};
      return owner;
    }
    case Which::ShapeObjectData:
      return DataItemRef{std::get<ShapeRef>(receiver).id,
                         std::get<std::u16string>(argument_->eval(context))};
    case Which::ItemValue:
      return itemValue(context, std::get<DataItemRef>(receiver));
    case Which::Length:
      return static_cast<double>(std::get<std::u16string>(receiver).size());
    case Which::ToString:
      break;
  }
  if (const auto* b = std::get_if<bool>(&receiver)) return std::u16string(*b ? u"True" : u"False");
  if (const auto* n = std::get_if<double>(&receiver)) return formatNumber(*n);
  if (const auto* s = std::get_if<std::u16string>(&receiver)) return *s;
  if (const auto* item = std::get_if<DataItemRef>(&receiver)) return itemValue(context, *item);
  return std::u16string();
}

Value Not::eval(const Context& context) const {
  return !std::get<bool>(operand_->eval(context));
}

Value Logic::eval(const Context& context) const {
  const bool left = std::get<bool>(left_->eval(context));
  if (left != isAnd_) return left;  // false and ..., true or ...
  return std::get<bool>(right_->eval(context));
}

Value Comparison::eval(const Context& context) const {
  const Value a = left_->eval(context);
  const Value b = right_->eval(context);
  switch (mode_) {
    case Mode::Numbers:
      return compare(op_, std::get<double>(a), std::get<double>(b));
    case Mode::Texts:
      return compare(op_, std::get<std::u16string>(a), std::get<std::u16string>(b));
    case Mode::Bools:
      return compare(op_, std::get<bool>(a), std::get<bool>(b));
    case Mode::TypeAgainstWord:
      return compare(op_, typeIsWord(std::get<double>(a), std::get<std::u16string>(b)), true);
    case Mode::WordAgainstType:
      return compare(op_, typeIsWord(std::get<double>(b), std::get<std::u16string>(a)), true);
  }
  return false;
}

}  // namespace hostsim::query
