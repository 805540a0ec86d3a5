// The words of one line of a script (a desktop session, a host scenario): separated by blanks
// and tabs, each possibly holding quoted parts ("..."). In a quoted part only \" and \\ escape,
// so that Windows paths keep their backslashes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace script_line {

struct Token {
  std::string text;     // quotes and escapes removed
  bool quoted = false;  // the word begins with a quote
};

// The words of `line`; nothing when a quoted part is not closed.
std::optional<std::vector<Token>> Tokenize(std::string_view line);

}  // namespace script_line
