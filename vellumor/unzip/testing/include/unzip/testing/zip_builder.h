// Zip archives made in memory with the unzip library's own writer, for tests, the fuzz
// target's seeds and the bench.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct ZipBuildEntry {
  static constexpr unsigned long kByName = ~0ul;  // DOS folder bit for names ending in "/"

  ZipBuildEntry(std::string entryName, std::string entryData, int entryMethod = 8,
                unsigned long madeBy = 0x14, unsigned long attributes = kByName)
      : name(std::move(entryName)),
        data(std::move(entryData)),
        method(entryMethod),
        versionMadeBy(madeBy),
        externalAttributes(attributes != kByName                 ? attributes
                           : !name.empty() && name.back() == '/' ? 0x10
                                                                 : 0x20) {}

  std::string name;  // stored bytes, normally UTF-8; a trailing "/" marks a folder
  std::string data;
  int method = 8;                      // 8 deflate, 0 stored
  unsigned long versionMadeBy = 0x14;  // host 0 (MS-DOS), version 2.0
  unsigned long externalAttributes;
  unsigned long dosDate = 0x5A2E6000;  // 2025-01-14 12:00:00 (date << 16 | time)
  std::string localExtra;              // local extra field, as stored
  std::string password;                // non-empty: traditional PKWARE encryption
};

// The archive bytes; throws std::runtime_error when the writer refuses an entry.
std::vector<std::uint8_t> BuildZip(const std::vector<ZipBuildEntry>& entries);

// An Info-ZIP extended timestamp block ("UT") holding the times whose flags are set, in the
// order modification (bit 0), access (bit 1), creation (bit 2).
std::string ExtendedTimestampBlock(std::uint8_t flags, const std::vector<std::int32_t>& times);

// Offsets of an archive's records, for tests that damage one field on purpose.
struct ZipLayout {
  std::vector<std::size_t> localHeaders;    // per entry, in directory order
  std::vector<std::size_t> centralRecords;  // per entry
  std::size_t endOfCentralDirectory = 0;
};

// Finds the records of an archive made by BuildZip (no comment, no zip64).
ZipLayout LayoutOf(const std::vector<std::uint8_t>& archive);
