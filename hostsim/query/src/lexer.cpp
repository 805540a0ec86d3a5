/*
 * Scans a UTF-16 query left to right into tokens, skipping blanks between them, and always ends
 * the list with an End token placed one past the last character. Each token records its 1-based
 * start position so that later error messages can point at it. Lexical faults throw at once
 * through FailAt. Names are ASCII letters, digits and underscores. Numbers are unsigned decimals
 * with an optional fraction. Texts use single or double quotes.
 */
#include "lexer.h"

#include <cstdlib>

#include "hostsim/model/host_error.h"
#include "hostsim/model/utf.h"

namespace hostsim::query {

namespace {

bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}
bool IsNameStart(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
}
bool IsNamePart(char16_t c) {
  return IsNameStart(c) || IsDigit(c);
}
bool IsBlank(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

class Lexer {
 public:
  explicit Lexer(std::u16string_view query) : query_(query) {}

  std::vector<Token> Run() {
    std::vector<Token> tokens;
    for (;;) {
      while (at_ < query_.size() && IsBlank(query_[at_])) ++at_;
      if (at_ == query_.size()) break;
      tokens.push_back(Next());
    }
    Token end;
    // A default Token is of kind End. Its position is one past the last character, so "ab" gives
    // End at position 3.
    end.position = query_.size() + 1;
    tokens.push_back(end);
    return tokens;
  }

 private:
  Token Make(Token::Kind kind, std::size_t start, std::u16string text = {}) const {
    Token t;
    t.kind = kind;
    // start is a 0-based index, so adding 1 gives the 1-based position that error messages report.
    t.position = start + 1;
    t.text = std::move(text);
    return t;
  }

  std::u16string Name() {
    const std::size_t start = at_;
    while (at_ < query_.size() && IsNamePart(query_[at_])) ++at_;
    return std::u16string(query_.substr(start, at_ - start));
  }

  Token Next() {
    const std::size_t start = at_;
    const char16_t c = query_[at_];
    // Only a digit starts a number, so ".5" lexes as Dot then Number.
    if (IsDigit(c)) return Number(start);
    if (IsNameStart(c)) return Make(Token::Kind::Identifier, start, Name());
    if (c == u'\'' || c == u'"') return Text(start, c);
    if (c == u'@') {
      ++at_;
      // The error points at the '@' itself, for example position 1 in "@ x".
      if (at_ == query_.size() || !IsNameStart(query_[at_]))
        FailAt(start + 1, "'@' must be followed by a name");
      return Make(Token::Kind::Attribute, start, Name());
    }
    // The first character is consumed before the switch, so a two-character operator needs only
    // one more increment.
    ++at_;
    switch (c) {
      case u'.':
        return Make(Token::Kind::Dot, start);
      case u',':
        return Make(Token::Kind::Comma, start);
      case u'(':
        return Make(Token::Kind::OpenParen, start);
      case u')':
        return Make(Token::Kind::CloseParen, start);
      case u'=':
        // "==" is accepted and reported as "=".
        if (Peek(u'=')) ++at_;
        return Make(Token::Kind::Comparison, start, u"=");
      case u'!':
        if (Peek(u'=')) {
          ++at_;
          return Make(Token::Kind::Comparison, start, u"<>");
        }
        return Make(Token::Kind::Bang, start);
      case u'<':
        if (Peek(u'>') || Peek(u'='))
          return Make(Token::Kind::Comparison, start, {u'<', query_[at_++]});
        return Make(Token::Kind::Comparison, start, u"<");
      case u'>':
        if (Peek(u'=')) return Make(Token::Kind::Comparison, start, {u'>', query_[at_++]});
        return Make(Token::Kind::Comparison, start, u">");
      default:
        // FailAt never returns, so no return is needed after it. A character with no case here,
        // such as '-', ends the scan with this error.
        FailAt(start + 1, "unexpected character '" + model::ToUtf8(std::u16string(1, c)) + "'");
    }
  }

  bool Peek(char16_t c) const { return at_ < query_.size() && query_[at_] == c; }

  Token Number(std::size_t start) {
    while (at_ < query_.size() && IsDigit(query_[at_])) ++at_;
    // A dot belongs to the number only when a digit follows it. "3.25" is one number, but "1.x"
    // gives Number 1, Dot, Identifier x.
    if (Peek(u'.') && at_ + 1 < query_.size() && IsDigit(query_[at_ + 1])) {
      ++at_;
      while (at_ < query_.size() && IsDigit(query_[at_])) ++at_;
    }
    const std::string digits = model::ToUtf8(query_.substr(start, at_ - start));
    Token t = Make(Token::Kind::Number, start);
    // digits holds only ASCII digits and at most one dot, taken straight from the query.
    t.number = std::strtod(digits.c_str(), nullptr);
    return t;
  }

  // A quote inside a text is written twice.
  Token Text(std::size_t start, char16_t quote) {
    std::u16string value;
    ++at_;
    for (;;) {
      // The error points at the opening quote, not at the end of the query.
      if (at_ == query_.size()) FailAt(start + 1, "the text has no closing quote");
      const char16_t c = query_[at_++];
      if (c != quote) {
        value += c;
      } else if (Peek(quote)) {
        value += quote;
        ++at_;
      } else {
        break;
      }
    }
    return Make(Token::Kind::Text, start, std::move(value));
  }

  std::u16string_view query_;
  std::size_t at_ = 0;
};

}  // namespace

void FailAt(std::size_t position, const std::string& what) {
  // The position is reported as given, 1-based, matching Token::position.
  throw model::HostError(E_INVALIDARG,
                         "Query error at position " + std::to_string(position) + ": " + what);
}

std::vector<Token> Tokenize(std::u16string_view query) {
  return Lexer(query).Run();
}

}  // namespace hostsim::query
