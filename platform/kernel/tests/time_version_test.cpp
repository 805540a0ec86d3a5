/*
 * Checks the kernel's virtual clock and calendar. Sleep and the machine's clock calls move the
 * tick counts without real waiting, and system and file times convert both ways. Local file times
 * follow TZ, the C runtime's rand and time behave as on Windows, and GetVersionExW reports
 * whatever version the machine settings set. The tests share one process, so TZ, the pinned
 * calendar and the reported version are put back before each test returns, while the virtual clock
 * only ever moves forward.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "machine/clock.h"
#include "machine/settings.h"
#include "winbase.h"

namespace {

TEST(ClockTest, SleepAdvancesTheVirtualClockAtOnce) {
  const DWORD before = GetTickCount();
  // Sleep returns at once and moves the virtual clock by exactly the requested amount, so the
  // difference is 1500 with no tolerance.
  Sleep(1500);
  EXPECT_EQ(GetTickCount() - before, 1500u);
  // AdvanceClockTo takes an absolute time in virtual milliseconds, so the current time plus 250
  // adds 250.
  machine::AdvanceClockTo(machine::VirtualMilliseconds() + 250);
  EXPECT_EQ(GetTickCount() - before, 1750u);
  machine::AdvanceClockTo(0);  // the past: nothing happens
  EXPECT_EQ(GetTickCount() - before, 1750u);
  // Both read the same virtual count, one in 64 bits; the DWORD subtractions above are unsigned
  // and stay right across a 32-bit wrap.
  EXPECT_EQ(GetTickCount64(), machine::VirtualMilliseconds());
}

struct CalendarCase {
  SYSTEMTIME time;
  ULONGLONG ticks;
};

TEST(CalendarTest, ConvertsSystemTimesAndFileTimes) {
  // The fields are year, month, day of week, day, hour, minute, second and millisecond; the ticks
  // count 100-nanosecond units since 1601-01-01, so 1970-01-01 is 11644473600 seconds times 10^7.
  const CalendarCase cases[] = {
      {{1601, 1, 1, 1, 0, 0, 0, 0}, 0},
      {{1970, 1, 4, 1, 0, 0, 0, 0}, 116444736000000000ull},
      {{1980, 1, 2, 1, 0, 0, 0, 0}, 119600064000000000ull},
      {{2000, 2, 2, 29, 23, 59, 58, 999}, 125963423989990000ull},
      {{2024, 12, 2, 31, 12, 30, 15, 0}, 133801218150000000ull},
  };
  for (const auto& c : cases) {
    FILETIME file;
    ASSERT_TRUE(SystemTimeToFileTime(&c.time, &file)) << c.time.wYear;
    // The two FILETIME halves are joined as high << 32 | low before comparing.
    EXPECT_EQ((static_cast<ULONGLONG>(file.dwHighDateTime) << 32) | file.dwLowDateTime, c.ticks)
        << c.time.wYear;
    SYSTEMTIME back;
    ASSERT_TRUE(FileTimeToSystemTime(&file, &back));
    EXPECT_EQ(back.wYear, c.time.wYear);
    EXPECT_EQ(back.wMonth, c.time.wMonth);
    EXPECT_EQ(back.wDay, c.time.wDay);
    // FileTimeToSystemTime computes the weekday itself, so each case carries the true weekday to
    // compare against.
    EXPECT_EQ(back.wDayOfWeek, c.time.wDayOfWeek) << c.time.wYear;
    EXPECT_EQ(back.wHour, c.time.wHour);
    EXPECT_EQ(back.wSecond, c.time.wSecond);
    EXPECT_EQ(back.wMilliseconds, c.time.wMilliseconds);
  }
}

TEST(CalendarTest, RefusesDatesThatDoNotExist) {
  // In order: February 29 in a non-leap year, month 13, a year before the 1601 epoch, hour 24,
  // April 31, and month and day 0.
  const SYSTEMTIME bad[] = {
      {2023, 2, 0, 29, 0, 0, 0, 0}, {2024, 13, 0, 1, 0, 0, 0, 0}, {1600, 12, 0, 31, 0, 0, 0, 0},
      {2024, 1, 0, 1, 24, 0, 0, 0}, {2024, 4, 0, 31, 0, 0, 0, 0}, {1980, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const auto& t : bad) {
    FILETIME file;
    EXPECT_FALSE(SystemTimeToFileTime(&t, &file)) << t.wYear << "-" << t.wMonth << "-" << t.wDay;
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  }
}

TEST(CalendarTest, LocalTimesUseTheZoneOfTheEnvironment) {
  const char* previous = std::getenv("TZ");
  // Copied at once, since setenv may overwrite the storage that getenv's pointer refers to.
  const std::string saved = previous ? previous : "";
  setenv("TZ", "CST-8", 1);  // eight hours east of UTC, no daylight saving
  // A local time as raw FILETIME halves; only its difference to the UTC form is checked.
  const FILETIME local{0x2A69C000u, 0x01D00000u};
  FILETIME utc, again;
  ASSERT_TRUE(LocalFileTimeToFileTime(&local, &utc));
  const auto ticks = [](const FILETIME& f) {
    return (static_cast<ULONGLONG>(f.dwHighDateTime) << 32) | f.dwLowDateTime;
  };
  // Local minus UTC is eight hours in 100-nanosecond ticks: 8 × 3600 × 10^7 = 288000000000.
  EXPECT_EQ(ticks(local) - ticks(utc), 8ull * 3600 * 10000000);
  ASSERT_TRUE(FileTimeToLocalFileTime(&utc, &again));
  EXPECT_EQ(ticks(again), ticks(local));
  if (previous) {
    setenv("TZ", saved.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  // tzset makes the C runtime read the restored TZ again, so later tests do not keep this test's
  // zone.
  tzset();
}

TEST(CrtRandomTest, DrawsTheWindowsSequence) {
  // Seed 1 must give the Windows C runtime's first three values, and reseeding with the same seed
  // repeats the sequence.
  srand(1);
  EXPECT_EQ(rand(), 41);
  EXPECT_EQ(rand(), 18467);
  EXPECT_EQ(rand(), 6334);
  srand(12345);
  const int first = rand();
  srand(12345);
  EXPECT_EQ(rand(), first);
  // Every value lies within 0 to 32767, the Windows RAND_MAX.
  for (int i = 0; i < 1000; ++i) {
    const int r = rand();
    ASSERT_GE(r, 0);
    ASSERT_LE(r, 32767);
  }
}

TEST(CrtTimeTest, SecondsMoveWithTheVirtualClockOnly) {
  // Stand at the start of a virtual second, so that the steps below stay inside it.
  machine::AdvanceClockTo((machine::VirtualMilliseconds() / 1000 + 1) * 1000);
  time_t stored = 0;
  // time also stores its result through a non-null argument.
  const time_t start = time(&stored);
  EXPECT_EQ(stored, start);
  EXPECT_GT(start, 1577836800);  // the calendar, not the clock's own count: after 2020
  // From a whole second, 999 ms stay inside it and one more crosses it; 60000 more add 60 seconds,
  // 61 in all.
  machine::AdvanceClock(999);
  EXPECT_EQ(time(nullptr), start);
  machine::AdvanceClock(1);
  EXPECT_EQ(time(nullptr), start + 1);
  machine::AdvanceClock(60000);
  EXPECT_EQ(time(nullptr), start + 61);
}

TEST(CrtTimeTest, APinnedCalendarReadsItsSecondsAndGoesOnWithTheClock) {
  // The same step to the next whole second, for example from 12345 ms to 13000, so the 2500 ms
  // below crosses exactly two second boundaries.
  machine::AdvanceClockTo((machine::VirtualMilliseconds() / 1000 + 1) * 1000);
  const time_t before = time(nullptr);
  // Pins the calendar at second 1; it then moves on with the virtual clock, so 1 second plus 2500
  // ms reads as 3.
  machine::SetCalendarSeconds(1);
  EXPECT_EQ(time(nullptr), 1);
  machine::AdvanceClock(2500);
  EXPECT_EQ(time(nullptr), 3);
  // Since before was read at the start of a second, the 2500 ms that passed since then add two
  // whole seconds.
  machine::SetCalendarSeconds(before + 2);  // the other tests' calendar, as it would be now
}

struct VersionCase {
  machine::WindowsVersion version;
  DWORD size;
};

TEST(VersionTest, ReportsTheConfiguredVersion) {
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof info;
  ASSERT_TRUE(GetVersionExW(&info));
  EXPECT_EQ(info.dwMajorVersion, 6u);  // the default: 6.2, NT
  EXPECT_EQ(info.dwMinorVersion, 2u);
  EXPECT_EQ(info.dwPlatformId, static_cast<DWORD>(VER_PLATFORM_WIN32_NT));

  // Each case sets the reported version and then reads it back through a structure of the given
  // size, plain or extended.
  const VersionCase cases[] = {
      {{5, 1, 2600, VER_PLATFORM_WIN32_NT}, sizeof(OSVERSIONINFOW)},
      {{6, 1, 7601, VER_PLATFORM_WIN32_NT}, sizeof(OSVERSIONINFOEXW)},
      {{4, 10, 2222, VER_PLATFORM_WIN32_WINDOWS}, sizeof(OSVERSIONINFOW)},
  };
  for (const auto& c : cases) {
    machine::SetReportedWindowsVersion(c.version);
    OSVERSIONINFOEXW ex{};
    ex.dwOSVersionInfoSize = c.size;
    // The extended structure is passed through the plain pointer type; dwOSVersionInfoSize tells
    // GetVersionExW which form it was given.
    ASSERT_TRUE(GetVersionExW(reinterpret_cast<LPOSVERSIONINFOW>(&ex)));
    EXPECT_EQ(ex.dwMajorVersion, c.version.major);
    EXPECT_EQ(ex.dwMinorVersion, c.version.minor);
    EXPECT_EQ(ex.dwBuildNumber, c.version.build);
    EXPECT_EQ(ex.dwPlatformId, c.version.platformId);
  }
  // Resets the setting to a value-initialised WindowsVersion so that the last case does not carry
  // into later tests.
  machine::SetReportedWindowsVersion(machine::WindowsVersion{});
  // 12 bytes is smaller than the plain structure, so the call fails with
  // ERROR_INSUFFICIENT_BUFFER.
  info.dwOSVersionInfoSize = 12;
  EXPECT_FALSE(GetVersionExW(&info));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
}

}  // namespace
