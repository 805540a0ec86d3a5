// The one error type of the resource compiler: a message with the place it refers to.
#pragma once

#include <exception>
#include <new>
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
      : std::runtime_error(where.Text() + ": " + what), located_(true) {}
  explicit CompileError(const std::string& what) : std::runtime_error(what) {}

  // Whether the message names a file and line.
  bool Located() const { return located_; }

 private:
  bool located_ = false;
};

// Runs `step`; an error from it that names no place (a file that cannot be read, text that
// is not valid, a file name the system refuses) is given `where`, so that every error of a
// script names its file and line. Running out of memory stays what it is.
template <class Step>
auto AtPlace(const Location& where, Step step) -> decltype(step()) {
  try {
    return step();
  } catch (const CompileError& error) {
    if (error.Located()) throw;
    throw CompileError(where, error.what());
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& error) {
    throw CompileError(where, error.what());
  }
}

}  // namespace rc
