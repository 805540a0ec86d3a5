/*
 * Converts between numbers and UTF-16 text for VARIANT conversions. ParseNumber first runs
 * NumberGrammar, which checks the text and builds an ASCII copy that std::from_chars accepts. It
 * then tries a 64-bit integer and falls back to double. FormatReal and FormatInteger go the other
 * way: they build ASCII with to_chars, or digit by digit, and then widen it.
 */
#include "number_text.h"

#include <charconv>
#include <cmath>

namespace com_detail {

namespace {

// Each char becomes one UTF-16 unit unchanged, which is correct only because callers pass plain
// ASCII.
std::u16string Widen(std::string_view ascii) {
  return std::u16string(ascii.begin(), ascii.end());
}

bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}
bool IsBlank(char16_t c) {
  return c == u' ' || c == u'\t';
}

// Checks the grammar and copies the number to ASCII without a leading '+'.
std::optional<std::string> NumberGrammar(std::u16string_view text, bool& hasFractionOrExponent) {
  // Only leading and trailing blanks are trimmed; a blank inside the number makes i stop before e
  // and fail the final check. Example: " -1.5e3 " gives "-1.5e3" and sets the flag, and "+7" gives
  // "7".
  std::size_t b = 0, e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  std::string out;
  std::size_t i = b;
  if (i < e && (text[i] == u'+' || text[i] == u'-')) {
    if (text[i] == u'-') out += '-';
    ++i;
  }
  std::size_t mantissaDigits = 0;
  while (i < e && IsDigit(text[i])) out += static_cast<char>(text[i++]), ++mantissaDigits;
  hasFractionOrExponent = false;
  if (i < e && text[i] == u'.') {
    hasFractionOrExponent = true;
    out += '.';
    ++i;
    while (i < e && IsDigit(text[i])) out += static_cast<char>(text[i++]), ++mantissaDigits;
  }
  // At least one digit is needed before or after the point, so ".5" and "5." pass but "." and ""
  // fail.
  if (mantissaDigits == 0) return std::nullopt;
  if (i < e && (text[i] == u'e' || text[i] == u'E')) {
    hasFractionOrExponent = true;
    out += 'e';
    ++i;
    // The exponent sign, '+' included, is kept, because from_chars accepts "1e+3".
    if (i < e && (text[i] == u'+' || text[i] == u'-')) out += static_cast<char>(text[i++]);
    std::size_t exponentDigits = 0;
    while (i < e && IsDigit(text[i])) out += static_cast<char>(text[i++]), ++exponentDigits;
    if (exponentDigits == 0) return std::nullopt;
  }
  if (i != e) return std::nullopt;
  return out;
}

}  // namespace

std::u16string FormatReal(double value, int digits) {
  // Zero and negative zero are both caught here, so to_chars never writes "-0".
  if (value == 0) return u"0";  // also for -0
  char buf[64];
  // General format with `digits` as precision drops trailing zeros and picks exponent form by
  // itself; 'e' is then uppercased, so "1.5e+20" becomes "1.5E+20".
  auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, digits);
  std::string text(buf, r.ptr);
  for (char& c : text) {
    if (c == 'e') c = 'E';
  }
  return Widen(text);
}

std::u16string FormatInteger(__int128 value) {
  if (value == 0) return u"0";
  bool negative = value < 0;
  // Negating the most negative __int128 would overflow, so it negates value+1 and adds 1 in
  // unsigned arithmetic. Example: -5 gives 4, then 5.
  unsigned __int128 magnitude = negative ? static_cast<unsigned __int128>(-(value + 1)) + 1
                                         : static_cast<unsigned __int128>(value);
  std::u16string out;
  while (magnitude) {
    // Digits come out least significant first and are inserted at the front.
    out.insert(out.begin(), static_cast<char16_t>(u'0' + static_cast<int>(magnitude % 10)));
    magnitude /= 10;
  }
  if (negative) out.insert(out.begin(), u'-');
  return out;
}

std::optional<ParsedNumber> ParseNumber(std::u16string_view text) {
  bool realForm = false;
  std::optional<std::string> ascii = NumberGrammar(text, realForm);
  if (!ascii) return std::nullopt;
  const char* first = ascii->data();
  const char* last = first + ascii->size();
  // Text too large for long long, such as 99999999999999999999, fails here and falls through to be
  // read as a double.
  if (!realForm) {
    long long integer = 0;
    auto r = std::from_chars(first, last, integer);
    if (r.ec == std::errc() && r.ptr == last)
      return ParsedNumber{true, integer, static_cast<double>(integer)};
  }
  double real = 0;
  auto r = std::from_chars(first, last, real);
  if (r.ptr != last) return std::nullopt;
  // from_chars leaves `real` unchanged when out of range, so a value must be assigned here.
  if (r.ec == std::errc::result_out_of_range) {
    // A negative exponent underflows to zero; otherwise the infinity fails the range checks.
    bool underflow = ascii->find("e-") != std::string::npos;
    real = underflow ? 0.0 : (ascii->front() == '-' ? -HUGE_VAL : HUGE_VAL);
  }
  return ParsedNumber{false, 0, real};
}

}  // namespace com_detail
