/*
 * Turns a query string into a type-checked tree of nodes by recursive descent. ParseExpression
 * tokenizes the whole query, and Parser then walks the token vector by index, from the loosest
 * operator to the tightest: 'or', 'and', 'not'/'!', one comparison, '.' member chains, and
 * literals, attributes or parentheses. Every node is type-checked as soon as it is built, so a
 * fault is reported at the position of the token that caused it, and parsing stops there. Two caps
 * bound the work: the number of tokens, and the depth of nested 'not', '!' and parentheses.
 */
#include "parser.h"

#include <vector>

#include "hostsim/model/utf.h"
#include "lexer.h"

namespace hostsim::query {

namespace {

// Folds only ASCII capitals, so names match without regard to case only within A to Z.
char16_t Lower(char16_t c) {
  return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

// Only the token is lowered, so `word` must already be lower case. For example, "AND" matches
// u"and", but it would never match u"And".
bool IsWord(const Token& token, std::u16string_view word) {
  if (token.kind != Token::Kind::Identifier || token.text.size() != word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (Lower(token.text[i]) != word[i]) return false;
  }
  return true;
}

// Takes its argument by value and returns the lowered copy. Member and attribute names are
// compared in this form.
std::u16string Lowered(std::u16string text) {
  for (char16_t& c : text) c = Lower(c);
  return text;
}

// Built by appending: g++ 12 at -O3 warns falsely about prepending to a temporary string.
std::string InQuotes(std::string_view prefix, const std::u16string& text) {
  std::string out(prefix);
  out += model::ToUtf8(text);
  out += '\'';
  return out;
}

// Describes a token for error messages. Identifiers and comparison operators fall to the default
// branch and show their own text, so "@com.typo" yields "'typo'".
std::string Quoted(const Token& token) {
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
      return InQuotes("'@", token.text);
    default:
      return InQuotes("'", token.text);
  }
}

// Any text not matched by the first five tests is read as GreaterEqual.
Comparison::Op ComparisonOp(const std::u16string& text) {
  if (text == u"=") return Comparison::Op::Equal;
  if (text == u"<>") return Comparison::Op::NotEqual;
  if (text == u"<") return Comparison::Op::Less;
  if (text == u"<=") return Comparison::Op::LessEqual;
  if (text == u">") return Comparison::Op::Greater;
  return Comparison::Op::GreaterEqual;
}

// A shape type counts as a number, so "@com.type = 6" compares numerically.
bool IsNumeric(ValueType t) {
  return t == ValueType::Number || t == ValueType::ShapeType;
}

// Far beyond any query the plug-ins send; the limits keep parsing and evaluation off the
// end of the stack.
constexpr std::size_t kMaxTokens = 1000;
constexpr int kMaxNesting = 64;

class Parser {
 public:
  // More than kMaxTokens tokens fail at once, at the position of the first token past the limit. A
  // chain of 50000 "and true" is rejected here, before any recursion starts.
  explicit Parser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {
    if (tokens_.size() > kMaxTokens) FailAt(tokens_[kMaxTokens].position, "the query is too long");
  }

  // After the whole expression is parsed, only the End token may remain. In "@com.type = 6 an @x"
  // the stray "an" is reported at position 15.
  NodePtr Run() {
    NodePtr root = OrExpression();
    if (Peek().kind != Token::Kind::End)
      FailAt(Peek().position, "expected 'and', 'or' or the end, found " + Quoted(Peek()));
    return root;
  }

 private:
  const Token& Peek() const { return tokens_[at_]; }
  // Never moves past the last token, so once parsing reaches End, every later Peek and Take keeps
  // returning End. This relies on the token vector ending with an End token and never being empty.
  const Token& Take() { return tokens_[at_ < tokens_.size() - 1 ? at_++ : at_]; }

  void Expect(Token::Kind kind, const char* what) {
    if (Peek().kind != kind)
      FailAt(Peek().position, std::string("expected ") + what + ", found " + Quoted(Peek()));
    Take();
  }

  // Static, and fails at the position of the node it checks. It hands the node back so that the
  // check can wrap an argument inline.
  static NodePtr RequireBool(NodePtr node) {
    if (node->Type() != ValueType::Bool) {
      FailAt(node->Position(),
             std::string("expected true or false, found ") + Describe(node->Type()));
    }
    return node;
  }

  // Builds a left-associative chain. Its operands are AndExpressions, so 'and' binds tighter:
  // "@com.type = 3 or @com.type = 1 and false" reads as 3 = 3 or (… and false), which is true on
  // c1.
  NodePtr OrExpression() {
    NodePtr left = AndExpression();
    while (IsWord(Peek(), u"or")) {
      const std::size_t position = Take().position;
      // The left operand is checked before the right one is parsed, so a non-boolean left side is
      // reported before any fault further right.
      NodePtr checked = RequireBool(std::move(left));
      left = std::make_unique<Logic>(false, position, std::move(checked),
                                     RequireBool(AndExpression()));
    }
    return left;
  }

  NodePtr AndExpression() {
    NodePtr left = NotExpression();
    while (IsWord(Peek(), u"and")) {
      const std::size_t position = Take().position;
      NodePtr checked = RequireBool(std::move(left));
      left =
          std::make_unique<Logic>(true, position, std::move(checked), RequireBool(NotExpression()));
    }
    return left;
  }

  // Every '!', 'not' and parenthesised subexpression passes through here and counts one level.
  // With 100 '!' in a row, the 65th call takes nesting_ past 64 and fails.
  NodePtr NotExpression() {
    if (++nesting_ > kMaxNesting) FailAt(Peek().position, "the query nests too deeply");
    NodePtr node;
    if (Peek().kind == Token::Kind::Bang || IsWord(Peek(), u"not")) {
      const std::size_t position = Take().position;
      // 'not' binds looser than a comparison, so "not @com.type = 3 or @com.type = 1" reads as
      // (not (type = 3)) or (type = 1).
      node = std::make_unique<Not>(position, RequireBool(NotExpression()));
    } else {
      node = ParseComparison();
    }
    --nesting_;
    return node;
  }

  // At most one comparison is parsed, with Postfix operands. "1 < 2 < 3" therefore leaves the
  // second '<' for Run to reject, and "(1 < 2) = true" needs its parentheses.
  NodePtr ParseComparison() {
    NodePtr left = Postfix();
    if (Peek().kind != Token::Kind::Comparison) return left;
    const Token& op = Take();
    NodePtr right = Postfix();
    const Comparison::Op kind = ComparisonOp(op.text);
    const Comparison::Mode mode = ComparisonMode(op, kind, left->Type(), right->Type());
    return std::make_unique<Comparison>(kind, mode, op.position, std::move(left), std::move(right));
  }

  // Ordering operators are allowed only between two numbers or two texts. Bools, and a shape type
  // against a word, admit only '=' and '<>'. For "@type = 6", text against number matches no case
  // and fails at the operator's position, 7.
  static Comparison::Mode ComparisonMode(const Token& op, Comparison::Op kind, ValueType a,
                                         ValueType b) {
    const bool equality = kind == Comparison::Op::Equal || kind == Comparison::Op::NotEqual;
    if (IsNumeric(a) && IsNumeric(b)) return Comparison::Mode::Numbers;
    if (a == ValueType::String && b == ValueType::String) return Comparison::Mode::Texts;
    if (equality && a == ValueType::Bool && b == ValueType::Bool) return Comparison::Mode::Bools;
    if (equality && a == ValueType::ShapeType && b == ValueType::String)
      return Comparison::Mode::TypeAgainstWord;
    if (equality && a == ValueType::String && b == ValueType::ShapeType)
      return Comparison::Mode::WordAgainstType;
    FailAt(op.position, std::string("cannot compare ") + Describe(a) + " with " + Describe(b) +
                            " by " + Quoted(op));
  }

  // Each ".name" resolves against the type of the node built so far. The parentheses are optional,
  // so "\"ab\".Length" and "Length()" give the same member.
  NodePtr Postfix() {
    NodePtr node = Primary();
    while (Peek().kind == Token::Kind::Dot) {
      Take();
      if (Peek().kind != Token::Kind::Identifier)
        FailAt(Peek().position, "expected a name after '.', found " + Quoted(Peek()));
      const Token name = Take();
      std::vector<NodePtr> arguments;
      if (Peek().kind == Token::Kind::OpenParen) arguments = ArgumentList();
      node = ParseMember(name, std::move(node), std::move(arguments));
    }
    return node;
  }

  // Each argument is a full or-expression. An empty list is accepted here, and ParseMember checks
  // the count.
  std::vector<NodePtr> ArgumentList() {
    Expect(Token::Kind::OpenParen, "'('");
    std::vector<NodePtr> arguments;
    if (Peek().kind != Token::Kind::CloseParen) {
      arguments.push_back(OrExpression());
      while (Peek().kind == Token::Kind::Comma) {
        Take();
        arguments.push_back(OrExpression());
      }
    }
    Expect(Token::Kind::CloseParen, "')'");
    return arguments;
  }

  // Resolves `name` on the receiver's type; names ignore case.
  static NodePtr ParseMember(const Token& name, NodePtr receiver, std::vector<NodePtr> arguments) {
    const std::u16string word = Lowered(name.text);
    const ValueType on = receiver->Type();
    // Runs only after a name has matched. ShapeObjectData needs exactly one text argument, and
    // every other member needs none. An empty "ObjectData()" fails with "takes 1 argument" at the
    // name's position.
    auto make = [&](Member::Which which, ValueType type) -> NodePtr {
      NodePtr argument;
      const std::size_t wanted = which == Member::Which::ShapeObjectData ? 1 : 0;
      if (arguments.size() != wanted) {
        FailAt(name.position, Quoted(name) + " takes " + std::to_string(wanted) + " argument" +
                                  (wanted == 1 ? "" : "s"));
      }
      if (wanted == 1) {
        argument = std::move(arguments.front());
        if (argument->Type() != ValueType::String) {
          FailAt(argument->Position(),
                 std::string("expected a text, found ") + Describe(argument->Type()));
        }
      }
      return std::make_unique<Member>(which, type, name.position, std::move(receiver),
                                      std::move(argument));
    };
    if (word == u"isnull") return make(Member::Which::IsNull, ValueType::Bool);
    // isnull applies to every type, and tostring to every type except a shape or a PowerClip. So
    // "@com.powerclip.tostring()" fails at position 16.
    if (word == u"tostring" && on != ValueType::Shape && on != ValueType::PowerClip) {
      return make(Member::Which::ToString, ValueType::String);
    }
    if (on == ValueType::String && word == u"length")
      return make(Member::Which::Length, ValueType::Number);
    if (on == ValueType::DataItem && word == u"value")
      return make(Member::Which::ItemValue, ValueType::String);
    // The shape members are reachable only from a Shape receiver, such as @com. "@com.Length()"
    // fails because length is offered only on texts.
    if (on == ValueType::Shape) {
      if (word == u"type") return make(Member::Which::ShapeType, ValueType::ShapeType);
      if (word == u"name") return make(Member::Which::ShapeName, ValueType::String);
      if (word == u"locked") return make(Member::Which::ShapeLocked, ValueType::Bool);
      if (word == u"powerclip") return make(Member::Which::ShapePowerClip, ValueType::PowerClip);
      if (word == u"objectdata") return make(Member::Which::ShapeObjectData, ValueType::DataItem);
    }
    FailAt(name.position, Quoted(name) + " is no property or method of " + Describe(on));
  }

  // The token is consumed before it is checked, so a failure names that token. In "@type = " this
  // is the End token at position 9.
  NodePtr Primary() {
    const Token& t = Take();
    switch (t.kind) {
      case Token::Kind::Number:
        return std::make_unique<Literal>(ValueType::Number, t.position, t.number);
      case Token::Kind::Text:
        return std::make_unique<Literal>(ValueType::String, t.position, t.text);
      case Token::Kind::Attribute:
        return ParseAttribute(t);
      case Token::Kind::OpenParen: {
        NodePtr inner = OrExpression();
        Expect(Token::Kind::CloseParen, "')'");
        return inner;
      }
      case Token::Kind::Identifier:
        // Identifiers other than true and false are not values: a bare name falls to the failure
        // below.
        if (IsWord(t, u"true")) return std::make_unique<Literal>(ValueType::Bool, t.position, true);
        if (IsWord(t, u"false"))
          return std::make_unique<Literal>(ValueType::Bool, t.position, false);
        break;
      default:
        break;
    }
    FailAt(t.position, "expected a value, found " + Quoted(t));
  }

  // Attribute names ignore case. @type and @name give texts, and @com gives the shape itself. Any
  // other name, such as "@colour", fails at the '@'.
  static NodePtr ParseAttribute(const Token& t) {
    const std::u16string word = Lowered(t.text);
    if (word == u"type") return std::make_unique<Attribute>(Attribute::Which::TypeWord, t.position);
    if (word == u"name") return std::make_unique<Attribute>(Attribute::Which::Name, t.position);
    if (word == u"com") return std::make_unique<Attribute>(Attribute::Which::Shape, t.position);
    FailAt(t.position, "unknown attribute " + Quoted(t));
  }

  std::vector<Token> tokens_;
  // Index of the next token. Take keeps it at or before the last token.
  std::size_t at_ = 0;
  int nesting_ = 0;  // open '!', 'not' and parentheses
};

}  // namespace

// Tokenizing runs first, so a lexer fault is raised before any parsing.
NodePtr ParseExpression(std::u16string_view query) {
  return Parser(Tokenize(query)).Run();
}

}  // namespace hostsim::query
