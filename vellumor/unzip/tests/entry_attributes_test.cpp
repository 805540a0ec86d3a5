#include <gtest/gtest.h>

#include "entry_attributes.h"

namespace {

struct AttributeCase {
  DWORD versionMadeBy;
  DWORD external;
  DWORD attributes;
};

constexpr DWORD kRO = FILE_ATTRIBUTE_READONLY;
constexpr DWORD kHidden = FILE_ATTRIBUTE_HIDDEN;
constexpr DWORD kSystem = FILE_ATTRIBUTE_SYSTEM;
constexpr DWORD kDir = FILE_ATTRIBUTE_DIRECTORY;
constexpr DWORD kArchive = FILE_ATTRIBUTE_ARCHIVE;

TEST(EntryAttributes, DosLikeHostsUseTheDosBits) {
  const AttributeCase cases[] = {
      {0x0014, 0x20, kArchive},
      {0x0014, 0x01, kRO},
      {0x0014, 0x02, kHidden},
      {0x0014, 0x04, kSystem},
      {0x0014, 0x10, kDir},
      {0x0014, 0x37, kRO | kHidden | kSystem | kDir | kArchive},
      {0x0014, 0xC8, 0},               // volume label and unused bits are dropped
      {0x0014, 0x41ED0010, kDir},      // only the low byte counts
      {0x0714, 0x03, kRO | kHidden},   // host 7
      {0x0B14, 0x04, kSystem},         // host 11 (NTFS)
      {0x0E14, 0x21, kArchive | kRO},  // host 14 (VFAT)
      {0x0E14, 0x12, kHidden | kDir},  // ...its bits read as DOS bits, not as Unix ones
      {0x0714, 0x00, 0},
      {0x0B14, 0x00800000, 0},
  };
  for (const AttributeCase& c : cases) {
    EXPECT_EQ(EntryAttributes(c.versionMadeBy, c.external), c.attributes)
        << std::hex << c.versionMadeBy << " " << c.external;
  }
}

TEST(EntryAttributes, OtherHostsAreReadAsUnix) {
  const AttributeCase cases[] = {
      {0x031E, 0x81A40000, kArchive},         // -rw-r--r--
      {0x031E, 0x81240000, kArchive | kRO},   // -r--r--r--: no owner write
      {0x031E, 0x41ED0010, kArchive | kDir},  // drwxr-xr-x: bits 30 and 23
      {0x031E, 0x40000000, kArchive | kDir | kRO},
      {0x031E, 0x00800037, kArchive},        // DOS bits are not read for Unix hosts
      {0x0114, 0x00000000, kArchive | kRO},  // host 1 (Amiga) is read the same way
      {0x1314, 0x00800000, kArchive},        // host 19 (OS X)
  };
  for (const AttributeCase& c : cases) {
    EXPECT_EQ(EntryAttributes(c.versionMadeBy, c.external), c.attributes)
        << std::hex << c.versionMadeBy << " " << c.external;
  }
}

}  // namespace
