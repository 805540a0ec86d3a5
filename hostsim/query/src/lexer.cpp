#include "lexer.h"

#include <cstdlib>

#include "hostsim/model/host_error.h"
#include "hostsim/model/utf.h"

namespace hostsim::query {

namespace {

bool isDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}
bool isNameStart(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
}
bool isNamePart(char16_t c) {
  return isNameStart(c) || isDigit(c);
}
bool isBlank(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

class Lexer {
 public:
  explicit Lexer(std::u16string_view query) : query_(query) {}

  std::vector<Token> run() {
    std::vector<Token> tokens;
    for (;;) {
      while (at_ < query_.size() && isBlank(query_[at_])) ++at_;
      if (at_ == query_.size()) break;
      tokens.push_back(next());
    }
    Token end;
    end.position = query_.size() + 1;
    tokens.push_back(end);
    return tokens;
  }

 private:
  Token make(Token::Kind kind, std::size_t start, std::u16string text = {}) const {
    Token t;
    t.kind = kind;
    t.position = start + 1;
    t.text = std::move(text);
    return t;
  }

  std::u16string name() {
    const std::size_t start = at_;
    while (at_ < query_.size() && isNamePart(query_[at_])) ++at_;
    return std::u16string(query_.substr(start, at_ - start));
  }

  Token next() {
    const std::size_t start = at_;
    const char16_t c = query_[at_];
    if (isDigit(c)) return number(start);
    if (isNameStart(c)) return make(Token::Kind::Identifier, start, name());
    if (c == u'\'' || c == u'"') return text(start, c);
    if (c == u'@') {
      ++at_;
      if (at_ == query_.size() || !isNameStart(query_[at_]))
        failAt(start + 1, "'@' must be followed by a name");
      return make(Token::Kind::Attribute, start, name());
    }
    ++at_;
    switch (c) {
      case u'.':
        return make(Token::Kind::Dot, start);
      case u',':
        return make(Token::Kind::Comma, start);
      case u'(':
        return make(Token::Kind::OpenParen, start);
      case u')':
        return make(Token::Kind::CloseParen, start);
      case u'=':
        if (peek(u'=')) ++at_;
        return make(Token::Kind::Comparison, start, u"=");
      case u'!':
        if (peek(u'=')) {
          ++at_;
          return make(Token::Kind::Comparison, start, u"<>");
        }
        return make(Token::Kind::Bang, start);
      case u'<':
        if (peek(u'>') || peek(u'='))
          return make(Token::Kind::Comparison, start, {u'<', query_[at_++]});
        return make(Token::Kind::Comparison, start, u"<");
      case u'>':
        if (peek(u'=')) return make(Token::Kind::Comparison, start, {u'>', query_[at_++]});
        return make(Token::Kind::Comparison, start, u">");
      default:
        failAt(start + 1, "unexpected character '" + model::toUtf8(std::u16string(1, c)) + "'");
    }
  }

  bool peek(char16_t c) const { return at_ < query_.size() && query_[at_] == c; }

  Token number(std::size_t start) {
    while (at_ < query_.size() && isDigit(query_[at_])) ++at_;
    if (peek(u'.') && at_ + 1 < query_.size() && isDigit(query_[at_ + 1])) {
      ++at_;
      while (at_ < query_.size() && isDigit(query_[at_])) ++at_;
    }
    const std::string digits = model::toUtf8(query_.substr(start, at_ - start));
    Token t = make(Token::Kind::Number, start);
    t.number = std::strtod(digits.c_str(), nullptr);
    return t;
  }

  // A quote inside a text is written twice.
  Token text(std::size_t start, char16_t quote) {
    std::u16string value;
    ++at_;
    for (;;) {
      if (at_ == query_.size()) failAt(start + 1, "the text has no closing quote");
      const char16_t c = query_[at_++];
      if (c != quote) {
        value += c;
      } else if (peek(quote)) {
        value += quote;
        ++at_;
      } else {
        break;
      }
    }
    return make(Token::Kind::Text, start, std::move(value));
  }

  std::u16string_view query_;
  std::size_t at_ = 0;
};

}  // namespace

void failAt(std::size_t position, const std::string& what) {
  throw model::HostError(E_INVALIDARG,
                         "Query error at position " + std::to_string(position) + ": " + what);
}

std::vector<Token> tokenize(std::u16string_view query) {
  return Lexer(query).run();
}

}  // namespace hostsim::query
