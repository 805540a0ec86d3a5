// Compiles a resource script: DIALOGEX (and DIALOG) with their controls, DLGINIT,
// STRINGTABLE, BITMAP, ICON, CURSOR from files, RCDATA and custom types ("PNG", "MYZIP",
// ...) from files or written as data, LANGUAGE. Other statements are refused with a clear
// error.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "resource.h"

namespace rc {

class ScriptCompiler {
 public:
  ScriptCompiler(std::vector<std::filesystem::path> includeDirs,
                 std::map<std::string, std::string> defines);

  // Throws CompileError with the file and line of the first problem.
  std::vector<CompiledResource> Compile(const std::filesystem::path& script);
  // Every file the last compilation read (script, headers, resource files).
  const std::set<std::filesystem::path>& Files() const { return files_; }

 private:
  std::vector<std::filesystem::path> includeDirs_;
  std::map<std::string, std::string> defines_;
  std::set<std::filesystem::path> files_;
};

}  // namespace rc
