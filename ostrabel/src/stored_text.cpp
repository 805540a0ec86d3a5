/*
 * Reads back what a text-to-curve conversion stored on a curve. ReadStoredText evaluates the text
 * expression and reads the Font, Size and TextType object data. WithoutPrefix, LeadingSize and
 * LeadingInteger then strip the prefix and parse the numbers. The parsers share SkipBlanksAndSign,
 * DigitRun and DecimalPrefix, and give 0 instead of failing on text that does not start with a
 * number.
 */
#include "stored_text.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "texts.h"

namespace ostrabel {

namespace {

constexpr const char* kTextExpression = "@com.ObjectData('Text').value.tostring()";

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The text after leading blanks and an optional sign; `negative` tells the sign.
std::string_view SkipBlanksAndSign(std::string_view text, bool& negative) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  return text.substr(i);
}

// The length of the leading digits.
std::size_t DigitRun(std::string_view text, std::size_t from) {
  std::size_t i = from;
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i - from;
}

// The leading "digits[.digits][e[sign]digits]" of a text, empty when it has no digit.
std::string_view DecimalPrefix(std::string_view text) {
  // Example: "12.5e3x" gives an integer run of 2, a fraction of 1 and an exponent run of 1, so the
  // prefix is "12.5e3". "3e+" stays "3" because the exponent has no digit.
  std::size_t end = DigitRun(text, 0);
  std::size_t digits = end;
  if (end < text.size() && text[end] == '.') {
    const std::size_t fraction = DigitRun(text, end + 1);
    digits += fraction;
    end += 1 + fraction;
  }
  // A lone "." or no digits at all is no number.
  if (digits == 0) return {};
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    std::size_t exponent = end + 1;
    if (exponent < text.size() && (text[exponent] == '-' || text[exponent] == '+')) ++exponent;
    const std::size_t run = DigitRun(text, exponent);
    if (run > 0) end = exponent + run;
  }
  return text.substr(0, end);
}

std::string_view View(const _bstr_t& text) {
  const char* bytes = static_cast<const char*>(text);
  // The narrowing cast gives the text in the ANSI code page; a null result reads as empty.
  return bytes ? std::string_view(bytes, std::strlen(bytes)) : std::string_view();
}

_bstr_t ValueOf(HostShape& curve, const char* field) {
  return _bstr_t(curve.GetObjectData()->GetItem(field)->GetValue());
}

}  // namespace

float LeadingSize(std::string_view text) {
  bool negative = false;
  // Example: " -12.5pt" sets negative, leaves "12.5pt", keeps "12.5" and returns -12.5.
  const std::string_view number = DecimalPrefix(SkipBlanksAndSign(text, negative));
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  (void)end;
  // A size no float can hold is no size at all: converting it would be undefined.
  if (number.empty() || error != std::errc() || !std::isfinite(value) ||
      value > std::numeric_limits<float>::max())
    return 0;
  return static_cast<float>(negative ? -value : value);
}

LONG LeadingInteger(std::string_view text) {
  bool negative = false;
  const std::string_view rest = SkipBlanksAndSign(text, negative);
  const std::string_view digits = rest.substr(0, DigitRun(rest, 0));
  long long value = 0;
  // The negative bound is one larger, so "-2147483648" stays exact. "99999999999" stops at
  // 2147483647 as soon as the running value reaches the bound, well before long long could
  // overflow.
  const long long limit = negative ? -static_cast<long long>(std::numeric_limits<LONG>::min())
                                   : std::numeric_limits<LONG>::max();
  for (char c : digits) {
    value = value * 10 + (c - '0');
    if (value >= limit) {
      value = limit;
      break;
    }
  }
  return static_cast<LONG>(negative ? -value : value);
}

_bstr_t WithoutPrefix(const _bstr_t& text) {
  const std::size_t prefix = std::strlen(kTextPrefix);
  // Example: with the nine-character prefix, a value of 11 characters keeps its last 2; a value of
  // 9 or fewer gives empty.
  if (text.length() <= prefix) return _bstr_t(u"");
  const WCHAR* chars = static_cast<const WCHAR*>(text);
  const auto length = static_cast<UINT>(text.length() - prefix);
  BSTR rest = SysAllocStringLen(chars + prefix, length);
  if (!rest) _com_issue_error(E_OUTOFMEMORY);
  // The new BSTR is attached to the result without a copy.
  return _bstr_t(rest, false);
}

StoredText ReadStoredText(HostShape& curve) {
  StoredText stored;
  const _bstr_t evaluated(curve.Evaluate(kTextExpression));
  const _bstr_t throughCodePage(static_cast<const char*>(evaluated));
  stored.text = WithoutPrefix(throughCodePage);
  stored.font = ValueOf(curve, kFieldFont);
  stored.size = LeadingSize(View(ValueOf(curve, kFieldSize)));
  stored.kind = LeadingInteger(View(ValueOf(curve, kFieldTextType)));
  return stored;
}

}  // namespace ostrabel
