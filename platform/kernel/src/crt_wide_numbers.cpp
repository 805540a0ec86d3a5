// The C run-time's wide text to number conversions, with Windows' 32-bit long.
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "crt_wide.h"

namespace {

constexpr long long kLongMin = INT32_MIN, kLongMax = INT32_MAX;
constexpr unsigned long long kUnsignedLongMax = UINT32_MAX;

// The leading ASCII characters of `text`: the only ones a number can be written with.
std::string AsciiPrefix(const char16_t* text) {
  std::string ascii;
  for (; *text != 0 && *text < 0x80; ++text) ascii += static_cast<char>(*text);
  return ascii;
}

// Where the C library stopped in `ascii`, as a place in `text`.
void SetEnd(const char16_t* text, const std::string& ascii, const char* stop, char16_t** end) {
  if (end != nullptr) *end = const_cast<char16_t*>(text + (stop - ascii.c_str()));
}

}  // namespace

long wcstol(const char16_t* text, char16_t** end, int base) {
  const std::string ascii = AsciiPrefix(text);
  char* stop = nullptr;
  const long long value =
      std::strtoll(ascii.c_str(), &stop, base);  // beyond its range: a limit, far past ours
  SetEnd(text, ascii, stop, end);
  if (value < kLongMin || value > kLongMax) {
    errno = ERANGE;
    return static_cast<long>(value < 0 ? kLongMin : kLongMax);
  }
  return static_cast<long>(value);
}

unsigned long wcstoul(const char16_t* text, char16_t** end, int base) {
  const std::string ascii = AsciiPrefix(text);
  const int errnoBefore = errno;
  errno = 0;
  char* stop = nullptr;
  const unsigned long long value = std::strtoull(ascii.c_str(), &stop, base);
  const bool overflow = errno == ERANGE;
  errno = errnoBefore;
  SetEnd(text, ascii, stop, end);
  // A minus sign negates in the unsigned type, so "-1" is the largest value.
  const size_t first = ascii.find_first_not_of(" \t\n\v\f\r");
  const bool negative = stop != ascii.c_str() && first != std::string::npos && ascii[first] == '-';
  const unsigned long long magnitude = negative ? 0 - value : value;
  if (overflow || magnitude > kUnsignedLongMax) {
    errno = ERANGE;
    return static_cast<unsigned long>(kUnsignedLongMax);
  }
  return static_cast<unsigned long>((negative ? 0 - magnitude : magnitude) & kUnsignedLongMax);
}

double wcstod(const char16_t* text, char16_t** end) {
  const std::string ascii = AsciiPrefix(text);
  char* stop = nullptr;
  const double value = std::strtod(ascii.c_str(), &stop);
  SetEnd(text, ascii, stop, end);
  return value;
}

int _wtoi(const char16_t* text) {
  return static_cast<int>(_wtol(text));
}

long _wtol(const char16_t* text) {
  return text == nullptr ? 0 : wcstol(text, nullptr, 10);
}

double _wtof(const char16_t* text) {
  return text == nullptr ? 0.0 : wcstod(text, nullptr);
}
