// Reading files by their Windows path. The interface layer reads through the kernel stand-in;
// tests of the model use a table of files.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace hostsim::model {

class FileSource {
 public:
  virtual ~FileSource() = default;
  // The file's bytes; none when it does not exist or cannot be read.
  virtual std::optional<std::vector<std::uint8_t>> Read(
      const std::u16string& windowsPath) const = 0;
};

// Files held in memory, found by path without regard to case.
class MemoryFiles : public FileSource {
 public:
  void Put(const std::u16string& windowsPath, std::vector<std::uint8_t> bytes);
  void Put(const std::u16string& windowsPath, const std::string& text);
  std::optional<std::vector<std::uint8_t>> Read(const std::u16string& windowsPath) const override;

 private:
  static std::u16string Key(const std::u16string& path);
  std::map<std::u16string, std::vector<std::uint8_t>> files_;
};

}  // namespace hostsim::model
