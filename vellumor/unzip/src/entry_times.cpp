/*
 * Converts an entry's DOS date and time and its Info-ZIP "UT" extended timestamp into FILETIMEs.
 */
#include "entry_times.h"

#include <algorithm>

namespace {

constexpr std::uint16_t kExtendedTimestampId = 0x5455;  // "UT"
constexpr std::int64_t kSecondsFrom1601To1970 = 11644473600;
constexpr std::int64_t kFileTimeUnitsPerSecond = 10000000;

std::uint16_t ReadLe16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::int32_t ReadLe32(const std::uint8_t* p) {
  std::uint32_t value = p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t{p[3]} << 24);
  return static_cast<std::int32_t>(value);
}

// Reads the flagged times of a "UT" block's data, in the order modification, access, creation.
ExtendedTimestamp ReadTimestampData(const std::uint8_t* data, std::size_t size) {
  ExtendedTimestamp times;
  // An empty block carries no flags byte, so no time is present.
  if (size == 0) return times;
  std::uint8_t flags = data[0];
  std::size_t at = 1;
  // Flag bits 0, 1 and 2 select modification, access and creation, and the 4-byte times follow in
  // that order.
  for (auto* slot : {&times.modification, &times.access, &times.creation}) {
    bool flagged = (flags & 1) != 0;
    flags >>= 1;
    if (!flagged) continue;
    // When the data run out, the remaining times stay absent. Example: flags 7 with 9 bytes gives
    // modification and access but no creation.
    if (at + 4 > size) break;
    *slot = UnixTimeToFileTime(ReadLe32(data + at));
    at += 4;
  }
  return times;
}

}  // namespace

SYSTEMTIME DosDateTimeToSystemTime(WORD dosDate, WORD dosTime) {
  SYSTEMTIME time{};
  // Bits 9-15 of the date hold years since 1980, bits 5-8 the month and bits 0-4 the day.
  time.wYear = static_cast<WORD>(1980 + (dosDate >> 9));
  time.wMonth = static_cast<WORD>((dosDate >> 5) & 15);
  time.wDay = static_cast<WORD>(dosDate & 31);
  // Example: dosTime 0x6C2F gives hour 13, minute 33 and second 2 × 15 = 30, since the time stores
  // seconds halved.
  time.wHour = static_cast<WORD>(dosTime >> 11);
  time.wMinute = static_cast<WORD>((dosTime >> 5) & 63);
  time.wSecond = static_cast<WORD>(2 * (dosTime & 31));
  return time;
}

FILETIME DosDateTimeToUtc(WORD dosDate, WORD dosTime) {
  SYSTEMTIME calendar = DosDateTimeToSystemTime(dosDate, dosTime);
  FILETIME local{};
  FILETIME utc{};
  // SystemTimeToFileTime rejects fields that are no calendar date, such as month 0, and the zero
  // FILETIME then marks the time as absent.
  if (!SystemTimeToFileTime(&calendar, &local) || !LocalFileTimeToFileTime(&local, &utc)) {
    return FILETIME{};
  }
  return utc;
}

FILETIME UnixTimeToFileTime(std::int32_t seconds) {
  // Example: seconds 0 gives 11644473600 × 10,000,000 = 116444736000000000 units of 100 ns.
  auto units =
      static_cast<std::uint64_t>((seconds + kSecondsFrom1601To1970) * kFileTimeUnitsPerSecond);
  return FILETIME{static_cast<DWORD>(units), static_cast<DWORD>(units >> 32)};
}

ExtendedTimestamp ReadExtendedTimestamp(const std::uint8_t* field, std::size_t length) {
  if (length <= 4) return {};
  // Each block needs its 4-byte header inside `length`.
  for (std::size_t start = 0; start + 4 < length;) {
    std::uint16_t id = ReadLe16(field + start);
    std::size_t size = ReadLe16(field + start + 2);
    if (id == kExtendedTimestampId) {
      // A claimed size larger than what remains is cut to what remains. Example: size 13 with 5
      // bytes left reads the flags and one time.
      std::size_t available = std::min(size, length - (start + 4));
      return ReadTimestampData(field + start + 4, available);
    }
    // A block with another id is skipped by its claimed size. A size running past `length` ends
    // the loop.
    start += 4 + size;
  }
  return {};
}
