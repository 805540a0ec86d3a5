// The first-run requests of c:\pandrel\tessvar.ini: section "MAIN", one key a host major
// version ("x4" for 14 to "x8" for 18). A key asks for the first-run import when its value
// reads as the number 1.
#pragma once

#include <array>

class UpkeepRequests {
 public:
  static constexpr long kFirstVersion = 14;
  static constexpr long kLastVersion = 18;

  // Reads the five keys in order, each with default "0"; a missing file asks for nothing.
  static UpkeepRequests Read();

  // Whether the key of host major version `major` asks; false outside 14 to 18.
  bool Asks(long major) const;

  // Writes "0" into the key of `major` (14 to 18). A failed write goes unnoticed: the
  // request then stays and is served again at the next event.
  static void Reset(long major);

  // The value of a key as a decimal number: leading blanks skipped, an optional sign, digits
  // up to the first other character; 0 without digits.
  static long ParseValue(const char* text);

 private:
  std::array<bool, kLastVersion - kFirstVersion + 1> m_asks{};
};
