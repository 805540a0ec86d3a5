// A private-profile file on the machine: where a name puts it, how its text is encoded
// (UTF-16 with a byte-order mark, UTF-8 with one, else the ANSI code page) and writing it
// back in the same encoding.
#pragma once

#include <filesystem>
#include <optional>

#include "profile_document.h"
#include "winbase.h"

namespace kernel {

class ProfileFile {
 public:
  // A name without a folder is a file of c:\windows. Nothing, with the last error set,
  // for a name that is not a path.
  static std::optional<ProfileFile> Open(LPCWSTR fileName);

  bool Exists() const { return exists_; }
  ProfileDocument& Document() { return document_; }
  // Writes the document; false (with the last error set) when the file cannot be written.
  bool Save() const;

 private:
  enum class Encoding { Ansi, Utf16, Utf8 };

  std::filesystem::path host_;
  bool exists_ = false;
  Encoding encoding_ = Encoding::Ansi;
  ProfileDocument document_;
};

}  // namespace kernel
