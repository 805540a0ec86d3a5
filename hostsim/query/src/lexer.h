// Splits a query into tokens, each with its 1-based position in the query.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace hostsim::query {

struct Token {
  enum class Kind {
    Number,      // number
    Text,        // text (quotes removed, doubled quotes undone)
    Identifier,  // text holds the name; keywords (and, or, not, true, false) are identifiers
    Attribute,   // "@name"; text holds the name
    Dot,
    Comma,
    OpenParen,
    CloseParen,
    Bang,        // "!"
    Comparison,  // text holds "=", "<>", "<", "<=", ">" or ">="; "==" and "!=" come as "=" and "<>"
    End,
  };
  Kind kind = Kind::End;
  std::u16string text;
  double number = 0;
  std::size_t position = 1;
};

// Throws model::HostError (E_INVALIDARG) naming the position of a character that starts no
// token or of a text without its closing quote.
std::vector<Token> Tokenize(std::u16string_view query);

// "Query error at position <position>: <what>" as a host error (E_INVALIDARG).
[[noreturn]] void FailAt(std::size_t position, const std::string& what);

}  // namespace hostsim::query
