#include "machine/scoped_prefix.h"

#include <stdlib.h>

#include <stdexcept>

#include "winbase.h"

namespace machine {

ScopedPrefix::ScopedPrefix() {
  if (const char* previous = std::getenv("MACHINE_PREFIX")) previous_ = previous;
  std::string pattern = (std::filesystem::temp_directory_path() / "machine-prefix-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("cannot make a temporary machine prefix");
  root_ = pattern;
  std::filesystem::create_directories(DriveC());
  setenv("MACHINE_PREFIX", root_.c_str(), 1);
  SetCurrentDirectoryW(u"C:\\");
}

ScopedPrefix::~ScopedPrefix() {
  // Back to c:\ while this prefix is still the machine: with MACHINE_PREFIX gone, the
  // machine would be the default one in the home folder, made on first use.
  SetCurrentDirectoryW(u"C:\\");
  if (previous_) {
    setenv("MACHINE_PREFIX", previous_->c_str(), 1);
  } else {
    unsetenv("MACHINE_PREFIX");
  }
  std::error_code ignored;  // a test that left a file read-only must not fail here
  std::filesystem::remove_all(root_, ignored);
}

}  // namespace machine
