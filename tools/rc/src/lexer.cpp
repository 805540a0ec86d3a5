/*
 * Turns preprocessed source lines into tokens for the script compiler, expanding macros as
 * identifiers are met. Tokenize feeds every line through one Lexer, which shares the output vector
 * and the set of macros currently being expanded, then appends a default-constructed end token at
 * the last line's place. A macro body is lexed again at the using line's location, so its tokens
 * and errors point there. A macro already being expanded, or an empty one, stays a plain
 * identifier, and caps on the token count and nesting depth turn runaway expansion into located
 * errors.
 */
#include "lexer.h"

#include <unicode/utf.h>

#include <cctype>
#include <set>

namespace rc {
namespace {

constexpr std::size_t kMaxTokens = 1000000;
constexpr std::size_t kMaxExpansionDepth = 256;

// Both strings must end together, so "BEGINX" does not match "BEGIN"; letters are compared without
// regard to case.
bool SameWord(const std::string& a, const char* b) {
  std::size_t i = 0;
  for (; i < a.size() && b[i] != '\0'; ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  }
  return i == a.size() && b[i] == '\0';
}

class Lexer {
 public:
  Lexer(const std::map<std::string, std::string>& macros, std::vector<Token>& out)
      : macros_(macros), out_(out) {}

  void Line(const std::string& text, const Location& where) {
    std::size_t i = 0;
    while (i < text.size()) {
      const char c = text[i];
      // Each branch consumes one token; an L directly before a quote starts a wide string rather
      // than an identifier.
      if (std::isspace(static_cast<unsigned char>(c))) {
        ++i;
      } else if ((c == 'L' || c == 'l') && i + 1 < text.size() && text[i + 1] == '"') {
        i = String(text, i + 1, true, where);
      } else if (c == '"') {
        i = String(text, i, false, where);
      } else if (std::isdigit(static_cast<unsigned char>(c))) {
        i = Number(text, i, where);
      } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
        std::size_t end = i;
        while (end < text.size() &&
               (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
          ++end;
        Identifier(text.substr(i, end - i), where);
        i = end;
      } else if (std::string("{},|&~+-*/()").find(c) != std::string::npos) {
        Token token;
        token.kind = Token::Kind::Punct;
        token.text = std::string(1, c);
        token.where = where;
        Push(std::move(token));
        ++i;
      } else {
        throw CompileError(where, std::string("unexpected character '") + c + "'");
      }
    }
  }

 private:
  // Macros that name each other can multiply a line's tokens without end; this bounds them.
  void Push(Token token) {
    // out_ is shared by all lines, so the cap counts the tokens of the whole script, not of one
    // line.
    if (out_.size() >= kMaxTokens)
      throw CompileError(
          token.where, "the script expands to more than " + std::to_string(kMaxTokens) + " tokens");
    out_.push_back(std::move(token));
  }

  std::size_t Number(const std::string& text, std::size_t i, const Location& where) {
    std::size_t end = i;
    while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
    std::string digits = text.substr(i, end - i);
    bool longNumber = false;
    while (!digits.empty() && std::string("LlUu").find(digits.back()) != std::string::npos) {
      longNumber = longNumber || digits.back() == 'L' || digits.back() == 'l';
      digits.pop_back();
    }
    std::size_t used = 0;
    unsigned long long value = 0;
    try {
      // Base 0 reads a 0x prefix as hex and a leading 0 as octal; an invalid or out-of-range
      // number ends as used = 0 and the error below.
      value = std::stoull(digits, &used, 0);
    } catch (const std::exception&) {
      used = 0;
    }
    if (used != digits.size() || digits.empty())
      throw CompileError(where, "cannot read the number " + text.substr(i, end - i));
    Token token;
    token.kind = Token::Kind::Number;
    // Only the low 32 bits are kept, e.g. 0x100000001 becomes 1.
    token.number = static_cast<uint32_t>(value);
    token.longNumber = longNumber;
    token.text = digits;
    token.where = where;
    Push(std::move(token));
    return end;
  }

  // A string literal from the opening quote at `i`: "" is a quote, and C escapes apply.
  std::size_t String(const std::string& text, std::size_t i, bool wide, const Location& where) {
    std::string value;
    std::vector<StringPiece> pieces;
    // Appends what `value` gained since `from`, as characters or as an escaped byte.
    auto record = [&](std::size_t from, bool escaped, uint32_t code) {
      const std::string added =
          escaped ? std::string(1, static_cast<char>(code & 0xFF)) : value.substr(from);
      if (pieces.empty() || pieces.back().escaped != escaped)
        pieces.push_back(StringPiece{escaped, {}});
      pieces.back().bytes += added;
    };
    ++i;
    for (;;) {
      if (i >= text.size()) throw CompileError(where, "a string without its closing quote");
      const char c = text[i];
      const std::size_t before = value.size();
      if (c == '"') {
        // A doubled quote inside the string stands for one quote, as in "say ""hi""".
        if (i + 1 < text.size() && text[i + 1] == '"') {
          value += '"';
          i += 2;
          record(before, false, 0);
          continue;
        }
        ++i;
        break;
      }
      // A backslash that ends the line is kept as an ordinary character; the next pass finds no
      // closing quote and throws.
      if (c != '\\' || i + 1 >= text.size()) {
        value += c;
        ++i;
        record(before, false, 0);
        continue;
      }
      const char e = text[i + 1];
      i += 2;
      switch (e) {
        case 'n':
          value += '\n';
          break;
        case 'r':
          value += '\r';
          break;
        case 't':
          value += '\t';
          break;
        case 'a':
          value += '\a';
          break;
        case '\\':
          value += '\\';
          break;
        case '"':
          value += '"';
          break;
        case 'x': {
          uint32_t code = 0;
          int digits = 0;
          // A narrow string reads at most 2 hex digits and a wide one 4; \x with no digits gives
          // code 0.
          while (i < text.size() && digits < (wide ? 4 : 2) &&
                 std::isxdigit(static_cast<unsigned char>(text[i]))) {
            code =
                code * 16 + static_cast<uint32_t>(std::stoi(std::string(1, text[i]), nullptr, 16));
            ++i, ++digits;
          }
          unicode::AppendUtf8(value, code);
          record(before, true, code);
          continue;
        }
        default:
          if (e >= '0' && e <= '7') {
            uint32_t code = static_cast<uint32_t>(e - '0');
            // Up to three octal digits in all, e.g. \101 gives 65, and \0 alone gives 0.
            for (int k = 0; k < 2 && i < text.size() && text[i] >= '0' && text[i] <= '7'; ++k)
              code = code * 8 + (text[i++] - '0');
            unicode::AppendUtf8(value, code);
            record(before, true, code);
            continue;
          }
          value += '\\';  // not an escape: kept, as in file names written with one backslash
          value += e;
      }
      // Simple and unknown escapes are recorded as plain text, not as escaped bytes.
      record(before, false, 0);
    }
    Token token;
    token.kind = Token::Kind::String;
    token.text = value;
    token.wide = wide;
    // Only narrow strings keep their pieces; wide strings carry just the text.
    if (!wide) token.pieces = std::move(pieces);
    token.where = where;
    Push(std::move(token));
    return i;
  }

  void Identifier(const std::string& name, const Location& where) {
    const auto macro = macros_.find(name);
    // The name stays an identifier when no macro has it, when its macro is empty, or when it is
    // already being expanded, so SELF yields SELF, and LOOP_A passes through LOOP_B once and
    // yields LOOP_A.
    if (macro == macros_.end() || expanding_.count(name) || macro->second.empty()) {
      Token token;
      token.kind = Token::Kind::Identifier;
      token.text = name;
      token.where = where;
      Push(std::move(token));
      return;
    }
    // expanding_ holds one name per nesting level, so its size is the current depth.
    if (expanding_.size() >= kMaxExpansionDepth)
      throw CompileError(where,
                         "macros nested more than " + std::to_string(kMaxExpansionDepth) + " deep");
    expanding_.insert(name);
    // Expanding at `where` makes the body's tokens and errors name the line that used the macro.
    Line(macro->second, where);
    expanding_.erase(name);
  }

  const std::map<std::string, std::string>& macros_;
  std::vector<Token>& out_;
  std::set<std::string> expanding_;
};

}  // namespace

bool Token::IsWord(const char* word) const {
  // The braces also match BEGIN and END, so scripts may use either form.
  if (kind == Kind::Punct) {
    return (text == "{" && SameWord("BEGIN", word)) || (text == "}" && SameWord("END", word));
  }
  return kind == Kind::Identifier && SameWord(text, word);
}

std::vector<Token> Tokenize(const std::vector<SourceLine>& lines,
                            const std::map<std::string, std::string>& macros) {
  std::vector<Token> tokens;
  Lexer lexer(macros, tokens);
  for (const auto& line : lines) lexer.Line(line.text, line.where);
  Token end;
  // With no lines the end token keeps an empty location; otherwise it takes the last line's place,
  // so an error at the end of input names that line.
  end.where = lines.empty() ? Location{} : lines.back().where;
  tokens.push_back(end);
  return tokens;
}

}  // namespace rc
