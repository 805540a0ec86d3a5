// What Windows keeps about a file that this computer's file system does not: the hidden,
// system and archive attributes and the creation time live in extended attributes
// (best effort: a file system without them reports the defaults); read-only is the owner's
// write permission.
#pragma once

#include <sys/stat.h>

#include <filesystem>

#include "winbase.h"

namespace kernel {

FILETIME FileTimeFromTimespec(const timespec& time);
timespec TimespecFromFileTime(const FILETIME& time);

// The Windows attributes of an existing file or folder.
DWORD AttributesOf(const std::filesystem::path& path, const struct stat& info);
// Stores the attributes that Windows keeps (read-only, hidden, system, archive, temporary).
void StoreAttributes(const std::filesystem::path& path, DWORD attributes);

FILETIME CreationTimeOf(const std::filesystem::path& path, const struct stat& info);
void StoreCreationTime(const std::filesystem::path& path, const FILETIME& time);

bool IsReadOnly(const struct stat& info);

}  // namespace kernel
