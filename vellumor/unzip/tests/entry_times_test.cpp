/*
 * Checks the time conversions for zip entries: splitting DOS date and time words, reading them as
 * local time, counting Unix seconds from 1601 in 100 ns units, and reading the Info-ZIP "UT" extra
 * block. Fields are built with ExtendedTimestampBlock and the local Block helper, and times are
 * compared as raw 64-bit FILETIME counts through Units.
 */
#include <gtest/gtest.h>

#include <string>

#include "entry_times.h"
#include "unzip/testing/zip_builder.h"

namespace {

// Joins the two halves of a FILETIME into one 64-bit count of 100 ns units.
std::uint64_t Units(const FILETIME& time) {
  return (std::uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime;
}

std::uint64_t UnitsOfUnixTime(std::int64_t seconds) {
  // 11644473600 seconds separate the 1601 and 1970 epochs; times 10^7 gives 100 ns units, so 0
  // seconds is 116444736000000000.
  return static_cast<std::uint64_t>((seconds + 11644473600) * 10000000);
}

TEST(DosDateTimeToSystemTime, SplitsTheFields) {
  // 2025-01-14 12:34:56: date (45 << 9) | (1 << 5) | 14, time (12 << 11) | (34 << 5) | 28.
  SYSTEMTIME time = DosDateTimeToSystemTime((45 << 9) | (1 << 5) | 14, (12 << 11) | (34 << 5) | 28);
  EXPECT_EQ(time.wYear, 2025);
  EXPECT_EQ(time.wMonth, 1);
  EXPECT_EQ(time.wDay, 14);
  EXPECT_EQ(time.wHour, 12);
  EXPECT_EQ(time.wMinute, 34);
  EXPECT_EQ(time.wSecond, 56);
  EXPECT_EQ(time.wMilliseconds, 0);

  // With every bit set the fields come out unchecked: year 1980 + 127 = 2107, month 15, hour 31,
  // minute 63 and second 31 * 2 = 62.
  SYSTEMTIME extremes = DosDateTimeToSystemTime(0xFFFF, 0xFFFF);
  EXPECT_EQ(extremes.wYear, 2107);
  EXPECT_EQ(extremes.wMonth, 15);
  EXPECT_EQ(extremes.wDay, 31);
  EXPECT_EQ(extremes.wHour, 31);
  EXPECT_EQ(extremes.wMinute, 63);
  EXPECT_EQ(extremes.wSecond, 62);
}

// The result is converted back to local time before comparing, so the test holds in any time zone.
TEST(DosDateTimeToUtc, TakesTheTimeAsLocal) {
  const WORD date = (45 << 9) | (7 << 5) | 1;  // 2025-07-01 08:00:00
  const WORD time = 8 << 11;
  FILETIME utc = DosDateTimeToUtc(date, time);
  FILETIME local{};
  ASSERT_TRUE(FileTimeToLocalFileTime(&utc, &local));
  SYSTEMTIME calendar{};
  ASSERT_TRUE(FileTimeToSystemTime(&local, &calendar));
  EXPECT_EQ(calendar.wYear, 2025);
  EXPECT_EQ(calendar.wMonth, 7);
  EXPECT_EQ(calendar.wDay, 1);
  EXPECT_EQ(calendar.wHour, 8);
}

TEST(DosDateTimeToUtc, GivesZeroForDatesThatAreNoCalendarDate) {
  // A field set that is no real date gives an all-zero FILETIME instead of an error.
  EXPECT_EQ(Units(DosDateTimeToUtc(0, 0)), 0u);                          // month 0, day 0
  EXPECT_EQ(Units(DosDateTimeToUtc((45 << 9) | (13 << 5) | 1, 0)), 0u);  // month 13
}

TEST(UnixTimeToFileTime, CountsFrom1601) {
  // -1 and the int32 limits check that seconds before 1970 and at the range ends are counted
  // correctly.
  for (std::int64_t seconds : {0LL, 1736856000LL, -1LL, 2147483647LL, -2147483648LL}) {
    EXPECT_EQ(Units(UnixTimeToFileTime(static_cast<std::int32_t>(seconds))),
              UnitsOfUnixTime(seconds));
  }
}

ExtendedTimestamp Read(const std::string& field) {
  return ReadExtendedTimestamp(reinterpret_cast<const std::uint8_t*>(field.data()), field.size());
}

// Any id with raw data, header little-endian like ExtendedTimestampBlock, for blocks that are not
// well formed or not "UT".
std::string Block(std::uint16_t id, const std::string& data) {
  std::string block;
  block += static_cast<char>(id & 0xFF);
  block += static_cast<char>(id >> 8);
  block += static_cast<char>(data.size() & 0xFF);
  block += static_cast<char>(data.size() >> 8);
  return block + data;
}

TEST(ReadExtendedTimestamp, ReadsTheFlaggedTimesInOrder) {
  ExtendedTimestamp all = Read(ExtendedTimestampBlock(7, {1000, 2000, 3000}));
  ASSERT_TRUE(all.modification && all.access && all.creation);
  EXPECT_EQ(Units(*all.modification), UnitsOfUnixTime(1000));
  EXPECT_EQ(Units(*all.access), UnitsOfUnixTime(2000));
  EXPECT_EQ(Units(*all.creation), UnitsOfUnixTime(3000));

  // Flags 6 have no modification bit, so the first stored time is read as the access time.
  ExtendedTimestamp accessAndCreation = Read(ExtendedTimestampBlock(6, {2000, 3000}));
  EXPECT_FALSE(accessAndCreation.modification);
  ASSERT_TRUE(accessAndCreation.access && accessAndCreation.creation);
  EXPECT_EQ(Units(*accessAndCreation.access), UnitsOfUnixTime(2000));
  EXPECT_EQ(Units(*accessAndCreation.creation), UnitsOfUnixTime(3000));
}

TEST(ReadExtendedTimestamp, FindsTheFirstUtBlockAfterOthers) {
  // The 11-byte block is skipped by its size; only the first "UT" block is read, so 99 never
  // appears.
  std::string field = Block(0x7875, std::string(11, 'u')) + ExtendedTimestampBlock(1, {42}) +
                      ExtendedTimestampBlock(1, {99});
  ExtendedTimestamp times = Read(field);
  ASSERT_TRUE(times.modification);
  EXPECT_EQ(Units(*times.modification), UnitsOfUnixTime(42));
  EXPECT_FALSE(times.access);
}

TEST(ReadExtendedTimestamp, NeverReadsPastTheField) {
  const std::string full = ExtendedTimestampBlock(7, {1000, 2000, 3000});
  struct Case {
    std::string field;
    bool modification, access, creation;
  };
  // A full block is 4 + 1 + 12 = 17 bytes, and each time is reported only when all 4 of its bytes
  // are inside the field: 9 bytes give one time, 13 two, 17 three. A size of 5 exposes only one
  // time despite flags 7; a header whose size runs past the field, and a long block with no "UT"
  // after it, give nothing.
  const Case cases[] = {
      {"", false, false, false},
      {"UT\x05", false, false, false},
      {full.substr(0, 4), false, false, false},  // header only: 4 bytes are too short to walk
      {full.substr(0, 5), false, false, false},  // flags only
      {full.substr(0, 8), false, false, false},  // modification cut short
      {full.substr(0, 9), true, false, false},
      {full.substr(0, 13), true, true, false},
      {full.substr(0, 16), true, true, false},
      {full.substr(0, 17), true, true, true},
      {Block(0x5455, std::string("\x07\x01\x00\x00\x00", 5)), true, false, false},  // size lies low
      {Block(0x1234, std::string(3, 'x')).substr(0, 5) + "UT", false, false, false},
      {Block(0x1234, "") + Block(0x1234, std::string(60000, 'x')), false, false, false},
  };
  for (const Case& c : cases) {
    ExtendedTimestamp times = Read(c.field);
    // The field size is printed to tell failing cases apart.
    EXPECT_EQ(times.modification.has_value(), c.modification) << c.field.size();
    EXPECT_EQ(times.access.has_value(), c.access) << c.field.size();
    EXPECT_EQ(times.creation.has_value(), c.creation) << c.field.size();
  }
}

}  // namespace
