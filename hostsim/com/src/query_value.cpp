/*
 * Turns a query-language value into a VARIANT by testing the alternatives in turn: bool, number,
 * text, otherwise empty.
 */
#include "query_value.h"

#include <cmath>
#include <limits>

#include "hostsim/com/host_call.h"

namespace hostsim::com {

namespace {

bool FitsLong(double number) {
  // Only whole numbers inside LONG's range pass: 3.0 becomes VT_I4 3, while 3.5 or 3e10 stay
  // VT_R8. NaN fails every comparison and stays VT_R8.
  return std::trunc(number) == number && number >= std::numeric_limits<LONG>::min() &&
         number <= std::numeric_limits<LONG>::max();
}

}  // namespace

void ToVariant(const query::QueryValue& value, VARIANT& result) {
  if (const bool* flag = std::get_if<bool>(&value)) {
    result.vt = VT_BOOL;
    result.boolVal = *flag ? VARIANT_TRUE : VARIANT_FALSE;
  } else if (const double* number = std::get_if<double>(&value)) {
    if (FitsLong(*number)) {
      result.vt = VT_I4;
      result.lVal = static_cast<LONG>(*number);
    } else {
      result.vt = VT_R8;
      result.dblVal = *number;
    }
  } else if (const std::u16string* text = std::get_if<std::u16string>(&value)) {
    // vt is set only after ToBstr returns, so a throw leaves `result` still empty.
    result.bstrVal = ToBstr(*text);
    result.vt = VT_BSTR;
  } else {
    result.vt = VT_EMPTY;
  }
}

}  // namespace hostsim::com
