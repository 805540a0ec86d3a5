// An open file handle and the process's record of who has which file open with what
// sharing, so that a file opened without sharing refuses a second open, as on Windows.
#pragma once

#include <sys/types.h>

#include <filesystem>

#include "handle_table.h"
#include "winbase.h"

namespace kernel {

struct FileIdentity {
  dev_t device;
  ino_t inode;
  auto operator<=>(const FileIdentity&) const = default;
};

class OpenFile : public KernelObject {
 public:
  // Takes `fd`; fails (nullptr, ERROR_SHARING_VIOLATION) when an open of the same file
  // does not share what this one asks for, or does not allow what this one shares.
  static std::shared_ptr<OpenFile> Register(int fd, const std::filesystem::path& path, DWORD access,
                                            DWORD share);
  ~OpenFile() override;

  int Fd() const { return fd_; }
  const std::filesystem::path& Path() const { return path_; }
  bool CanRead() const;
  bool CanWrite() const;

 private:
  OpenFile(int fd, std::filesystem::path path, FileIdentity identity, DWORD access);

  int fd_;
  std::filesystem::path path_;
  FileIdentity identity_;
  DWORD access_;
};

// Whether every open of the file lets it be deleted.
bool DeletionShared(const FileIdentity& identity);

}  // namespace kernel
