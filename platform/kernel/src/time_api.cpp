// Tick counts on the virtual clock, and the calendar: SYSTEMTIME, FILETIME and the local
// time zone (from the TZ environment variable).
#include <ctime>

#include "errors.h"
#include "machine/clock.h"
#include "machine/diagnostics.h"

using namespace kernel;

namespace {

constexpr int64_t kTicksPerMillisecond = 10000;
constexpr int64_t kTicksPerSecond = 10000000;
// One day is 864,000,000,000 ticks.
constexpr int64_t kTicksPerDay = 86400 * kTicksPerSecond;
// Days between 1601-01-01, where FILETIME counts from, and 1970-01-01, where the day numbers below
// count from.
constexpr int64_t kDaysFrom1601To1970 = 134774;

bool IsLeap(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1 to 12, since it indexes the table unchecked.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // falls at the end of its counted year.
  year -= month <= 2;
  // Each era is 400 years (146097 days). The -399 makes the division round down for years below 0.
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yearOfEra = year - era * 400;
  // Day within the March-based year: (153*m+2)/5 gives each month's first day, e.g. 0 for March
  // (m=0) and 31 for April (m=1).
  const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // 719468 moves the origin to 1970-01-01. For 1970-01-01 itself: year 1969, era 4, dayOfYear 306,
  // dayOfEra 135080, and 584388+135080-719468 = 0.
  return era * 146097 + dayOfEra - 719468;
}

// Works as the inverse of DaysFromCivil: it shifts day 0 to 0000-03-01, splits off eras and
// March-based years, then turns the March-based month back into a calendar month.
void CivilFromDays(int64_t days, int& year, int& month, int& day) {
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t dayOfEra = days - era * 146097;
  const int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t mp = (5 * dayOfYear + 2) / 153;
  day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February of a March-based year belong to the following calendar year.
  year = static_cast<int>(yearOfEra + era * 400 + (month <= 2));
}

// Joins the two 32-bit halves; a count of 2^63 or more comes out negative.
int64_t Ticks(const FILETIME& time) {
  return static_cast<int64_t>((static_cast<uint64_t>(time.dwHighDateTime) << 32) |
                              time.dwLowDateTime);
}

FILETIME FromTicks(int64_t ticks) {
  const auto value = static_cast<uint64_t>(ticks);
  return FILETIME{static_cast<DWORD>(value), static_cast<DWORD>(value >> 32)};
}

// The local zone's current distance from UTC, in 100-ns ticks. Windows applies the
// current bias, daylight saving included, whatever the date being converted.
int64_t CurrentBiasTicks() {
  // tzset first, so a TZ change since the last call is picked up.
  tzset();
  const time_t now = time(nullptr);
  tm local{};
  localtime_r(&now, &local);
  // tm_gmtoff is seconds east of UTC, e.g. 28800 for UTC+8, giving 288,000,000,000 ticks.
  return static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

// tm_year counts from 1900 and tm_mon from 0, hence the additions below; milliseconds are
// truncated from the nanoseconds.
void FillFromTimespec(const timespec& now, bool local, LPSYSTEMTIME out) {
  tm parts{};
  if (local) {
    tzset();
    localtime_r(&now.tv_sec, &parts);
  } else {
    gmtime_r(&now.tv_sec, &parts);
  }
  out->wYear = static_cast<WORD>(parts.tm_year + 1900);
  out->wMonth = static_cast<WORD>(parts.tm_mon + 1);
  out->wDayOfWeek = static_cast<WORD>(parts.tm_wday);
  out->wDay = static_cast<WORD>(parts.tm_mday);
  out->wHour = static_cast<WORD>(parts.tm_hour);
  out->wMinute = static_cast<WORD>(parts.tm_min);
  out->wSecond = static_cast<WORD>(parts.tm_sec);
  out->wMilliseconds = static_cast<WORD>(now.tv_nsec / 1000000);
}

}  // namespace

extern "C" {

// Only the low 32 bits are kept, so this count wraps where GetTickCount64 goes on.
DWORD WINAPI GetTickCount(void) {
  return static_cast<DWORD>(machine::VirtualMilliseconds());
}
ULONGLONG WINAPI GetTickCount64(void) {
  return machine::VirtualMilliseconds();
}

void WINAPI Sleep(DWORD dwMilliseconds) {
  if (dwMilliseconds == INFINITE) {
    // Nothing could ever wake the caller; it goes on at once rather than hang the run.
    machine::ReportProblem("Sleep(INFINITE) called; returning at once");
    return;
  }
  machine::AdvanceClock(dwMilliseconds);
}

// Unlike the tick counts, the calendar calls read the host's real-time clock.
void WINAPI GetLocalTime(LPSYSTEMTIME lpSystemTime) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  FillFromTimespec(now, true, lpSystemTime);
}

void WINAPI GetSystemTime(LPSYSTEMTIME lpSystemTime) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  FillFromTimespec(now, false, lpSystemTime);
}

// Unix seconds plus the 1601-to-1970 days give seconds since 1601; e.g. the Unix epoch becomes
// 116,444,736,000,000,000 ticks, and nanoseconds / 100 add the part below a second.
void WINAPI GetSystemTimeAsFileTime(LPFILETIME lpSystemTimeAsFileTime) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  *lpSystemTimeAsFileTime =
      FromTicks((now.tv_sec + kDaysFrom1601To1970 * 86400) * kTicksPerSecond + now.tv_nsec / 100);
}

// wDayOfWeek is neither read nor checked; the day is checked against its month, so 29 February
// passes only in leap years.
BOOL WINAPI SystemTimeToFileTime(const SYSTEMTIME* lpSystemTime, LPFILETIME lpFileTime) {
  if (lpSystemTime == nullptr || lpFileTime == nullptr) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  const SYSTEMTIME& t = *lpSystemTime;
  if (t.wYear < 1601 || t.wYear > 30827 || t.wMonth < 1 || t.wMonth > 12 || t.wDay < 1 ||
      t.wDay > DaysInMonth(t.wYear, t.wMonth) || t.wHour > 23 || t.wMinute > 59 || t.wSecond > 59 ||
      t.wMilliseconds > 999) {
    return Fail(ERROR_INVALID_PARAMETER, FALSE);
  }
  // E.g. 1601-01-01 gives DaysFromCivil -134774 and so 0 days, making its FILETIME 0 plus the time
  // of day.
  const int64_t days = DaysFromCivil(t.wYear, t.wMonth, t.wDay) + kDaysFrom1601To1970;
  const int64_t seconds = t.wHour * 3600 + t.wMinute * 60 + t.wSecond;
  *lpFileTime = FromTicks(days * kTicksPerDay + seconds * kTicksPerSecond +
                          t.wMilliseconds * kTicksPerMillisecond);
  return TRUE;
}

BOOL WINAPI FileTimeToSystemTime(const FILETIME* lpFileTime, LPSYSTEMTIME lpSystemTime) {
  if (lpFileTime == nullptr || lpSystemTime == nullptr) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  const int64_t ticks = Ticks(*lpFileTime);
  // Counts with the top bit set are refused rather than read as dates before 1601.
  if (ticks < 0) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  // E.g. 900,000,000,000 ticks give days 1 and rest 36,000,000,000, which is 1601-01-02
  // 01:00:00.000.
  const int64_t days = ticks / kTicksPerDay;
  const int64_t rest = ticks % kTicksPerDay;
  int year = 0, month = 0, day = 0;
  CivilFromDays(days - kDaysFrom1601To1970, year, month, day);
  lpSystemTime->wYear = static_cast<WORD>(year);
  lpSystemTime->wMonth = static_cast<WORD>(month);
  lpSystemTime->wDay = static_cast<WORD>(day);
  lpSystemTime->wDayOfWeek = static_cast<WORD>((days + 1) % 7);  // 1601-01-01 was a Monday
  lpSystemTime->wHour = static_cast<WORD>(rest / (3600 * kTicksPerSecond));
  lpSystemTime->wMinute = static_cast<WORD>(rest / (60 * kTicksPerSecond) % 60);
  lpSystemTime->wSecond = static_cast<WORD>(rest / kTicksPerSecond % 60);
  lpSystemTime->wMilliseconds = static_cast<WORD>(rest / kTicksPerMillisecond % 1000);
  return TRUE;
}

// Local time minus the bias: with a bias of +8 hours, local 08:00 becomes 00:00 UTC.
BOOL WINAPI LocalFileTimeToFileTime(const FILETIME* lpLocalFileTime, LPFILETIME lpFileTime) {
  if (lpLocalFileTime == nullptr || lpFileTime == nullptr)
    return Fail(ERROR_INVALID_PARAMETER, FALSE);
  *lpFileTime = FromTicks(Ticks(*lpLocalFileTime) - CurrentBiasTicks());
  return TRUE;
}

BOOL WINAPI FileTimeToLocalFileTime(const FILETIME* lpFileTime, LPFILETIME lpLocalFileTime) {
  if (lpFileTime == nullptr || lpLocalFileTime == nullptr)
    return Fail(ERROR_INVALID_PARAMETER, FALSE);
  *lpLocalFileTime = FromTicks(Ticks(*lpFileTime) + CurrentBiasTicks());
  return TRUE;
}

// Compared as unsigned, so a count with the top bit set sorts after all others. Neither pointer
// may be null.
LONG WINAPI CompareFileTime(const FILETIME* lpFileTime1, const FILETIME* lpFileTime2) {
  const auto a = static_cast<uint64_t>(Ticks(*lpFileTime1));
  const auto b = static_cast<uint64_t>(Ticks(*lpFileTime2));
  return a < b ? -1 : (a > b ? 1 : 0);
}

}  // extern "C"
