// For tests: a fresh, empty machine prefix, named in MACHINE_PREFIX for as long as the
// object lives, then removed and the previous value restored.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace machine {

class ScopedPrefix {
 public:
  ScopedPrefix();
  ~ScopedPrefix();
  ScopedPrefix(const ScopedPrefix&) = delete;
  ScopedPrefix& operator=(const ScopedPrefix&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  // The folder of c:\ in this prefix.
  std::filesystem::path DriveC() const { return root_ / "drive_c"; }

 private:
  std::filesystem::path root_;
  std::optional<std::string> previous_;
};

}  // namespace machine
