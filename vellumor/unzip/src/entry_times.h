// Times of an entry: its DOS date and time, and the Info-ZIP extended timestamp.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <optional>

// The fields of a DOS date and time, unchecked (month 0 or day 0 stay as they are).
SYSTEMTIME DosDateTimeToSystemTime(WORD dosDate, WORD dosTime);

// A DOS date and time taken as local time, in UTC. A date that is no calendar date gives a
// zero time, which extraction does not apply.
FILETIME DosDateTimeToUtc(WORD dosDate, WORD dosTime);

// Seconds since 1970-01-01 UTC as a FILETIME.
FILETIME UnixTimeToFileTime(std::int32_t seconds);

// The times an extended timestamp ("UT") block holds; each is present only when its flag is.
struct ExtendedTimestamp {
  std::optional<FILETIME> modification;
  std::optional<FILETIME> access;
  std::optional<FILETIME> creation;
};

// Walks the blocks of a local extra field (2-byte id, 2-byte size, data) and reads the first
// "UT" block. Never reads past `length`, whatever sizes the blocks claim.
ExtendedTimestamp ReadExtendedTimestamp(const std::uint8_t* field, std::size_t length);
