/*
 * Evaluates the checked query tree on one shape. Each Eval reads the shape through the context's
 * document. It takes child values with std::get, relying on the static types the tree was built
 * with to match what the children give at run time. Shapes travel as ShapeRef. An object data item
 * travels as a shape id plus a field name, and is read only when its value is needed. Shape types
 * are numeric codes that a Comparison can also match against a type word, ignoring case.
 */
#include "node.h"

#include <cstdio>

namespace hostsim::query {

namespace {

const model::Shape& ShapeOf(const Context& context, model::ShapeId id) {
  return context.doc.Content().GetShape(id);
}

std::u16string Ascii(std::string_view text) {
  return std::u16string(text.begin(), text.end());
}

// "%.15g" gives up to 15 significant digits without trailing zeros: 3 gives "3", 0.5 gives "0.5",
// 1e20 gives "1e+20".
std::u16string FormatNumber(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  return Ascii(buffer);
}

// A missing field gives an empty text rather than nothing, so its Length() is 0.
std::u16string ItemValue(const Context& context, const DataItemRef& item) {
  const auto& data = ShapeOf(context, item.shape).objectData;
  auto it = data.find(item.field);
  return it == data.end() ? std::u16string() : it->second;
}

char16_t Lower(char16_t c) {
  return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

// Only word is lowercased and compared character by character, so a match needs kindWord to be all
// lowercase ASCII.
bool SameWord(std::u16string_view word, std::string_view kindWord) {
  if (word.size() != kindWord.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (Lower(word[i]) != static_cast<char16_t>(kindWord[i])) return false;
  }
  return true;
}

template <class T>
bool Compare(Comparison::Op op, const T& a, const T& b) {
  switch (op) {
    case Comparison::Op::Equal:
      return a == b;
    case Comparison::Op::NotEqual:
      // NotEqual is written as !(a == b), so each type only needs operator== and the ordering
      // operators.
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

// The code is truncated to int before it becomes a ShapeKind, whose name is then compared with the
// word.
bool TypeIsWord(double code, const std::u16string& word) {
  return SameWord(word, model::KindName(static_cast<model::ShapeKind>(static_cast<int>(code))));
}

}  // namespace

// The final return covers values outside the enumerators.
const char* Describe(ValueType type) {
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

// @com gives a Shape; both the type word and the name give texts.
Attribute::Attribute(Which which, std::size_t position)
    : Node(which == Which::Shape ? ValueType::Shape : ValueType::String, position), which_(which) {}

Value Attribute::Eval(const Context& context) const {
  switch (which_) {
    case Which::TypeWord:
      return Ascii(model::KindName(ShapeOf(context, context.shape).kind));
    case Which::Name:
      return ShapeOf(context, context.shape).name;
    case Which::Shape:
      break;
  }
  // Reached only for Which::Shape: the shape under evaluation itself.
  return ShapeRef{context.shape};
}

Member::Member(Which which, ValueType type, std::size_t position, NodePtr receiver,
               NodePtr argument)
    : Node(type, position),
      which_(which),
      receiver_(std::move(receiver)),
      argument_(std::move(argument)) {}

Value Member::Eval(const Context& context) const {
  const Value receiver = receiver_->Eval(context);
  switch (which_) {
    case Which::IsNull:
      // True only for nothing, which is what ShapePowerClip gives for a shape without PowerClip
      // contents.
      return std::holds_alternative<std::monostate>(receiver);
    case Which::ShapeType:
      return static_cast<double>(
          model::TypeCode(ShapeOf(context, std::get<ShapeRef>(receiver).id).kind));
    case Which::ShapeName:
      return ShapeOf(context, std::get<ShapeRef>(receiver).id).name;
    case Which::ShapeLocked:
      return ShapeOf(context, std::get<ShapeRef>(receiver).id).locked;
    case Which::ShapePowerClip: {
      const ShapeRef owner = std::get<ShapeRef>(receiver);
      // A PowerClip is represented by its owner's ShapeRef when it has contents and by nothing
      // otherwise, so "!@com.powerclip.IsNull" tests whether contents exist.
      if (ShapeOf(context, owner.id).clipContents.empty()) return std::monostate{};
      return owner;
    }
    case Which::ShapeObjectData:
      // The field name comes from the argument node, which is evaluated again on each call and
      // gives a text.
      return DataItemRef{std::get<ShapeRef>(receiver).id,
                         std::get<std::u16string>(argument_->Eval(context))};
    case Which::ItemValue:
      return ItemValue(context, std::get<DataItemRef>(receiver));
    case Which::Length:
      return static_cast<double>(std::get<std::u16string>(receiver).size());
    case Which::ToString:
      break;
  }
  // ToString turns true into "True", 2.5 into "2.5" and a data item into its value. Nothing and a
  // ShapeRef give an empty text.
  if (const auto* b = std::get_if<bool>(&receiver)) return std::u16string(*b ? u"True" : u"False");
  if (const auto* n = std::get_if<double>(&receiver)) return FormatNumber(*n);
  if (const auto* s = std::get_if<std::u16string>(&receiver)) return *s;
  if (const auto* item = std::get_if<DataItemRef>(&receiver)) return ItemValue(context, *item);
  return std::u16string();
}

Value Not::Eval(const Context& context) const {
  return !std::get<bool>(operand_->Eval(context));
}

Value Logic::Eval(const Context& context) const {
  const bool left = std::get<bool>(left_->Eval(context));
  // For and, a false left side decides the result; for or, a true one does. left != isAnd_ covers
  // both cases, and the right side is then never evaluated.
  if (left != isAnd_) return left;  // false and ..., true or ...
  return std::get<bool>(right_->Eval(context));
}

Value Comparison::Eval(const Context& context) const {
  const Value a = left_->Eval(context);
  const Value b = right_->Eval(context);
  switch (mode_) {
    case Mode::Numbers:
      return Compare(op_, std::get<double>(a), std::get<double>(b));
    case Mode::Texts:
      return Compare(op_, std::get<std::u16string>(a), std::get<std::u16string>(b));
    case Mode::Bools:
      return Compare(op_, std::get<bool>(a), std::get<bool>(b));
    case Mode::TypeAgainstWord:
      // The word test's result is compared with true. For example, a shape type against 'ELLIPSE'
      // is true under = exactly when the kind's name is "ellipse".
      return Compare(op_, TypeIsWord(std::get<double>(a), std::get<std::u16string>(b)), true);
    case Mode::WordAgainstType:
      // The operands are swapped so that the type code is still read from a double and the word
      // from a text when the word stands on the left.
      return Compare(op_, TypeIsWord(std::get<double>(b), std::get<std::u16string>(a)), true);
  }
  return false;
}

}  // namespace hostsim::query
