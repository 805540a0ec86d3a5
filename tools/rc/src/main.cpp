// rc: compiles a resource script into a C++ source for the module that carries it.
//
//   rc [-I folder]... [-D NAME[=value]]... -o output.cpp [--depfile output.d] script.rc
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "compile_error.h"
#include "cpp_emitter.h"
#include "script_compiler.h"

namespace {

// Filled by ParseArguments; includeDirs keeps the -I order, which is the search order for includes
// and resource files, and an empty depfile means none is written.
struct Options {
  std::vector<std::filesystem::path> includeDirs;
  std::map<std::string, std::string> defines;
  std::filesystem::path output;
  std::filesystem::path depfile;
  std::filesystem::path script;
};

Options ParseArguments(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Takes the argument after an option and moves i past it, so the loop never reads it again as
    // a script name; an option given as the last argument fails.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw rc::CompileError("missing value after " + arg);
      return argv[++i];
    };
    if (arg == "-I") {
      options.includeDirs.emplace_back(value());
    } else if (arg == "-D") {
      const std::string define = value();
      // Splits at the first '=': "-D VER=2=3" defines VER as "2=3", a bare "-D DEBUG" defines
      // DEBUG as "1", and a repeated name keeps the last value.
      const auto equals = define.find('=');
      options.defines[define.substr(0, equals)] =
          equals == std::string::npos ? "1" : define.substr(equals + 1);
    } else if (arg == "-o") {
      options.output = value();
    } else if (arg == "--depfile") {
      options.depfile = value();
    } else if (!arg.empty() && arg[0] == '-') {
      throw rc::CompileError("unknown option " + arg);
    } else {
      // Any argument not starting with '-' is the script; given twice, the later one wins.
      options.script = arg;
    }
  }
  if (options.script.empty() || options.output.empty())
    throw rc::CompileError(
        "usage: rc [-I dir] [-D name=value] -o out.cpp [--depfile out.d] script.rc");
  return options;
}

std::string DepfileEscaped(const std::string& path) {
  std::string out;
  for (char c : path) {
    if (c == ' ' || c == '#') out += '\\';
    if (c == '$') out += '$';
    out += c;
  }
  return out;
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!(out << text) || !out.flush()) throw rc::CompileError("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Options options = ParseArguments(argc, argv);
    rc::ScriptCompiler compiler(options.includeDirs, options.defines);
    const auto resources = compiler.Compile(options.script);
    WriteFile(options.output, rc::EmitCpp(resources, options.script.filename().string()));
    if (!options.depfile.empty()) {
      std::string rule = DepfileEscaped(options.output.string()) + ":";
      // The output is the rule's target, and each file the compile read goes on its own continued
      // line.
      for (const auto& file : compiler.Files()) rule += " \\\n  " + DepfileEscaped(file.string());
      WriteFile(options.depfile, rule + "\n");
    }
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "rc: %s\n", error.what());
    return 1;
  }
}
