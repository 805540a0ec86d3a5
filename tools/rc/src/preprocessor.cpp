/*
 * Turns a resource script and the files it includes into one list of located, comment-free lines,
 * evaluating conditionals and keeping the macro table and the set of files read. ProcessFile reads
 * a file line by line, joins backslash-continued directives, strips comments and passes directive
 * lines to Directive. Directive keeps a stack of conditional groups and recurses into ProcessFile
 * for #include. Other lines are kept only from script files and only while the innermost group is
 * active. #if and #elif go to ConditionParser, a precedence-climbing evaluator that expands a
 * macro by parsing its text with a nested parser.
 */
#include "preprocessor.h"

#include <cctype>
#include <limits>

#include "text_source.h"

namespace rc {
namespace {

constexpr int kMaxIncludeDepth = 32;

// Headers of the Windows SDK and the framework that scripts include for their constants;
// the compiler knows those constants itself.
const std::set<std::string> kSystemHeaders = {"windows.h", "winres.h",  "winresrc.h",
                                              "afxres.h",  "winuser.h", "commctrl.h",
                                              "dlgs.h",    "richedit.h"};

// Trims spaces, tabs and carriage returns at both ends, so CRLF lines lose their '\r'; a line
// holding only these becomes empty.
std::string Trim(const std::string& text) {
  const auto begin = text.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return {};
  return text.substr(begin, text.find_last_not_of(" \t\r") - begin + 1);
}

// Removes // and /* */ comments outside string literals; `inComment` carries a block
// comment from one line to the next.
std::string StripComments(const std::string& line, bool& inComment) {
  std::string out;
  bool inString = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (inComment) {
      if (line.compare(i, 2, "*/") == 0) inComment = false, ++i;
      continue;
    }
    if (inString) {
      out += line[i];
      // An escaped character such as \" is copied with its backslash and does not end the string.
      if (line[i] == '\\' && i + 1 < line.size()) {
        out += line[++i];
      } else if (line[i] == '"') {
        inString = false;
      }
      continue;
    }
    // Only outside strings does "//" drop the rest of the line, so "a//b" inside quotes is kept.
    if (line.compare(i, 2, "//") == 0) break;
    if (line.compare(i, 2, "/*") == 0) {
      inComment = true, ++i;
      out += ' ';
      continue;
    }
    if (line[i] == '"') inString = true;
    out += line[i];
  }
  return out;
}

// Bounds that keep a hostile condition from exhausting the stack or the time: parentheses
// and unary operators nested (macros included; C asks for 63 at least), and macros expanded
// in one condition.
constexpr int kMaxConditionNesting = 128;
constexpr int kMaxConditionMacros = 4096;

// A small evaluator for #if: numbers, macros, defined, ! ~ - * / + - < > <= >= == != & | && ||,
// in signed 64 bits. Overflow, division by zero and numbers beyond 64 bits are errors.
class ConditionParser {
 public:
  // `macrosLeft` counts down the macros this condition may still expand.
  ConditionParser(const std::string& text, const std::map<std::string, std::string>& macros,
                  const Location& where, int nesting, int& macrosLeft)
      : text_(text), macros_(macros), where_(where), nesting_(nesting), macrosLeft_(macrosLeft) {}

  // The whole text must be one expression: leftovers such as "1 2" or an unmatched ')' fail. A
  // nested parser for a macro's text calls this too, so each macro must hold a complete
  // expression.
  long long Parse() {
    const long long value = Binary(0);
    Skip();
    if (pos_ != text_.size()) Fail("cannot read the condition \"" + text_ + "\"");
    return value;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const { throw CompileError(where_, what); }

  void Skip() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }

  // Skips spaces, then consumes `op` only if the text starts with it there; nothing but spaces is
  // consumed on a miss.
  bool Accept(const char* op) {
    Skip();
    const std::size_t n = std::char_traits<char>::length(op);
    if (text_.compare(pos_, n, op) != 0) return false;
    pos_ += n;
    return true;
  }

  // Returns an empty string, having consumed only spaces, when no letter, digit or underscore
  // follows.
  std::string Identifier() {
    Skip();
    const std::size_t start = pos_;
    while (pos_ < text_.size() &&
           (std::isalnum(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '_'))
      ++pos_;
    return text_.substr(start, pos_ - start);
  }

  // Whether `name` is a macro being expanded around this text: as in C, it then stands for
  // itself (and so for 0).
  bool Expanding(const std::string& name) const {
    // Walks from this parser out through each parser that expanded a macro into it: with #define A
    // B and #define B A, evaluating A expands to B, whose text names A again, which is found here
    // and read as 0.
    for (const ConditionParser* p = this; p != nullptr; p = p->outer_) {
      if (p->macro_ == name) return true;
    }
    return false;
  }

  // One level deeper into parentheses, unary operators or a macro's text.
  void Deeper() {
    // nesting_ starts from the enclosing parser's count, so depth adds up across macro expansions;
    // each caller takes its step back with --nesting_ once the deeper part is read.
    if (++nesting_ > kMaxConditionNesting)
      Fail("a condition nested more than " + std::to_string(kMaxConditionNesting) + " deep");
  }

  [[noreturn]] void Overflow() const { Fail("the condition \"" + text_ + "\" overflows 64 bits"); }

  // Reads the whole alphanumeric run, then drops trailing L, l, U and u: "0x1FUL" gives base 16
  // and digits "1F", value 31; "017" is octal 15; a lone "0" stays decimal.
  long long Number() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && std::isalnum(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    std::string digits = text_.substr(start, pos_ - start);
    while (!digits.empty() && std::string("LlUu").find(digits.back()) != std::string::npos)
      digits.pop_back();
    int base = 10;
    std::size_t at = 0;
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
      base = 16;
      at = 2;
    } else if (digits.size() > 1 && digits[0] == '0') {
      base = 8;
      at = 1;
    }
    long long value = 0;
    for (; at < digits.size(); ++at) {
      const int digit = std::isdigit(static_cast<unsigned char>(digits[at]))
                            ? digits[at] - '0'
                            : std::tolower(static_cast<unsigned char>(digits[at])) - 'a' + 10;
      // Each digit is checked against the base, so "09" fails as octal and "12ab" fails because
      // 'a' is worth 10 in base 10.
      if (!std::isxdigit(static_cast<unsigned char>(digits[at])) || digit >= base)
        Fail("cannot read the number " + text_.substr(start, pos_ - start));
      // Both the multiply and the add are checked, so "9223372036854775808" fails instead of
      // wrapping.
      if (__builtin_mul_overflow(value, base, &value) ||
          __builtin_add_overflow(value, digit, &value))
        Fail("the number " + text_.substr(start, pos_ - start) + " does not fit in 64 bits");
    }
    return value;
  }

  long long Primary() {
    Skip();
    if (Accept("(")) {
      Deeper();
      const long long value = Binary(0);
      if (!Accept(")")) Fail("a missing ')' in a condition");
      --nesting_;
      return value;
    }
    // A unary operator applies to one Primary only, so "-2*3" is (-2)*3; negating the smallest
    // 64-bit value is the one case that overflows.
    for (const char* unary : {"!", "~", "-"}) {
      if (!Accept(unary)) continue;
      Deeper();
      const long long operand = Primary();
      --nesting_;
      if (*unary == '!') return !operand;
      if (*unary == '~') return ~operand;
      long long negated = 0;
      if (__builtin_sub_overflow(0LL, operand, &negated)) Overflow();
      return negated;
    }
    if (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_])))
      return Number();
    const std::string name = Identifier();
    if (name.empty()) Fail("cannot read the condition \"" + text_ + "\"");
    // defined works with or without parentheses and gives 1 for any macro, even one with empty
    // text; its argument is never expanded.
    if (name == "defined") {
      const bool parenthesised = Accept("(");
      const std::string macro = Identifier();
      if (parenthesised && !Accept(")")) Fail("a missing ')' after defined");
      return macros_.count(macro) ? 1 : 0;
    }
    const auto found = macros_.find(name);
    // An unknown name, a macro with blank text and a macro already being expanded all read as 0.
    if (found == macros_.end() || Trim(found->second).empty() || Expanding(name)) return 0;
    // macrosLeft_ is one counter shared by reference with every nested parser, so it bounds the
    // total expansions in the whole condition, not their depth.
    if (--macrosLeft_ < 0) Fail("a condition that expands too many macros");
    Deeper();
    // The macro's text is evaluated on its own as a complete expression, so with "#define N 1+2"
    // the condition "N*3" gives 9, not 7.
    ConditionParser inner(found->second, macros_, where_, nesting_, macrosLeft_);
    inner.macro_ = name;
    inner.outer_ = this;
    const long long value = inner.Parse();
    --nesting_;
    return value;
  }

  // Comparison and logical operators give 0 or 1. The last branch can only be "/", since Binary
  // passes only texts from its table; it refuses a zero divisor and the one overflowing quotient,
  // the smallest value divided by -1.
  long long Apply(const std::string& op, long long left, long long right) const {
    long long result = 0;
    if (op == "||") return left || right;
    if (op == "&&") return left && right;
    if (op == "==") return left == right;
    if (op == "!=") return left != right;
    if (op == "<=") return left <= right;
    if (op == ">=") return left >= right;
    if (op == "<") return left < right;
    if (op == ">") return left > right;
    if (op == "|") return left | right;
    if (op == "&") return left & right;
    bool overflowed = false;
    if (op == "+") {
      overflowed = __builtin_add_overflow(left, right, &result);
    } else if (op == "-") {
      overflowed = __builtin_sub_overflow(left, right, &result);
    } else if (op == "*") {
      overflowed = __builtin_mul_overflow(left, right, &result);
    } else if (right == 0) {
      Fail("a division by zero in a condition");
    } else {
      overflowed = left == std::numeric_limits<long long>::min() && right == -1;
      if (!overflowed) result = left / right;
    }
    if (overflowed) Overflow();
    return result;
  }

  // Precedence climbing: an operator below `minimum` ends this level, and its right side is read
  // with precedence plus one, so equal operators group to the left: "8-2-1" computes 8-2 first,
  // then subtracts 1, giving 5.
  long long Binary(int minimum) {
    long long left = Primary();
    for (;;) {
      struct Op {
        const char* text;
        int precedence;
      };
      // The first entry matching the text wins, so two-character operators sit before their
      // one-character prefixes: "||" before "|", "<=" before "<".
      static constexpr Op kOps[] = {{"||", 1}, {"&&", 2}, {"==", 6}, {"!=", 6}, {"<=", 7},
                                    {">=", 7}, {"<", 7},  {">", 7},  {"+", 9},  {"-", 9},
                                    {"*", 10}, {"/", 10}, {"|", 3},  {"&", 5}};
      Skip();
      const Op* op = nullptr;
      for (const auto& candidate : kOps) {
        if (text_.compare(pos_, std::char_traits<char>::length(candidate.text), candidate.text) ==
            0) {
          op = &candidate;
          break;
        }
      }
      // Any other character, or the end of the text, ends the expression at this level; Parse
      // reports what is left over.
      if (op == nullptr || op->precedence < minimum) return left;
      pos_ += std::char_traits<char>::length(op->text);
      const long long right = Binary(op->precedence + 1);
      left = Apply(op->text, left, right);
    }
  }

  // The text, macros and location belong to the caller and must outlive the parser; in a nested
  // parser the text is a value held in macros_.
  const std::string& text_;
  const std::map<std::string, std::string>& macros_;
  const Location& where_;
  int nesting_;
  int& macrosLeft_;
  std::size_t pos_ = 0;
  std::string macro_;                       // the macro whose text this is, if any
  const ConditionParser* outer_ = nullptr;  // the text that named it
};

}  // namespace

// RC_INVOKED is added with emplace, so a value given with -D RC_INVOKED stays in place.
Preprocessor::Preprocessor(std::vector<std::filesystem::path> includeDirs,
                           std::map<std::string, std::string> defines)
    : includeDirs_(std::move(includeDirs)), macros_(std::move(defines)) {
  macros_.emplace("RC_INVOKED", "1");
}

// Nothing is reset here: macros, the file set and the line budget carry over from any earlier Run.
std::vector<SourceLine> Preprocessor::Run(const std::filesystem::path& script) {
  std::vector<SourceLine> out;
  AtPlace(Location{script.string(), 0}, [&] { ProcessFile(script, false, 0, out); });
  if (!conditions_.empty())
    throw CompileError(Location{script.string(), 0}, "an #if without its #endif");
  return out;
}

// Only the innermost group needs checking, since a group opened inside an inactive one is pushed
// with parentActive false and so never becomes active.
bool Preprocessor::Active() const {
  return conditions_.empty() || conditions_.back().active;
}

// Each condition gets a fresh budget of kMaxConditionMacros expansions and starts at nesting 0.
long long Preprocessor::Evaluate(const std::string& expression, const Location& where) const {
  int macrosLeft = kMaxConditionMacros;
  return ConditionParser(expression, macros_, where, 0, macrosLeft).Parse();
}

// A quoted name is looked for first beside the including file, then in each -I folder in order; an
// angle-bracket name only in the -I folders. The error_code overload reports a failure instead of
// throwing.
std::filesystem::path Preprocessor::FindInclude(const std::string& name, bool quoted,
                                                const std::filesystem::path& from) const {
  std::vector<std::filesystem::path> folders;
  if (quoted) folders.push_back(from.parent_path());
  folders.insert(folders.end(), includeDirs_.begin(), includeDirs_.end());
  for (const auto& folder : folders) {
    const auto candidate = folder / name;
    std::error_code error;  // a name the system refuses (too long, say) is not found
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  return {};
}

void Preprocessor::ProcessFile(const std::filesystem::path& file, bool directivesOnly, int depth,
                               std::vector<SourceLine>& out) {
  if (depth > kMaxIncludeDepth)
    throw CompileError(Location{file.string(), 0}, "includes nested too deeply");
  // Recorded as an absolute, normalized path, so a header reached through two relative spellings
  // is listed once; headers read for directives only are recorded too.
  files_.insert(std::filesystem::absolute(file).lexically_normal());
  const std::string text = ReadSourceText(file);
  bool inComment = false;
  int number = 0;
  std::size_t start = 0;
  // Groups opened in this file must close in it: the stack depth on entry is compared at the end.
  const std::size_t conditionsBefore = conditions_.size();
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    const Location where{file.string(), ++number};
    // linesLeft_ counts down across every file and every repeated inclusion, so the total work
    // stays bounded even within the include depth limit.
    if (linesLeft_-- == 0)
      throw CompileError(where, "the script and its included files exceed " +
                                    std::to_string(kMaxScriptLines) + " lines");
    // A directive continues on the next line after a backslash.
    while (!line.empty() && Trim(line).rfind('#', 0) == 0 && Trim(line).back() == '\\' &&
           start < text.size()) {
      // Trailing spaces are trimmed before the backslash is removed; the joined line keeps the
      // first line's number in `where`, while `number` advances past each line taken.
      line = Trim(line);
      line.pop_back();
      end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      line += " " + text.substr(start, end - start);
      start = end + 1;
      ++number;
    }
    const std::string stripped = Trim(StripComments(line, inComment));
    // Directive lines are handled whatever the state, because #elif, #else and #endif must be seen
    // while skipping.
    if (!stripped.empty() && stripped[0] == '#') {
      AtPlace(where, [&] { Directive(Trim(stripped.substr(1)), where, file, depth, out); });
    } else if (!directivesOnly && Active() && !stripped.empty()) {
      out.push_back(SourceLine{where, stripped});
    }
  }
  if (conditions_.size() != conditionsBefore)
    throw CompileError(Location{file.string(), number}, "an #if without its #endif");
}

void Preprocessor::Directive(const std::string& text, const Location& where,
                             const std::filesystem::path& file, int depth,
                             std::vector<SourceLine>& out) {
  // The name is the run of letters after '#', so "# include" and "#include<a.h>" both read as
  // include with the rest trimmed.
  std::size_t nameEnd = 0;
  while (nameEnd < text.size() && std::isalpha(static_cast<unsigned char>(text[nameEnd])))
    ++nameEnd;
  const std::string name = text.substr(0, nameEnd);
  const std::string rest = Trim(text.substr(nameEnd));

  // Inside an inactive region the condition is not evaluated, so a bad expression there is no
  // error; the group is pushed with all flags false, and none of its #elif or #else branches can
  // activate.
  if (name == "if" || name == "ifdef" || name == "ifndef") {
    bool taken = false;
    if (Active()) {
      // The rest is taken as a name: #ifdef is taken when it is a macro, #ifndef when it is not; a
      // macro with empty text counts as defined.
      taken = name == "if" ? Evaluate(rest, where) != 0
                           : (macros_.count(rest) > 0) == (name == "ifdef");
    }
    conditions_.push_back(Condition{taken, taken, Active()});
    return;
  }
  if (name == "elif" || name == "else" || name == "endif") {
    if (conditions_.empty()) throw CompileError(where, "#" + name + " without #if");
    Condition& c = conditions_.back();
    if (name == "endif") {
      conditions_.pop_back();
    } else if (name == "else") {
      // #else is taken only when the parent is active and no earlier branch was; marking the group
      // taken keeps any later #elif off.
      c.active = c.parentActive && !c.anyTaken;
      c.anyTaken = true;
    } else {
      // && stops before Evaluate once a branch was taken or the parent is inactive, so those #elif
      // expressions are never read.
      c.active = c.parentActive && !c.anyTaken && Evaluate(rest, where) != 0;
      c.anyTaken = c.anyTaken || c.active;
    }
    return;
  }
  // From here on directives act only in active regions, so an unknown directive is an error only
  // there.
  if (!Active()) return;
  if (name == "define") {
    std::size_t idEnd = 0;
    while (idEnd < rest.size() &&
           (std::isalnum(static_cast<unsigned char>(rest[idEnd])) || rest[idEnd] == '_'))
      ++idEnd;
    if (idEnd == 0) throw CompileError(where, "#define without a name");
    if (idEnd < rest.size() && rest[idEnd] == '(')
      return;  // function-like macros are not used by scripts
    // A later #define of the same name replaces the value; "#define EMPTY" stores empty text,
    // which #ifdef sees as defined and #if reads as 0.
    macros_[rest.substr(0, idEnd)] = Trim(rest.substr(idEnd));
  } else if (name == "undef") {
    // #undef of a name that is not defined does nothing.
    macros_.erase(rest);
  } else if (name == "include") {
    if (rest.size() < 2) throw CompileError(where, "#include without a file");
    const bool quoted = rest[0] == '"';
    // The closing delimiter is searched from index 1, and anything after it is ignored.
    const std::size_t close = rest.find(quoted ? '"' : '>', 1);
    if ((rest[0] != '"' && rest[0] != '<') || close == std::string::npos)
      throw CompileError(where, "cannot read the #include");
    const std::string target = rest.substr(1, close - 1);
    const auto found = FindInclude(target, quoted, file);
    if (found.empty()) {
      // A missing file is compared by its last path part, lower-cased, with the system headers, so
      // <WINDOWS.H> or "sdk/windows.h" is skipped without error; any other missing file fails.
      std::string lower = std::filesystem::path(target).filename().string();
      for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (kSystemHeaders.count(lower)) return;
      throw CompileError(where, "cannot find the included file " + target);
    }
    const std::string extension = found.extension().string();
    // Only .rc, .rc2 and .dlg files add lines; any other extension, .h for one, is read for its
    // directives alone.
    const bool header = extension != ".rc" && extension != ".rc2" && extension != ".dlg";
    ProcessFile(found, header, depth + 1, out);
  } else if (name == "pragma" || name == "error" || name == "line") {
    if (name == "error") throw CompileError(where, "#error " + rest);
  } else {
    throw CompileError(where, "unknown directive #" + name);
  }
}

}  // namespace rc
