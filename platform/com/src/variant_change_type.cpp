// VariantChangeType: conversions between numbers, booleans, text and interfaces.
#include <oleauto.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "number_text.h"
#include "variant_parts.h"

namespace {

using com_detail::FormatInteger;
using com_detail::FormatReal;

// A numeric value on its way between types: exact for every integer type, else a real.
struct Number {
  bool isInteger;
  // __int128 holds every value from the VT_I8 minimum to the VT_UI8 maximum exactly.
  __int128 integer;
  double real;
};

// Only spaces and tabs count as blanks.
std::u16string_view Trimmed(std::u16string_view s) {
  while (!s.empty() && (s.front() == u' ' || s.front() == u'\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == u' ' || s.back() == u'\t')) s.remove_suffix(1);
  return s;
}

// Only A-Z in `a` are folded, so asciiLower must already be lowercase.
bool EqualsIgnoringCase(std::u16string_view a, std::u16string_view asciiLower) {
  if (a.size() != asciiLower.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char16_t c = a[i] >= u'A' && a[i] <= u'Z' ? static_cast<char16_t>(a[i] - u'A' + u'a') : a[i];
    if (c != asciiLower[i]) return false;
  }
  return true;
}

std::u16string_view TextOf(BSTR s) {
  // A null BSTR reads as empty text.
  return std::u16string_view(s ? s : u"", SysStringLen(s));
}

// Text that ParseNumber refuses, empty text included, is a type mismatch.
HRESULT ReadText(BSTR text, Number& n) {
  std::optional<com_detail::ParsedNumber> parsed = com_detail::ParseNumber(TextOf(text));
  if (!parsed) return DISP_E_TYPEMISMATCH;
  n = {parsed->isInteger, parsed->integer, parsed->real};
  return S_OK;
}

// The numeric value of v (booleans are -1 and 0, empty is 0).
HRESULT ReadNumber(const VARIANT& v, Number& n) {
  // VT_NULL, VT_ERROR and interfaces fall to default and mismatch.
  switch (v.vt) {
    case VT_EMPTY:
      n = {true, 0, 0};
      return S_OK;
    case VT_I1:
      n = {true, v.cVal, 0};
      return S_OK;
    case VT_UI1:
      n = {true, v.bVal, 0};
      return S_OK;
    case VT_I2:
      n = {true, v.iVal, 0};
      return S_OK;
    case VT_UI2:
      n = {true, v.uiVal, 0};
      return S_OK;
    case VT_I4:
      n = {true, v.lVal, 0};
      return S_OK;
    case VT_UI4:
      n = {true, v.ulVal, 0};
      return S_OK;
    case VT_INT:
      n = {true, v.intVal, 0};
      return S_OK;
    case VT_UINT:
      n = {true, v.uintVal, 0};
      return S_OK;
    case VT_I8:
      n = {true, v.llVal, 0};
      return S_OK;
    case VT_UI8:
      n = {true, v.ullVal, 0};
      return S_OK;
    case VT_BOOL:
      // Any nonzero boolVal is true and reads as -1.
      n = {true, v.boolVal ? -1 : 0, 0};
      return S_OK;
    case VT_R4:
      n = {false, 0, v.fltVal};
      return S_OK;
    case VT_R8:
      n = {false, 0, v.dblVal};
      return S_OK;
    case VT_BSTR:
      return ReadText(v.bstrVal, n);
    default:
      return DISP_E_TYPEMISMATCH;
  }
}

double RealOf(const Number& n) {
  return n.isInteger ? static_cast<double>(n.integer) : n.real;
}

// The value rounded half to even, or DISP_E_OVERFLOW outside [kLowest, kHighest].
template <class T>
HRESULT ToInteger(const Number& n, T& out) {
  // The limits are widened to __int128 so one comparison covers signed and unsigned T, including
  // the VT_UI8 maximum.
  constexpr auto kLowest = static_cast<__int128>(std::numeric_limits<T>::min());
  constexpr auto kHighest = static_cast<__int128>(std::numeric_limits<T>::max());
  __int128 value;
  if (n.isInteger) {
    value = n.integer;
  } else {
    if (!std::isfinite(n.real)) return DISP_E_OVERFLOW;
    // Example: 2.5 gives 2, 3.5 gives 4 and -0.5 gives 0.
    double rounded = std::nearbyint(n.real);  // the default rounding mode: half to even
    // Keeps the cast within __int128. Anything this large overflows every target type anyway.
    if (std::fabs(rounded) > 1e30) return DISP_E_OVERFLOW;
    value = static_cast<__int128>(rounded);
  }
  // Example: 300 into VT_UI1, or -1 into VT_UI4, gives DISP_E_OVERFLOW.
  if (value < kLowest || value > kHighest) return DISP_E_OVERFLOW;
  out = static_cast<T>(value);
  return S_OK;
}

HRESULT WriteNumber(const Number& n, VARTYPE vt, VARIANT& out) {
  // vt is set before the value is checked, so on failure the caller must reset out, as Convert
  // does.
  out.vt = vt;
  switch (vt) {
    case VT_I1:
      return ToInteger(n, out.cVal);
    case VT_UI1:
      return ToInteger(n, out.bVal);
    case VT_I2:
      return ToInteger(n, out.iVal);
    case VT_UI2:
      return ToInteger(n, out.uiVal);
    case VT_I4:
      return ToInteger(n, out.lVal);
    case VT_UI4:
      return ToInteger(n, out.ulVal);
    case VT_INT:
      return ToInteger(n, out.intVal);
    case VT_UINT:
      return ToInteger(n, out.uintVal);
    case VT_I8:
      return ToInteger(n, out.llVal);
    case VT_UI8:
      return ToInteger(n, out.ullVal);
    case VT_R8:
      out.dblVal = RealOf(n);
      return S_OK;
    case VT_R4: {
      double d = RealOf(n);
      // Infinities and NaN pass through to float; only finite values beyond FLT_MAX, such as 1e39,
      // overflow.
      if (std::isfinite(d) && std::fabs(d) > FLT_MAX) return DISP_E_OVERFLOW;
      out.fltVal = static_cast<float>(d);
      return S_OK;
    }
    case VT_BOOL:
      // Any nonzero value, NaN included, is VARIANT_TRUE.
      out.boolVal = (n.isInteger ? n.integer != 0 : n.real != 0) ? VARIANT_TRUE : VARIANT_FALSE;
      return S_OK;
    default:
      return DISP_E_TYPEMISMATCH;
  }
}

// The words true and false, in any ASCII case and with surrounding blanks, are checked before
// numbers. So " TRUE " is true, and "2" is true through its number.
HRESULT ToBool(const VARIANT& v, VARIANT& out) {
  if (v.vt == VT_BSTR) {
    std::u16string_view text = Trimmed(TextOf(v.bstrVal));
    if (EqualsIgnoringCase(text, u"true") || EqualsIgnoringCase(text, u"false")) {
      out.vt = VT_BOOL;
      out.boolVal = EqualsIgnoringCase(text, u"true") ? VARIANT_TRUE : VARIANT_FALSE;
      return S_OK;
    }
  }
  Number n;
  HRESULT hr = ReadNumber(v, n);
  return FAILED(hr) ? hr : WriteNumber(n, VT_BOOL, out);
}

// Booleans print as words only with VARIANT_ALPHABOOL or VARIANT_LOCALBOOL. Singles get 7
// significant digits and doubles 15, so 0.1f prints as 0.1. Integer types print exactly.
HRESULT TextOfValue(const VARIANT& v, USHORT flags, std::u16string& text) {
  switch (v.vt) {
    case VT_EMPTY:
      text.clear();
      return S_OK;
    case VT_BOOL:
      if (flags & (VARIANT_ALPHABOOL | VARIANT_LOCALBOOL)) {
        text = v.boolVal ? u"True" : u"False";
      } else {
        text = v.boolVal ? u"-1" : u"0";
      }
      return S_OK;
    case VT_R4:
      text = FormatReal(v.fltVal, 7);
      return S_OK;
    case VT_R8:
      text = FormatReal(v.dblVal, 15);
      return S_OK;
    default: {
      Number n;
      // Every type ReadNumber accepts at this point is an integer type, so n.integer holds the
      // value.
      if (v.vt == VT_BSTR || FAILED(ReadNumber(v, n))) return DISP_E_TYPEMISMATCH;
      text = FormatInteger(n.integer);
      return S_OK;
    }
  }
}

HRESULT ToText(const VARIANT& v, USHORT flags, VARIANT& out) {
  std::u16string text;
  HRESULT hr = TextOfValue(v, flags, text);
  if (FAILED(hr)) return hr;
  // On success out owns the new string.
  BSTR s = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  if (!s) return E_OUTOFMEMORY;
  out.vt = VT_BSTR;
  out.bstrVal = s;
  return S_OK;
}

// Only interface sources are accepted. A null pointer becomes a null of the wanted type. Otherwise
// QueryInterface supplies a new reference owned by out, and E_NOINTERFACE is reported as a type
// mismatch with out reset to empty.
HRESULT ToInterface(const VARIANT& v, VARTYPE vt, VARIANT& out) {
  if (v.vt != VT_UNKNOWN && v.vt != VT_DISPATCH) return DISP_E_TYPEMISMATCH;
  out.vt = vt;
  out.punkVal = nullptr;
  if (!v.punkVal) return S_OK;
  const IID& wanted = vt == VT_DISPATCH ? IID_IDispatch : IID_IUnknown;
  HRESULT hr = v.punkVal->QueryInterface(wanted, reinterpret_cast<void**>(&out.punkVal));
  if (FAILED(hr)) {
    out.vt = VT_EMPTY;
    return hr == E_NOINTERFACE ? DISP_E_TYPEMISMATCH : hr;
  }
  return S_OK;
}

// Converts a value (never by reference) to a different type vt.
HRESULT Convert(const VARIANT& v, USHORT flags, VARTYPE vt, VARIANT& out) {
  // For VT_EMPTY, out stays as initialised, so any value converts to empty. Numeric targets read
  // the source as a Number and then write it.
  switch (vt) {
    case VT_EMPTY:
      return S_OK;
    case VT_BSTR:
      return ToText(v, flags, out);
    case VT_BOOL:
      return ToBool(v, out);
    case VT_DISPATCH:
    case VT_UNKNOWN:
      return ToInterface(v, vt, out);
    case VT_NULL:
    case VT_ERROR:
      return DISP_E_TYPEMISMATCH;
    default: {
      Number n;
      HRESULT hr = ReadNumber(v, n);
      if (FAILED(hr)) return hr;
      hr = WriteNumber(n, vt, out);
      // Resets out so a half-written value with vt already set does not escape.
      if (FAILED(hr)) VariantInit(&out);
      return hr;
    }
  }
}

}  // namespace

// The result is complete before pvargDest is cleared. So the destination may be the source itself,
// as _variant_t::ChangeType uses it, and on failure the destination is left untouched.
extern "C" HRESULT VariantChangeType(VARIANTARG* pvargDest, const VARIANTARG* pvarSrc,
                                     USHORT wFlags, VARTYPE vt) {
  if (!pvargDest || !pvarSrc) return E_INVALIDARG;
  if (!com_detail::IsHeldType(vt) || (vt & VT_BYREF)) return DISP_E_BADVARTYPE;
  if (!com_detail::IsHeldType(pvarSrc->vt)) return DISP_E_BADVARTYPE;
  VARIANT value = *pvarSrc;  // shares the source's value; never freed here
  if (pvarSrc->vt & VT_BYREF) {
    HRESULT hr = com_detail::Dereference(*pvarSrc, value);
    if (FAILED(hr)) return hr;
  }
  VARIANT result;
  VariantInit(&result);
  // The same type is a duplicate: VT_BSTR to VT_BSTR gets a new string.
  HRESULT hr = value.vt == vt ? VariantCopy(&result, &value) : Convert(value, wFlags, vt, result);
  if (FAILED(hr)) return hr;
  VariantClear(pvargDest);
  *pvargDest = result;
  return S_OK;
}

// The LCID is ignored, so text is read and written the same way in every locale.
extern "C" HRESULT VariantChangeTypeEx(VARIANTARG* pvargDest, const VARIANTARG* pvarSrc, LCID,
                                       USHORT wFlags, VARTYPE vt) {
  return VariantChangeType(pvargDest, pvarSrc, wFlags, vt);
}
