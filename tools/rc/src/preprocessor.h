// The preprocessor of resource scripts: #include, object-like #define and #undef,
// #if/#ifdef/#ifndef/#elif/#else/#endif, and comments. In included headers (.h) only the
// directives count, as with the Windows resource compiler, so a header shared with C++
// code gives the script its ids.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "compile_error.h"

namespace rc {

struct SourceLine {
  Location where;
  std::string text;  // UTF-8, comments removed
};

class Preprocessor {
 public:
  // The most lines a script and its included files may have, counted as often as read.
  static constexpr std::size_t kMaxScriptLines = 200000;

  Preprocessor(std::vector<std::filesystem::path> includeDirs,
               std::map<std::string, std::string> defines);

  // The script's lines that are not directives or skipped. Throws CompileError.
  std::vector<SourceLine> Run(const std::filesystem::path& script);

  const std::map<std::string, std::string>& Macros() const { return macros_; }
  // Every file read, for the build's dependency file.
  const std::set<std::filesystem::path>& Files() const { return files_; }

 private:
  void ProcessFile(const std::filesystem::path& file, bool directivesOnly, int depth,
                   std::vector<SourceLine>& out);
  void Directive(const std::string& text, const Location& where, const std::filesystem::path& file,
                 int depth, std::vector<SourceLine>& out);
  bool Active() const;
  long long Evaluate(const std::string& expression, const Location& where) const;
  // The file an #include names, or an empty path when there is none.
  std::filesystem::path FindInclude(const std::string& name, bool quoted,
                                    const std::filesystem::path& from) const;

  struct Condition {
    bool active;    // this branch is taken
    bool anyTaken;  // some branch of the group was taken
    bool parentActive;
  };

  std::vector<std::filesystem::path> includeDirs_;
  std::map<std::string, std::string> macros_;
  std::set<std::filesystem::path> files_;
  std::vector<Condition> conditions_;
  std::size_t linesLeft_ = kMaxScriptLines;  // bounds a file that includes itself twice
};

}  // namespace rc
