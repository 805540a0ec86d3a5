// Tokens of a resource script, with object-like macros expanded.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "compile_error.h"
#include "preprocessor.h"

namespace rc {

// A part of a narrow string: characters as written (UTF-8), or bytes written as numeric
// escapes ("\000", "\xB0"), which data statements keep as they are.
struct StringPiece {
  bool escaped = false;
  std::string bytes;
};

struct Token {
  enum class Kind { Identifier, Number, String, Punct, End };
  Kind kind = Kind::End;
  std::string text;                 // identifier or punctuation; a string's UTF-8 text
  uint32_t number = 0;              // a number's value
  bool longNumber = false;          // a number written with an L suffix
  bool wide = false;                // an L"..." string
  std::vector<StringPiece> pieces;  // a narrow string's text, piece by piece
  Location where;

  bool Is(const char* punct) const { return kind == Kind::Punct && text == punct; }
  // BEGIN/{ and END/} are the same to the grammar.
  bool IsWord(const char* word) const;
};

// Throws CompileError on text it cannot read.
std::vector<Token> Tokenize(const std::vector<SourceLine>& lines,
                            const std::map<std::string, std::string>& macros);

}  // namespace rc
