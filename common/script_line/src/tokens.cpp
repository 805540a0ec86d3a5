#include "script_line/tokens.h"

namespace script_line {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// Reads one quoted part of `line` from `i` (just after its opening quote) into `out`; false
// when the line ends before its closing quote.
bool ReadQuoted(std::string_view line, std::size_t& i, std::string& out) {
  while (i < line.size()) {
    const char c = line[i++];
    if (c == '"') return true;
    if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
      out += line[i++];
    } else {
      out += c;
    }
  }
  return false;
}

}  // namespace

std::optional<std::vector<Token>> Tokenize(std::string_view line) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    if (IsBlank(line[i])) {
      ++i;
      continue;
    }
    Token token;
    token.quoted = line[i] == '"';
    while (i < line.size() && !IsBlank(line[i])) {
      if (line[i] != '"') {
        token.text += line[i++];
      } else if (++i; !ReadQuoted(line, i, token.text)) {
        return std::nullopt;
      }
    }
    tokens.push_back(std::move(token));
  }
  return tokens;
}

}  // namespace script_line
