#include "preprocessor.h"

#include <cctype>

#include "text_source.h"

namespace rc {
namespace {

constexpr int kMaxIncludeDepth = 32;

// Headers of the Windows SDK and the framework that scripts include for their constants;
// the compiler knows those constants itself.
const std::set<std::string> kSystemHeaders = {"windows.h", "winres.h",  "winresrc.h",
                                              "afxres.h",  "winuser.h", "commctrl.h",
                                              "dlgs.h",    "richedit.h"};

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
      if (line[i] == '\\' && i + 1 < line.size()) {
        out += line[++i];
      } else if (line[i] == '"') {
        inString = false;
      }
      continue;
    }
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

// A small evaluator for #if: numbers, macros, defined, ! ~ - * / + - < > <= >= == != && ||.
class ConditionParser {
 public:
  ConditionParser(const std::string& text, const std::map<std::string, std::string>& macros,
                  const Location& where, int depth)
      : text_(text), macros_(macros), where_(where), depth_(depth) {}

  long long Parse() {
    const long long value = Binary(0);
    Skip();
    if (pos_ != text_.size())
      throw CompileError(where_, "cannot read the condition \"" + text_ + "\"");
    return value;
  }

 private:
  void Skip() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }

  bool Accept(const char* op) {
    Skip();
    const std::size_t n = std::char_traits<char>::length(op);
    if (text_.compare(pos_, n, op) != 0) return false;
    pos_ += n;
    return true;
  }

  std::string Identifier() {
    Skip();
    const std::size_t start = pos_;
    while (pos_ < text_.size() &&
           (std::isalnum(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '_'))
      ++pos_;
    return text_.substr(start, pos_ - start);
  }

  long long Primary() {
    Skip();
    if (Accept("(")) {
      const long long value = Binary(0);
      if (!Accept(")")) throw CompileError(where_, "a missing ')' in a condition");
      return value;
    }
    if (Accept("!")) return !Primary();
    if (Accept("~")) return ~Primary();
    if (Accept("-")) return -Primary();
    if (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
      std::size_t used = 0;
      const long long value = std::stoll(text_.substr(pos_), &used, 0);
      pos_ += used;
      while (pos_ < text_.size() &&
             (text_[pos_] == 'L' || text_[pos_] == 'l' || text_[pos_] == 'U' || text_[pos_] == 'u'))
        ++pos_;
      return value;
    }
    const std::string name = Identifier();
    if (name.empty()) throw CompileError(where_, "cannot read the condition \"" + text_ + "\"");
    if (name == "defined") {
      const bool parenthesised = Accept("(");
      const std::string macro = Identifier();
      if (parenthesised && !Accept(")")) throw CompileError(where_, "a missing ')' after defined");
      return macros_.count(macro) ? 1 : 0;
    }
    const auto found = macros_.find(name);
    if (found == macros_.end() || Trim(found->second).empty() || depth_ > 16) return 0;
    return ConditionParser(found->second, macros_, where_, depth_ + 1).Parse();
  }

  long long Binary(int minimum) {
    long long left = Primary();
    for (;;) {
      struct Op {
        const char* text;
        int precedence;
      };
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
      if (op == nullptr || op->precedence < minimum) return left;
      pos_ += std::char_traits<char>::length(op->text);
      const long long right = Binary(op->precedence + 1);
      const std::string o = op->text;
      if (o == "||")
        left = left || right;
      else if (o == "&&")
        left = left && right;
      else if (o == "==")
        left = left == right;
      else if (o == "!=")
        left = left != right;
      else if (o == "<=")
        left = left <= right;
      else if (o == ">=")
        left = left >= right;
      else if (o == "<")
        left = left < right;
      else if (o == ">")
        left = left > right;
      else if (o == "+")
        left = left + right;
      else if (o == "-")
        left = left - right;
      else if (o == "*")
        left = left * right;
      else if (o == "|")
        left = left | right;
      else if (o == "&")
        left = left & right;
      else if (right == 0)
        throw CompileError(where_, "a division by zero in a condition");
      else
        left = left / right;
    }
  }

  const std::string& text_;
  const std::map<std::string, std::string>& macros_;
  const Location& where_;
  int depth_;
  std::size_t pos_ = 0;
};

}  // namespace

Preprocessor::Preprocessor(std::vector<std::filesystem::path> includeDirs,
                           std::map<std::string, std::string> defines)
    : includeDirs_(std::move(includeDirs)), macros_(std::move(defines)) {
  macros_.emplace("RC_INVOKED", "1");
}

std::vector<SourceLine> Preprocessor::Run(const std::filesystem::path& script) {
  std::vector<SourceLine> out;
  ProcessFile(script, false, 0, out);
  if (!conditions_.empty())
    throw CompileError(Location{script.string(), 0}, "an #if without its #endif");
  return out;
}

bool Preprocessor::Active() const {
  return conditions_.empty() || conditions_.back().active;
}

long long Preprocessor::Evaluate(const std::string& expression, const Location& where) const {
  return ConditionParser(expression, macros_, where, 0).Parse();
}

std::filesystem::path Preprocessor::FindInclude(const std::string& name, bool quoted,
                                                const std::filesystem::path& from) const {
  std::vector<std::filesystem::path> folders;
  if (quoted) folders.push_back(from.parent_path());
  folders.insert(folders.end(), includeDirs_.begin(), includeDirs_.end());
  for (const auto& folder : folders) {
    const auto candidate = folder / name;
    if (std::filesystem::is_regular_file(candidate)) return candidate;
  }
  return {};
}

void Preprocessor::ProcessFile(const std::filesystem::path& file, bool directivesOnly, int depth,
                               std::vector<SourceLine>& out) {
  if (depth > kMaxIncludeDepth)
    throw CompileError(Location{file.string(), 0}, "includes nested too deeply");
  files_.insert(std::filesystem::absolute(file).lexically_normal());
  const std::string text = ReadSourceText(file);
  bool inComment = false;
  int number = 0;
  std::size_t start = 0;
  const std::size_t conditionsBefore = conditions_.size();
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    const Location where{file.string(), ++number};
    // A directive continues on the next line after a backslash.
    while (!line.empty() && Trim(line).rfind('#', 0) == 0 && Trim(line).back() == '\\' &&
           start < text.size()) {
      line = Trim(line);
      line.pop_back();
      end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      line += " " + text.substr(start, end - start);
      start = end + 1;
      ++number;
    }
    const std::string stripped = Trim(StripComments(line, inComment));
    if (!stripped.empty() && stripped[0] == '#') {
      Directive(Trim(stripped.substr(1)), where, file, depth, out);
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
  std::size_t nameEnd = 0;
  while (nameEnd < text.size() && std::isalpha(static_cast<unsigned char>(text[nameEnd])))
    ++nameEnd;
  const std::string name = text.substr(0, nameEnd);
  const std::string rest = Trim(text.substr(nameEnd));

  if (name == "if" || name == "ifdef" || name == "ifndef") {
    bool taken = false;
    if (Active()) {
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
      c.active = c.parentActive && !c.anyTaken;
      c.anyTaken = true;
    } else {
      c.active = c.parentActive && !c.anyTaken && Evaluate(rest, where) != 0;
      c.anyTaken = c.anyTaken || c.active;
    }
    return;
  }
  if (!Active()) return;
  if (name == "define") {
    std::size_t idEnd = 0;
    while (idEnd < rest.size() &&
           (std::isalnum(static_cast<unsigned char>(rest[idEnd])) || rest[idEnd] == '_'))
      ++idEnd;
    if (idEnd == 0) throw CompileError(where, "#define without a name");
    if (idEnd < rest.size() && rest[idEnd] == '(')
      return;  // function-like macros are not used by scripts
    macros_[rest.substr(0, idEnd)] = Trim(rest.substr(idEnd));
  } else if (name == "undef") {
    macros_.erase(rest);
  } else if (name == "include") {
    if (rest.size() < 2) throw CompileError(where, "#include without a file");
    const bool quoted = rest[0] == '"';
    const std::size_t close = rest.find(quoted ? '"' : '>', 1);
    if ((rest[0] != '"' && rest[0] != '<') || close == std::string::npos)
      throw CompileError(where, "cannot read the #include");
    const std::string target = rest.substr(1, close - 1);
    const auto found = FindInclude(target, quoted, file);
    if (found.empty()) {
      std::string lower = std::filesystem::path(target).filename().string();
      for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (kSystemHeaders.count(lower)) return;
      throw CompileError(where, "cannot find the included file " + target);
    }
    const std::string extension = found.extension().string();
    const bool header = extension != ".rc" && extension != ".rc2" && extension != ".dlg";
    ProcessFile(found, header, depth + 1, out);
  } else if (name == "pragma" || name == "error" || name == "line") {
    if (name == "error") throw CompileError(where, "#error " + rest);
  } else {
    throw CompileError(where, "unknown directive #" + name);
  }
}

}  // namespace rc
