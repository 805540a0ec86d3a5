// What the showcase ran, skipped and saw fail, written as out/summary.txt.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace showcase {

class Summary {
 public:
  void Ran(const std::string& step, const std::string& what);
  void Skipped(const std::string& step, const std::string& why);
  void Failed(const std::string& step, const std::string& why);
  bool AnyFailed() const;

  // The steps, then every file under `out` but the machine prefix `machine`.
  std::string Text(const std::filesystem::path& out, const std::filesystem::path& machine) const;

 private:
  struct Entry {
    std::string status;
    std::string step;
    std::string text;
  };
  std::vector<Entry> entries_;
};

}  // namespace showcase
