// Numbers as text the way VARIANT conversions write and read them: "." as the decimal point,
// shortest form without trailing zeros.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace com_detail {

// A number read from text: an integer when the text had no fraction or exponent and fits,
// else a real.
struct ParsedNumber {
  bool isInteger;
  __int128 integer;
  double real;
};

// `value` with `digits` significant digits, trailing zeros dropped, in exponent form
// ("1.234568E+07", "1E-05") when the exponent is below -4 or not below `digits`.
std::u16string FormatReal(double value, int digits);
std::u16string FormatInteger(__int128 value);

// Text holding one decimal number and nothing else but surrounding blanks: an optional sign,
// digits with an optional ".", an optional exponent. Anything else gives nothing.
std::optional<ParsedNumber> ParseNumber(std::u16string_view text);

}  // namespace com_detail
