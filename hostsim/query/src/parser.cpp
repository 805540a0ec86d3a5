#include "parser.h"

#include <vector>

#include "hostsim/model/utf.h"
#include "lexer.h"

namespace hostsim::query {

namespace {

char16_t lower(char16_t c) {
  return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

bool isWord(const Token& token, std::u16string_view word) {
  if (token.kind != Token::Kind::Identifier || token.text.size() != word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (lower(token.text[i]) != word[i]) return false;
  }
  return true;
}

std::u16string lowered(std::u16string text) {
  for (char16_t& c : text) c = lower(c);
  return text;
}

// Built by appending: g++ 12 at -O3 warns falsely about prepending to a temporary string.
std::string inQuotes(std::string_view prefix, const std::u16string& text) {
  std::string out(prefix);
  out += model::toUtf8(text);
  out += '\'';
  return out;
}

std::string quoted(const Token& token) {
  switch (token.kind) {
    case Token::Kind::End:
      return "the end of the query";
    case Token::Kind::Number:
      return "a number";
    case Token::Kind::Text:
      return "a text";
    case Token::Kind::Dot:
      return "'.'";
    case Token::Kind::Comma:
      return "','";
    case Token::Kind::OpenParen:
      return "'('";
    case Token::Kind::CloseParen:
      return "')'";
    case Token::Kind::Bang:
      return "'!'";
    case Token::Kind::Attribute:
      return inQuotes("'@", token.text);
    default:
      return inQuotes("'", token.text);
  }
}

Comparison::Op comparisonOp(const std::u16string& text) {
  if (text == u"=") return Comparison::Op::Equal;
  if (text == u"<>") return Comparison::Op::NotEqual;
  if (text == u"<") return Comparison::Op::Less;
  if (text == u"<=") return Comparison::Op::LessEqual;
  if (text == u">") return Comparison::Op::Greater;
  return Comparison::Op::GreaterEqual;
}

bool isNumeric(ValueType t) {
  return t == ValueType::Number || t == ValueType::ShapeType;
}

// Far beyond any query the plug-ins send; the limits keep parsing and evaluation off the
// end of the stack.
constexpr std::size_t kMaxTokens = 1000;
constexpr int kMaxNesting = 64;

class Parser {
 public:
  explicit Parser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {
    if (tokens_.size() > kMaxTokens) failAt(tokens_[kMaxTokens].position, "the query is too long");
  }

  NodePtr run() {
    NodePtr root = orExpression();
    if (peek().kind != Token::Kind::End)
      failAt(peek().position, "expected 'and', 'or' or the end, found " + quoted(peek()));
    return root;
  }

 private:
  const Token& peek() const { return tokens_[at_]; }
  const Token& take() { return tokens_[at_ < tokens_.size() - 1 ? at_++ : at_]; }

  void expect(Token::Kind kind, const char* what) {
    if (peek().kind != kind)
      failAt(peek().position, std::string("expected ") + what + ", found " + quoted(peek()));
    take();
  }

  static NodePtr requireBool(NodePtr node) {
    if (node->type() != ValueType::Bool) {
      failAt(node->position(),
             std::string("expected true or false, found ") + describe(node->type()));
    }
    return node;
  }

  NodePtr orExpression() {
    NodePtr left = andExpression();
    while (isWord(peek(), u"or")) {
      const std::size_t position = take().position;
      NodePtr checked = requireBool(std::move(left));
      left = std::make_unique<Logic>(false, position, std::move(checked),
                                     requireBool(andExpression()));
    }
    return left;
  }

  NodePtr andExpression() {
    NodePtr left = notExpression();
    while (isWord(peek(), u"and")) {
      const std::size_t position = take().position;
      NodePtr checked = requireBool(std::move(left));
      left =
          std::make_unique<Logic>(true, position, std::move(checked), requireBool(notExpression()));
    }
    return left;
  }

  NodePtr notExpression() {
    if (++nesting_ > kMaxNesting) failAt(peek().position, "the query nests too deeply");
    NodePtr node;
    if (peek().kind == Token::Kind::Bang || isWord(peek(), u"not")) {
      const std::size_t position = take().position;
      node = std::make_unique<Not>(position, requireBool(notExpression()));
    } else {
      node = comparison();
    }
    --nesting_;
    return node;
  }

  NodePtr comparison() {
    NodePtr left = postfix();
    if (peek().kind != Token::Kind::Comparison) return left;
    const Token& op = take();
    NodePtr right = postfix();
    const Comparison::Op kind = comparisonOp(op.text);
    const Comparison::Mode mode = comparisonMode(op, kind, left->type(), right->type());
    return std::make_unique<Comparison>(kind, mode, op.position, std::move(left), std::move(right));
  }

  static Comparison::Mode comparisonMode(const Token& op, Comparison::Op kind, ValueType a,
                                         ValueType b) {
    const bool equality = kind == Comparison::Op::Equal || kind == Comparison::Op::NotEqual;
    if (isNumeric(a) && isNumeric(b)) return Comparison::Mode::Numbers;
    if (a == ValueType::String && b == ValueType::String) return Comparison::Mode::Texts;
    if (equality && a == ValueType::Bool && b == ValueType::Bool) return Comparison::Mode::Bools;
    if (equality && a == ValueType::ShapeType && b == ValueType::String)
      return Comparison::Mode::TypeAgainstWord;
    if (equality && a == ValueType::String && b == ValueType::ShapeType)
      return Comparison::Mode::WordAgainstType;
    failAt(op.position, std::string("cannot compare ") + describe(a) + " with " + describe(b) +
                            " by " + quoted(op));
  }

  NodePtr postfix() {
    NodePtr node = primary();
    while (peek().kind == Token::Kind::Dot) {
      take();
      if (peek().kind != Token::Kind::Identifier)
        failAt(peek().position, "expected a name after '.', found " + quoted(peek()));
      const Token name = take();
      std::vector<NodePtr> arguments;
      if (peek().kind == Token::Kind::OpenParen) arguments = argumentList();
      node = member(name, std::move(node), std::move(arguments));
    }
    return node;
  }

  std::vector<NodePtr> argumentList() {
    expect(Token::Kind::OpenParen, "'('");
    std::vector<NodePtr> arguments;
    if (peek().kind != Token::Kind::CloseParen) {
      arguments.push_back(orExpression());
      while (peek().kind == Token::Kind::Comma) {
        take();
        arguments.push_back(orExpression());
      }
    }
    expect(Token::Kind::CloseParen, "')'");
    return arguments;
  }

  // Resolves `name` on the receiver's type; names ignore case.
  static NodePtr member(const Token& name, NodePtr receiver, std::vector<NodePtr> arguments) {
    const std::u16string word = lowered(name.text);
    const ValueType on = receiver->type();
    auto make = [&](Member::Which which, ValueType type) -> NodePtr {
      NodePtr argument;
      const std::size_t wanted = which == Member::Which::ShapeObjectData ? 1 : 0;
      if (arguments.size() != wanted) {
        failAt(name.position, quoted(name) + " takes " + std::to_string(wanted) + " argument" +
                                  (wanted == 1 ? "" : "s"));
      }
      if (wanted == 1) {
        argument = std::move(arguments.front());
        if (argument->type() != ValueType::String) {
          failAt(argument->position(),
                 std::string("expected a text, found ") + describe(argument->type()));
        }
      }
      return std::make_unique<Member>(which, type, name.position, std::move(receiver),
                                      std::move(argument));
    };
    if (word == u"isnull") return make(Member::Which::IsNull, ValueType::Bool);
    if (word == u"tostring" && on != ValueType::Shape && on != ValueType::PowerClip) {
      return make(Member::Which::ToString, ValueType::String);
    }
    if (on == ValueType::String && word == u"length")
      return make(Member::Which::Length, ValueType::Number);
    if (on == ValueType::DataItem && word == u"value")
      return make(Member::Which::ItemValue, ValueType::String);
    if (on == ValueType::Shape) {
      if (word == u"type") return make(Member::Which::ShapeType, ValueType::ShapeType);
      if (word == u"name") return make(Member::Which::ShapeName, ValueType::String);
      if (word == u"locked") return make(Member::Which::ShapeLocked, ValueType::Bool);
      if (word == u"powerclip") return make(Member::Which::ShapePowerClip, ValueType::PowerClip);
      if (word == u"objectdata") return make(Member::Which::ShapeObjectData, ValueType::DataItem);
    }
    failAt(name.position, quoted(name) + " is no property or method of " + describe(on));
  }

  NodePtr primary() {
    const Token& t = take();
    switch (t.kind) {
      case Token::Kind::Number:
        return std::make_unique<Literal>(ValueType::Number, t.position, t.number);
      case Token::Kind::Text:
        return std::make_unique<Literal>(ValueType::String, t.position, t.text);
      case Token::Kind::Attribute:
        return attribute(t);
      case Token::Kind::OpenParen: {
        NodePtr inner = orExpression();
        expect(Token::Kind::CloseParen, "')'");
        return inner;
      }
      case Token::Kind::Identifier:
        if (isWord(t, u"true")) return std::make_unique<Literal>(ValueType::Bool, t.position, true);
        if (isWord(t, u"false"))
          return std::make_unique<Literal>(ValueType::Bool, t.position, false);
        break;
      default:
        break;
    }
    failAt(t.position, "expected a value, found " + quoted(t));
  }

  static NodePtr attribute(const Token& t) {
    const std::u16string word = lowered(t.text);
    if (word == u"type") return std::make_unique<Attribute>(Attribute::Which::TypeWord, t.position);
    if (word == u"name") return std::make_unique<Attribute>(Attribute::Which::Name, t.position);
    if (word == u"com") return std::make_unique<Attribute>(Attribute::Which::Shape, t.position);
    failAt(t.position, "unknown attribute " + quoted(t));
  }

  std::vector<Token> tokens_;
  std::size_t at_ = 0;
  int nesting_ = 0;  // open '!', 'not' and parentheses
};

}  // namespace

NodePtr parseExpression(std::u16string_view query) {
  return Parser(tokenize(query)).run();
}

}  // namespace hostsim::query
