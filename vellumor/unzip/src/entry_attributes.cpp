/*
 * Maps a zip entry's stored attributes to Windows attributes, picking DOS or Unix rules from the
 * host byte of versionMadeBy.
 */
#include "entry_attributes.h"

namespace {

bool IsDosLikeHost(DWORD host) {
  return host == 0 || host == 7 || host == 11 || host == 14;
}

constexpr DWORD kDosAttributeBits = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
                                    FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DIRECTORY |
                                    FILE_ATTRIBUTE_ARCHIVE;
constexpr DWORD kUnixOwnerWrite = 1u << 23;
constexpr DWORD kUnixDirectory = 1u << 30;

}  // namespace

DWORD EntryAttributes(DWORD versionMadeBy, DWORD externalAttributes) {
  // Example: versionMadeBy 0x031E gives host 3, taken as Unix; externalAttributes 0x41ED0000 has
  // bits 30 and 23 set, giving ARCHIVE | DIRECTORY.
  DWORD host = (versionMadeBy >> 8) & 0xFF;
  // The DOS bits are the Windows bits of the same meaning.
  if (IsDosLikeHost(host)) return externalAttributes & kDosAttributeBits;
  DWORD attributes = FILE_ATTRIBUTE_ARCHIVE;
  // Bit 23 is the owner-write bit of a Unix mode kept in the high 16 bits.
  if ((externalAttributes & kUnixOwnerWrite) == 0) attributes |= FILE_ATTRIBUTE_READONLY;
  if ((externalAttributes & kUnixDirectory) != 0) attributes |= FILE_ATTRIBUTE_DIRECTORY;
  return attributes;
}
