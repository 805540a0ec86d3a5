/*
 * Enforces Windows share modes inside this process. Each open file records its access and share
 * flags in a table keyed by device and inode, and a new open is refused when it clashes with any
 * earlier open of the same file. Register checks and adds under one lock, and the destructor
 * closes the descriptor and removes the record. DeletionShared lets a delete ask whether every
 * open allows it. The table is per process, so opens in other processes are not seen.
 */
#include "open_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <vector>

namespace kernel {
namespace {

struct Open {
  const OpenFile* file;
  DWORD access;
  DWORD share;
};

struct ShareTable {
  std::mutex lock;
  // Records are keyed by identity and not by path, so two hard links to one file share one list.
  std::map<FileIdentity, std::vector<Open>> opens;
};

ShareTable& TheShareTable() {
  static auto* table = new ShareTable;
  return *table;
}

bool Reads(DWORD access) {
  // GENERIC_ALL counts as read, write and delete at once.
  return access & (GENERIC_READ | GENERIC_ALL | FILE_READ_DATA);
}
bool Writes(DWORD access) {
  return access & (GENERIC_WRITE | GENERIC_ALL | FILE_WRITE_DATA | FILE_APPEND_DATA);
}
bool Deletes(DWORD access) {
  return access & (DELETE | GENERIC_ALL);
}

// The check runs both ways: the existing open's sharing must allow the new access, and the new
// open must share whatever the existing one uses. An existing reader sharing only reads refuses a
// new writer, and it also refuses a new reader that omits FILE_SHARE_READ.
bool Compatible(const Open& existing, DWORD access, DWORD share) {
  if (Reads(access) && !(existing.share & FILE_SHARE_READ)) return false;
  if (Writes(access) && !(existing.share & FILE_SHARE_WRITE)) return false;
  if (Deletes(access) && !(existing.share & FILE_SHARE_DELETE)) return false;
  if (Reads(existing.access) && !(share & FILE_SHARE_READ)) return false;
  if (Writes(existing.access) && !(share & FILE_SHARE_WRITE)) return false;
  if (Deletes(existing.access) && !(share & FILE_SHARE_DELETE)) return false;
  return true;
}

}  // namespace

std::shared_ptr<OpenFile> OpenFile::Register(int fd, const std::filesystem::path& path,
                                             DWORD access, DWORD share) {
  struct stat info {};
  // Register owns fd from its start, so it closes fd on every failure.
  if (fstat(fd, &info) != 0) {
    close(fd);
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  const FileIdentity identity{info.st_dev, info.st_ino};
  auto& table = TheShareTable();
  std::lock_guard guard(table.lock);
  auto& opens = table.opens[identity];
  for (const auto& existing : opens) {
    if (!Compatible(existing, access, share)) {
      close(fd);
      SetLastError(ERROR_SHARING_VIOLATION);
      return nullptr;
    }
  }
  std::shared_ptr<OpenFile> file(new OpenFile(fd, path, identity, access));
  // The table keeps a raw pointer, which the destructor erases, so no record outlives its file.
  opens.push_back(Open{file.get(), access, share});
  return file;
}

OpenFile::OpenFile(int fd, std::filesystem::path path, FileIdentity identity, DWORD access)
    : fd_(fd), path_(std::move(path)), identity_(identity), access_(access) {}

OpenFile::~OpenFile() {
  close(fd_);
  auto& table = TheShareTable();
  std::lock_guard guard(table.lock);
  auto found = table.opens.find(identity_);
  if (found == table.opens.end()) return;
  // Records are matched by address, because one file may have several opens.
  std::erase_if(found->second, [this](const Open& open) { return open.file == this; });
  if (found->second.empty()) table.opens.erase(found);
}

bool OpenFile::CanRead() const {
  return Reads(access_);
}
bool OpenFile::CanWrite() const {
  return Writes(access_);
}

bool DeletionShared(const FileIdentity& identity) {
  auto& table = TheShareTable();
  std::lock_guard guard(table.lock);
  const auto found = table.opens.find(identity);
  // Any file that nobody has open may be deleted.
  if (found == table.opens.end()) return true;
  for (const auto& open : found->second) {
    if (!(open.share & FILE_SHARE_DELETE)) return false;
  }
  return true;
}

}  // namespace kernel
