// The one error type of the resource compiler: a message with the place it refers to.
#pragma once

#include <stdexcept>
#include <string>

namespace rc {

struct Location {
  std::string file;
  int line = 0;

  std::string Text() const { return file + ":" + std::to_string(line); }
};

class CompileError : public std::runtime_error {
 public:
  CompileError(const Location& where, const std::string& what)
      : std::runtime_error(where.Text() + ": " + what) {}
  explicit CompileError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace rc
