// What the resource compiler's fuzz targets share: a folder with the files a script may name,
// and compiling a script in it, where every error must name its file and line.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "compile_error.h"
#include "cpp_emitter.h"
#include "script_compiler.h"

namespace rc_fuzz {

class ScriptFolder {
 public:
  ScriptFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "rc-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    root_ = pattern;
    Write("ids.h", "#define IDD_MAIN 100\n#define IDC_TEXT 1000\n#define IDS_TITLE 7\n");
    Write("more.rc", "STRINGTABLE BEGIN IDS_TITLE \"more\" END\n");
    // A 1x1 24-bit picture and an icon holding a 1x1 32-bit one.
    const std::string pixel(
        "\x28\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\x18\0\0\0\0\0\x04\0\0\0\0\0\0\0"
        "\0\0\0\0\0\0\0\0\0\0\0\0\xff\0\0\0",
        44);
    Write("pic.bmp", std::string("BM\x3a\0\0\0\0\0\0\0\x36\0\0\0", 14) + pixel);
    const std::string icon(
        "\x28\0\0\0\x01\0\0\0\x02\0\0\0\x01\0\x20\0\0\0\0\0\x08\0\0\0\0\0\0\0"
        "\0\0\0\0\0\0\0\0\0\0\0\0\xff\0\0\xff\0\0\0\0",
        48);
    Write("app.ico",
          std::string("\0\0\x01\0\x01\0\x01\x01\0\0\x01\0\x20\0\x30\0\0\0\x16\0\0\0", 22) + icon);
    Write("data.bin", "any bytes");
  }
  ~ScriptFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

  std::filesystem::path Write(const std::string& name, const std::string& content) const {
    const auto path = root_ / name;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
    return path;
  }

 private:
  std::filesystem::path root_;
};

// Compiles `script` as the folder's test.rc and emits its C++ source. A script the compiler
// refuses is fine, so long as the error names a file and line.
inline void Compile(const ScriptFolder& folder, const std::string& script) {
  const auto path = folder.Write("test.rc", script);
  try {
    rc::ScriptCompiler compiler({}, {});
    rc::EmitCpp(compiler.Compile(path), "test.rc");
  } catch (const rc::CompileError& error) {
    if (!error.Located()) {
      std::fprintf(stderr, "an error without its place: %s\n", error.what());
      std::abort();
    }
  }
}

}  // namespace rc_fuzz
