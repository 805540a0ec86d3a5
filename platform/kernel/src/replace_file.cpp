/*
 * Writes a file's new content to a uniquely named temporary file beside it, gives that file the
 * old one's mode and extended attributes, then renames it over the file. Any failure after the
 * temporary file exists removes it and returns the errno.
 */
#include "replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

namespace kernel {
namespace {

// Interrupted writes are retried. A write of zero bytes is reported as ENOSPC, so the loop cannot
// spin.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    if (written == 0) return ENOSPC;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// Best effort: a file system without extended attributes has none to keep.
void CopyAttributes(const std::filesystem::path& from, int to) {
  std::vector<char> names(4096);
  // A name list longer than the buffer makes the length negative, so nothing is copied; a value
  // longer than 1024 bytes is skipped.
  const ssize_t length = listxattr(from.c_str(), names.data(), names.size());
  for (ssize_t at = 0; at < length;) {
    const char* name = names.data() + at;
    at += static_cast<ssize_t>(std::char_traits<char>::length(name)) + 1;
    char value[1024];
    const ssize_t size = getxattr(from.c_str(), name, value, sizeof value);
    if (size >= 0) fsetxattr(to, name, value, static_cast<std::size_t>(size), 0);
  }
}

}  // namespace

int ReplaceFileContent(const std::filesystem::path& file, std::string_view bytes) {
  std::string temporary = file.string() + ".XXXXXX";
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return errno;
  struct stat old {};
  if (stat(file.c_str(), &old) == 0) {
    fchmod(fd, old.st_mode & 07777);
    CopyAttributes(file, fd);
  } else {
    // Without an old file the mode is 0644, rather than the 0600 mkostemp leaves.
    fchmod(fd, 0644);
  }
  int error = WriteAll(fd, bytes);
  // A close error counts as well, and the rename happens only when every earlier step succeeded.
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && rename(temporary.c_str(), file.c_str()) != 0) error = errno;
  if (error != 0) unlink(temporary.c_str());
  return error;
}

}  // namespace kernel
