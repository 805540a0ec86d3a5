/*
 * Keeps the Windows attributes and creation time that the host file system lacks in two extended
 * attributes, each stored as decimal text. It also converts between host timespecs and FILETIME
 * ticks. Readers fall back when an attribute is absent or unreadable: a file with no stored
 * attributes reports ARCHIVE, and a missing creation time becomes the modification time. Writes
 * ignore setxattr failure, and read-only lives only in the owner's write permission, never in the
 * stored number.
 */
#include "file_info.h"

#include <sys/xattr.h>

#include <cstdlib>
#include <string>

namespace kernel {
namespace {

constexpr const char* kAttributesName = "user.machine.attributes";
constexpr const char* kCreationName = "user.machine.creation";
// Only these bits are stored. DIRECTORY, READONLY and NORMAL are worked out again from the stat
// data on each read.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                  FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_TEMPORARY;
constexpr uint64_t kEpochDifference = 11644473600ull;  // seconds from 1601 to 1970
// A FILETIME counts 100-nanosecond ticks from 1601. The Unix epoch, tv_sec 0, becomes 11644473600
// * 10000000 = 116444736000000000 ticks.
constexpr uint64_t kTicksPerSecond = 10000000ull;

bool ReadNumber(const std::filesystem::path& path, const char* name, uint64_t& value) {
  char text[32] = {};
  // One byte is held back, so the zero-filled buffer always ends the text for strtoull. A missing
  // attribute or an empty value reads as absent.
  const ssize_t n = getxattr(path.c_str(), name, text, sizeof text - 1);
  if (n <= 0) return false;
  value = std::strtoull(text, nullptr, 10);
  return true;
}

void WriteNumber(const std::filesystem::path& path, const char* name, uint64_t value) {
  const std::string text = std::to_string(value);
  setxattr(path.c_str(), name, text.data(), text.size(), 0);  // best effort, see the header
}

}  // namespace

FILETIME FileTimeFromTimespec(const timespec& time) {
  const uint64_t ticks = (static_cast<uint64_t>(time.tv_sec) + kEpochDifference) * kTicksPerSecond +
                         static_cast<uint64_t>(time.tv_nsec) / 100;
  return FILETIME{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
}

timespec TimespecFromFileTime(const FILETIME& time) {
  const uint64_t ticks = (static_cast<uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
  const int64_t seconds =
      static_cast<int64_t>(ticks / kTicksPerSecond) - static_cast<int64_t>(kEpochDifference);
  // Only whole ticks remain, so nanoseconds come back as multiples of 100.
  return timespec{static_cast<time_t>(seconds), static_cast<long>((ticks % kTicksPerSecond) * 100)};
}

bool IsReadOnly(const struct stat& info) {
  return (info.st_mode & S_IWUSR) == 0;
}

DWORD AttributesOf(const std::filesystem::path& path, const struct stat& info) {
  const bool directory = S_ISDIR(info.st_mode);
  uint64_t kept = 0;
  DWORD attributes = 0;
  if (ReadNumber(path, kAttributesName, kept)) {
    attributes = static_cast<DWORD>(kept) & kKeptAttributes;
  } else if (!directory) {
    attributes = FILE_ATTRIBUTE_ARCHIVE;
  }
  if (directory) attributes |= FILE_ATTRIBUTE_DIRECTORY;
  if (!directory && IsReadOnly(info)) attributes |= FILE_ATTRIBUTE_READONLY;
  // NORMAL is reported only when nothing else is set, as for a writable file whose stored number
  // is 0.
  return attributes == 0 ? FILE_ATTRIBUTE_NORMAL : attributes;
}

void StoreAttributes(const std::filesystem::path& path, DWORD attributes) {
  WriteNumber(path, kAttributesName, attributes & kKeptAttributes);
  struct stat info {};
  // Folders keep their permissions, because read-only is applied only to files.
  if (stat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return;
  // Setting read-only removes every write bit, but clearing it restores only the owner's. Group
  // and other write permission do not come back.
  const mode_t mode = (attributes & FILE_ATTRIBUTE_READONLY)
                          ? (info.st_mode & ~(S_IWUSR | S_IWGRP | S_IWOTH))
                          : (info.st_mode | S_IWUSR);
  chmod(path.c_str(), mode & 07777);
}

FILETIME CreationTimeOf(const std::filesystem::path& path, const struct stat& info) {
  uint64_t ticks = 0;
  if (ReadNumber(path, kCreationName, ticks))
    return FILETIME{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
  return FileTimeFromTimespec(info.st_mtim);
}

void StoreCreationTime(const std::filesystem::path& path, const FILETIME& time) {
  WriteNumber(path, kCreationName,
              (static_cast<uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime);
}

}  // namespace kernel
